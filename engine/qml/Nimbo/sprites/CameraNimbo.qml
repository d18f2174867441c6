import QtQuick 2.5

// Moves and zooms the item that holds a level: it follows `focusedObject`
// inside the level limits, or, with nothing focused, can be dragged, flicked,
// pinched and wheel-zoomed freely. It binds the container's x, y and scale.
Item {
    id: root

    property size gameWindowSize: Qt.size(0, 0)
    property Item entityContainer: null
    property Item focusedObject: null
    property point focusOffset: Qt.point(0.5, 0.5)
    property point freePosition: Qt.point(0, 0)
    property point freeOffset: Qt.point(0, 0)
    property real freeVelocityDecelerationFactor: 0.9
    property real freeVelocityThreshold: 0.4
    property real zoom: 1
    property real maxZoom: 2
    property real minZoom: 0.25
    property real applyZoomThreshold: 1.003
    property var limitLeft
    property var limitRight
    property var limitTop
    property var limitBottom
    property bool mouseAreaEnabled: true

    property point __velocity: Qt.point(0, 0)
    property bool __applyingVelocity: false
    property bool __limiting: false
    property real __lastZoom: 1

    function __isSet(limit) { return limit !== undefined && limit !== null }

    // The container's x for the focused item's centre `m` on one axis.
    function __follow(m, size, offset, lower, upper) {
        var z = zoom
        if (__isSet(lower) && m * z < lower * z + size * offset)
            return -lower * z
        if (__isSet(upper) && m * z > upper * z - size * (1 - offset))
            return -(upper * z - size)
        return -(m * z - size * offset)
    }

    function __containerX() {
        if (focusedObject)
            return __follow(focusedObject.x + focusedObject.width / 2, gameWindowSize.width, focusOffset.x, limitLeft, limitRight)
        return -freePosition.x + freeOffset.x
    }

    function __containerY() {
        if (focusedObject)
            return __follow(focusedObject.y + focusedObject.height / 2, gameWindowSize.height, focusOffset.y, limitTop, limitBottom)
        return -freePosition.y + freeOffset.y
    }

    // The free view stays inside the limits; the right and bottom ones
    // account for the free offset as the left and top ones do.
    function __limitFreePosition() {
        var z = zoom
        var x = freePosition.x, y = freePosition.y
        if (__isSet(limitLeft) && x < limitLeft * z)
            x = limitLeft * z
        else if (__isSet(limitRight) && x > limitRight * z - gameWindowSize.width + freeOffset.x)
            x = limitRight * z - gameWindowSize.width + freeOffset.x
        if (__isSet(limitTop) && y < limitTop * z)
            y = limitTop * z
        else if (__isSet(limitBottom) && y > limitBottom * z - gameWindowSize.height + freeOffset.y)
            y = limitBottom * z - gameWindowSize.height + freeOffset.y
        if (x !== freePosition.x || y !== freePosition.y) {
            __limiting = true
            freePosition = Qt.point(x, y)
            __limiting = false
        }
    }

    function __clampZoom(value) {
        return Math.max(minZoom, Math.min(maxZoom, value))
    }

    function applyZoom(factor, target) {
        if (factor > 1 / applyZoomThreshold && factor < applyZoomThreshold)
            return
        var W = gameWindowSize.width, H = gameWindowSize.height
        var z = zoom
        if (factor < 1 && __isSet(limitLeft) && __isSet(limitRight)) {
            var width = Math.abs(limitRight - limitLeft)
            if (W / (z * factor) > width)
                factor = (W / width) / z
        }
        if (factor < 1 && __isSet(limitTop) && __isSet(limitBottom)) {
            var height = Math.abs(limitBottom - limitTop)
            if (H / (z * factor) > height) {
                var fitting = (H / height) / z
                if (fitting > factor)
                    factor = fitting
            }
        }
        if (factor === 1)
            return
        var newZoom = __clampZoom(z * factor)
        if (newZoom === z)
            return
        var f = newZoom / z
        __lastZoom = newZoom
        zoom = newZoom
        var viewW = W - freeOffset.x, viewH = H - freeOffset.y
        var t = target !== undefined ? target
                                     : Qt.point(freeOffset.x + viewW / 2, freeOffset.y + viewH / 2)
        var x = freePosition.x * f + (viewW * f - viewW) / 2
        var y = freePosition.y * f + (viewH * f - viewH) / 2
        x += (t.x - freeOffset.x - viewW / 2) * (f - 1)
        y += (t.y - freeOffset.y - viewH / 2) * (f - 1)
        freePosition = Qt.point(x, y)
        __limitFreePosition()
        console.debug((f > 1 ? "Zooming in. New zoom: " : "Zooming out. New zoom: ") + zoom)
    }

    function centerFreeCameraOn(x, y) {
        freePosition = Qt.point(x - (gameWindowSize.width - freeOffset.x) / 2,
                                y - (gameWindowSize.height - freeOffset.y) / 2)
    }

    // One tick of the flick: each part of the velocity decays, and stops
    // below the threshold.
    function __decay() {
        var vx = Math.abs(__velocity.x) > freeVelocityThreshold ? __velocity.x * freeVelocityDecelerationFactor : 0
        var vy = Math.abs(__velocity.y) > freeVelocityThreshold ? __velocity.y * freeVelocityDecelerationFactor : 0
        __velocity = Qt.point(vx, vy)
        if (__applyingVelocity && (vx !== 0 || vy !== 0))
            freePosition = Qt.point(freePosition.x + vx, freePosition.y + vy)
    }

    width: gameWindowSize.width
    height: gameWindowSize.height

    onZoomChanged: {
        // A direct change is clamped like a zoom step.
        var clamped = __clampZoom(zoom)
        if (clamped !== zoom)
            zoom = clamped
    }
    onFreePositionChanged: {
        if (!__limiting)
            __limitFreePosition()
    }

    Component.onCompleted: {
        __limitFreePosition()
        if (entityContainer) {
            // Its formulas place the container by its top-left corner.
            entityContainer.transformOrigin = Item.TopLeft
            entityContainer.x = Qt.binding(function() { return root.__containerX() })
            entityContainer.y = Qt.binding(function() { return root.__containerY() })
            entityContainer.scale = Qt.binding(function() { return root.zoom })
        }
    }

    Timer {
        interval: 20
        running: true
        repeat: true
        onTriggered: root.__decay()
    }

    PinchArea {
        id: pinch
        property real previousScale: 1
        anchors.fill: parent
        enabled: !root.focusedObject && root.mouseAreaEnabled
        onPinchStarted: previousScale = 1
        onPinchUpdated: {
            root.applyZoom(pinch.scale / previousScale, pinch.startCenter)
            previousScale = pinch.scale
        }

        MouseArea {
            id: dragArea
            property point last
            anchors.fill: parent
            enabled: pinch.enabled
            onPressed: last = Qt.point(mouse.x, mouse.y)
            onPositionChanged: {
                var dx = last.x - mouse.x, dy = last.y - mouse.y
                root.__applyingVelocity = false
                root.freePosition = Qt.point(root.freePosition.x + dx, root.freePosition.y + dy)
                root.__velocity = Qt.point(root.__velocity.x + dx / 5, root.__velocity.y + dy / 5)
                last = Qt.point(mouse.x, mouse.y)
            }
            onReleased: root.__applyingVelocity = true
            onWheel: root.applyZoom(wheel.angleDelta.y > 0 ? 1.05 : 1 / 1.05, Qt.point(wheel.x, wheel.y))
        }
    }
}

import QtQuick 2.5

// An on-screen joystick: touching it sets two axes from -1 to 1 (x right,
// y up) by where the touch is from its centre, clamped to its radius.
Image {
    id: root

    property alias backgroundImageSource: root.source
    property alias thumbSource: thumb.source
    property real joystickRadius: 50
    property real thumbRadius: joystickRadius / 2
    property real controllerXPosition: 0
    property real controllerYPosition: 0
    property bool pressed: false

    function __setPosition(x, y) {
        var dx = x - width / 2
        var dy = y - height / 2
        var angle = Math.atan2(dy, dx)
        if (Math.sqrt(dx * dx + dy * dy) > joystickRadius) {
            dx = Math.cos(angle) * joystickRadius
            dy = Math.sin(angle) * joystickRadius
        }
        controllerXPosition = dx / joystickRadius
        controllerYPosition = -dy / joystickRadius
        // The thumb stays on the background.
        var thumbRange = Math.max(0, joystickRadius - thumbRadius)
        if (Math.sqrt(dx * dx + dy * dy) > thumbRange) {
            dx = Math.cos(angle) * thumbRange
            dy = Math.sin(angle) * thumbRange
        }
        thumb.x = dx
        thumb.y = dy
    }

    function __reset() {
        controllerXPosition = 0
        controllerYPosition = 0
        thumb.x = 0
        thumb.y = 0
    }

    source: "joystick_background.png"
    width: joystickRadius * 2
    height: joystickRadius * 2

    Image {
        id: thumb
        source: "joystick_thumb.png"
        width: root.thumbRadius * 2
        height: root.thumbRadius * 2
        transform: Translate {
            x: root.width / 2 - thumb.width / 2
            y: root.height / 2 - thumb.height / 2
        }
    }

    MultiPointTouchArea {
        anchors.fill: parent
        enabled: root.enabled
        maximumTouchPoints: 1
        mouseEnabled: true

        onPressed: {
            root.pressed = true
            if (touchPoints.length > 0)
                root.__setPosition(touchPoints[0].x, touchPoints[0].y)
        }
        onUpdated: {
            if (touchPoints.length > 0)
                root.__setPosition(touchPoints[0].x, touchPoints[0].y)
        }
        onReleased: {
            root.pressed = false
            root.__reset()
        }
    }
}

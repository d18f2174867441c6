import QtQuick 2.5

// One picture at full resolution: fitted into the view at zoom 1, larger
// from there. Drag to pan; the wheel and a pinch zoom about the point under
// them, so what is looked at stays in place.
Flickable {
    id: root

    property url source
    property real zoom: 1
    readonly property real minimumZoom: 1
    readonly property real maximumZoom: 8
    // Screen pixels per picture pixel at zoom 1; small pictures are not blown up.
    readonly property real fitScale: photo.sourceSize.width > 0
                                     ? Math.min(1, width / photo.sourceSize.width, height / photo.sourceSize.height) : 1
    readonly property alias status: photo.status

    // Zooms to `newZoom` keeping the picture's point under (viewX, viewY),
    // in the view's coordinates, where it is.
    function zoomAt(newZoom, viewX, viewY) {
        newZoom = Math.max(minimumZoom, Math.min(maximumZoom, newZoom))
        if (newZoom === zoom || photo.width <= 0)
            return
        var fractionX = (contentX + viewX - photo.x) / photo.width
        var fractionY = (contentY + viewY - photo.y) / photo.height
        zoom = newZoom
        contentX = Math.max(0, Math.min(contentWidth - width, photo.x + fractionX * photo.width - viewX))
        contentY = Math.max(0, Math.min(contentHeight - height, photo.y + fractionY * photo.height - viewY))
    }

    function zoomBy(factor) {
        zoomAt(zoom * factor, width / 2, height / 2)
    }

    function fit() {
        zoom = minimumZoom
        contentX = 0
        contentY = 0
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: Math.max(width, photo.width)
    contentHeight: Math.max(height, photo.height)

    onSourceChanged: fit()

    Image {
        id: photo
        objectName: "photo"
        // Centred while smaller than the view.
        x: Math.max(0, (root.width - width) / 2)
        y: Math.max(0, (root.height - height) / 2)
        width: sourceSize.width * root.fitScale * root.zoom
        height: sourceSize.height * root.fitScale * root.zoom
        source: root.source
        asynchronous: true
        smooth: true
        mipmap: true
    }

    PinchArea {
        width: root.contentWidth
        height: root.contentHeight
        property real startZoom

        onPinchStarted: startZoom = root.zoom
        onPinchUpdated: root.zoomAt(startZoom * pinch.scale, pinch.center.x - root.contentX,
                                    pinch.center.y - root.contentY)

        MouseArea {
            anchors.fill: parent
            // Presses go on to the Flickable, which pans.
            acceptedButtons: Qt.NoButton
            onWheel: root.zoomAt(root.zoom * Math.pow(1.25, wheel.angleDelta.y / 120),
                                 wheel.x - root.contentX, wheel.y - root.contentY)
        }
    }
}

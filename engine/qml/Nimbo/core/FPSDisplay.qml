import QtQuick 2.5

// Frames per second, counted from the animation ticks of the last second.
Text {
    id: root

    property int _frames: 0
    property real _tick: 0

    anchors.left: parent.left
    anchors.bottom: parent.bottom
    anchors.leftMargin: 5
    anchors.bottomMargin: 5
    z: 9999
    font.pixelSize: 24
    visible: enabled
    text: "0"

    on_TickChanged: ++_frames

    NumberAnimation on _tick {
        from: 0
        to: 1000
        duration: 1000
        loops: Animation.Infinite
        running: root.enabled
    }

    Timer {
        interval: 1000
        repeat: true
        running: root.enabled
        onTriggered: {
            root.text = Math.min(root._frames, 60)
            root._frames = 0
        }
    }
}

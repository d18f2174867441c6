import QtQuick 2.15
import Nimbo 2.0

// The frame of every sprite example: a game window with one 800 x 600
// scene, letterboxed into any window size, and a hint line at the top.
GameWindow {
    id: root

    property alias scene: scene
    property string hint: ""
    default property alias content: scene.data
    // The atlas of the kit's own sprite art; the screen picks +hd or +hd2.
    readonly property url atlas: Qt.resolvedUrl("atlas/nimbo-sprites.json")

    width: 800
    height: 600
    color: "#1d2b36"
    activeScene: scene

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600

        Rectangle {
            anchors.fill: parent
            color: "#263a48"
        }

        Text {
            x: 20; y: 14
            color: "#eceff1"
            font.pixelSize: 16
            text: root.hint
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0

// The frame of every movement example: a game window with one 800 x 600
// scene that letterboxes into any window size, and a hint line. An
// example's items go into the scene's play field, so they are placed in
// scene coordinates. The scene has the keyboard focus; its keys reach the
// examples through the two signals.
GameWindow {
    id: root

    property alias scene: scene
    property string hint: ""
    default property alias content: playfield.data

    signal sceneKeyPressed(var event)
    signal sceneKeyReleased(var event)

    width: 800
    height: 600
    color: "#0b1418"
    activeScene: scene

    Scene {
        id: scene
        objectName: "scene"

        width: 800
        height: 600

        Keys.onPressed: root.sceneKeyPressed(event)
        Keys.onReleased: root.sceneKeyReleased(event)

        Rectangle {
            anchors.fill: parent
            color: "#17252d"
        }

        Item {
            id: playfield
            anchors.fill: parent
        }

        Text {
            x: 20
            y: 14
            color: "#eceff1"
            font.pixelSize: 16
            text: root.hint
        }
    }
}

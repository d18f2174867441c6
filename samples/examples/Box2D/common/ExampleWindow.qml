import QtQuick 2.15
import Nimbo 2.0

// The frame of every physics example: a game window with one 800 x 600
// scene holding the world, walls round it, a hint line and the debug
// drawing, switched with D or the button. The scene letterboxes into any
// window size. An example's items go into the world, so they are placed in
// scene coordinates and a MouseArea filling its parent reports world points.
GameWindow {
    id: root

    property alias scene: scene
    property alias world: world
    property alias debugDrawing: debugDraw.visible
    property string hint: ""
    default property alias content: world.data

    // The scene has the keyboard focus, so keys reach the examples through these.
    signal sceneKeyPressed(var event)
    signal sceneKeyReleased(var event)

    width: 800
    height: 600
    color: "#20303c"
    activeScene: scene

    Scene {
        id: scene
        objectName: "scene"

        width: 800
        height: 600

        Keys.onPressed: root.sceneKeyPressed(event)
        Keys.onReleased: root.sceneKeyReleased(event)

        World {
            id: world
            anchors.fill: parent

            Wall { x: 0; y: scene.height - 20; width: scene.width; height: 20 }
            Wall { x: 0; y: 0; width: 20; height: scene.height }
            Wall { x: scene.width - 20; y: 0; width: 20; height: scene.height }
        }

        DebugDraw {
            id: debugDraw
            anchors.fill: parent
            world: world
            opacity: 0.6
        }

        Rectangle {
            id: toggle
            objectName: "debugDrawButton"
            x: 30; y: 10
            width: label.width + 20; height: 28
            radius: 4
            color: toggleArea.pressed ? "#607d8b" : "#455a64"
            Text {
                id: label
                anchors.centerIn: parent
                color: "white"
                text: (debugDraw.visible ? "Hide" : "Show") + " debug drawing (D)"
            }
            MouseArea {
                id: toggleArea
                anchors.fill: parent
                onClicked: debugDraw.visible = !debugDraw.visible
            }
        }

        Text {
            anchors.left: toggle.right
            anchors.leftMargin: 16
            anchors.verticalCenter: toggle.verticalCenter
            color: "#eceff1"
            text: root.hint
        }
    }

    Shortcut {
        sequence: "D"
        onActivated: debugDraw.visible = !debugDraw.visible
    }
}

import QtQuick 2.15
import QtQuick.Window 2.15
import Nimbo 2.0

// The frame of every physics example: a window with one world, walls round
// it, a hint line and the debug drawing, switched with D or the button.
Window {
    id: root

    property alias world: world
    property alias debugDrawing: debugDraw.visible
    property string hint: ""
    default property alias content: world.data

    width: 800
    height: 600
    visible: true
    color: "#20303c"

    World {
        id: world
        anchors.fill: parent

        Wall { x: 0; y: root.height - 20; width: root.width; height: 20 }
        Wall { x: 0; y: 0; width: 20; height: root.height }
        Wall { x: root.width - 20; y: 0; width: 20; height: root.height }
    }

    DebugDraw {
        id: debugDraw
        anchors.fill: parent
        world: world
        opacity: 0.6
    }

    Rectangle {
        id: toggle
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

    Shortcut {
        sequence: "D"
        onActivated: debugDraw.visible = !debugDraw.visible
    }
}

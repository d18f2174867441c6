import QtQuick 2.15
import Nimbo 2.0

// A first scene to grow a game from: crates fall into the world, and a click
// drops another where it lands. The scene is 480 x 320 and scales into any
// window; the engine's loop steps the world.
GameWindow {
    id: root

    property alias world: world
    property int crates: 0

    width: 960
    height: 640
    title: "NimboGame"
    activeScene: scene

    function dropCrate(x, y) {
        crateComponent.createObject(scene, { x: x - 15, y: y - 15 })
        ++crates
    }

    Component {
        id: crateComponent
        Rectangle {
            id: crate
            width: 30; height: 30
            color: "#ffb74d"
            border.color: "#e65100"
            Body {
                target: crate
                bodyType: Body.Dynamic
                Box { width: crate.width; height: crate.height; density: 1; friction: 0.4; restitution: 0.3 }
            }
        }
    }

    Scene {
        id: scene
        width: 480
        height: 320

        Rectangle { anchors.fill: parent; color: "#263238" }

        World {
            id: world
            anchors.fill: parent
        }

        Rectangle {
            id: ground
            x: 0; y: scene.height - 20; width: scene.width; height: 20
            color: "#607d8b"
            Body {
                target: ground
                Box { width: ground.width; height: ground.height; friction: 0.6 }
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            color: "white"
            font.pixelSize: 16
            text: "Click to drop a crate (" + root.crates + ")"
        }

        MouseArea {
            anchors.fill: parent
            onClicked: root.dropCrate(mouse.x, mouse.y)
        }

        Component.onCompleted: root.dropCrate(scene.width / 2, 40)
    }
}

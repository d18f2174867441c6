import QtQuick 2.15
import Nimbo 2.0

// A black window with a world on a moved and scaled stage: a hidden floor,
// a box falling freely, a box falling at a steady speed (no gravity on it)
// and three resting crates made by a repeater, whose items have no object
// parent.
GameWindow {
    id: window

    property alias world: world
    property alias freeFall: freeFall
    property alias steadyFall: steadyFall

    title: "Overlay physics"
    width: 640
    height: 480
    color: "black"

    // Moved and scaled, as a scene scales its content into the window.
    Item {
        x: 40
        y: 20
        scale: 0.8
        transformOrigin: Item.TopLeft

        World {
            id: world
            objectName: "world"
        }

        Item {
            id: floor
            x: 100
            y: 400
            width: 400
            height: 40
            Body {
                world: world
                target: floor
                bodyType: Body.Static
                Box { width: floor.width; height: floor.height }
            }
        }

        Item {
            id: freeFall
            x: 560
            y: 0
            width: 10
            height: 10
            property alias body: freeFallBody
            Body {
                id: freeFallBody
                world: world
                target: freeFall
                bodyType: Body.Dynamic
                Box { width: 10; height: 10; density: 1 }
            }
        }

        Item {
            id: steadyFall
            x: 600
            y: 0
            width: 10
            height: 10
            property alias body: steadyFallBody
            Body {
                id: steadyFallBody
                world: world
                target: steadyFall
                bodyType: Body.Dynamic
                gravityScale: 0
                linearVelocity: Qt.point(0, 120) // pixels per second, down the screen
                Box { width: 10; height: 10; density: 1 }
            }
        }

        Repeater {
            model: 3
            Rectangle {
                id: crate
                x: 150 + index * 60
                y: 360
                width: 40
                height: 40
                color: "#303030"
                Body {
                    world: world
                    target: crate
                    bodyType: Body.Dynamic
                    Box { width: 40; height: 40; density: 1 }
                }
            }
        }
    }
}

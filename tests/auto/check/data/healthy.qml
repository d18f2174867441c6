import QtQuick 2.5
import Nimbo 2.0

// Draws, moves with the engine and logs nothing: the check passes it.
GameWindow {
    width: 320
    height: 240
    color: "#20303c"

    Scene {
        width: 320
        height: 240
        World {
            anchors.fill: parent
            Rectangle {
                id: crate
                x: 140; y: 20; width: 40; height: 40; color: "#ffb74d"
                Body { target: crate; bodyType: Body.Dynamic; Box { width: 40; height: 40; density: 1 } }
            }
            Rectangle {
                id: ground
                y: 220; width: 320; height: 20; color: "#546e7a"
                Body { target: ground; Box { width: 320; height: 20 } }
            }
        }
    }
}

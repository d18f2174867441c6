import QtQuick 2.5
import Nimbo 2.0

// A ball shot upwards with nothing above it to stop it.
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
                id: ball
                objectName: "ball"
                x: 140; y: 180; width: 30; height: 30; radius: 15; color: "#4fc3f7"
                Body {
                    target: ball
                    bodyType: Body.Dynamic
                    gravityScale: 0
                    linearVelocity: Qt.point(0, -600)
                    Circle { radius: 15; density: 1 }
                }
            }
        }
    }
}

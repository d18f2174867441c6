import QtQuick 2.15
import Nimbo 2.0

// Solid ground: a block of earth under a strip of grass, as wide and as
// deep as the level file says.
EntityBase {
    id: ground

    entityType: "ground"
    poolingEnabled: true
    toStoreProperties: ["width", "height"]
    width: 200
    height: 80

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#8d6e4f" }
            GradientStop { position: 1; color: "#5d4037" }
        }
    }
    Rectangle { width: parent.width; height: 12; radius: 4; color: "#66bb6a" }
    Rectangle { y: 10; width: parent.width; height: 4; color: "#388e3c" }

    BoxCollider { bodyType: Body.Static; friction: 0 }
}

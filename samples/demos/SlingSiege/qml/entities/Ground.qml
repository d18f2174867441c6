import QtQuick 2.15
import Nimbo 2.0

// The level's ground, a static body of its scene file, drawn as earth under
// a strip of grass across the whole field.
RubeBody {
    id: ground

    entityType: "ground"

    Rectangle {
        x: -800; y: -16
        width: 1600; height: 160
        color: "#6d4c41"
        Rectangle { width: parent.width; height: 8; color: "#7cb342" }
        Rectangle { y: 8; width: parent.width; height: 3; color: "#558b2f" }
    }
}

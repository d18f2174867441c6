import QtQuick 2.15
import Nimbo 2.0

// A rock column hanging from the cave's roof or standing on its floor.
// Pooled: columns left behind are reused ahead.
EntityBase {
    id: pillar

    entityType: "pillar"
    poolingEnabled: true
    width: 56
    height: 200

    Rectangle {
        anchors.fill: parent
        radius: 10
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#6b4f3a" }
            GradientStop { position: 0.4; color: "#a47551" }
            GradientStop { position: 1; color: "#5c4033" }
        }
        border.color: "#3e2c20"
        border.width: 2
    }

    BoxCollider {
        bodyType: Body.Static
        categories: Box.Category2
    }
}

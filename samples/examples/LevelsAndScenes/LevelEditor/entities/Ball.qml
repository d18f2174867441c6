import QtQuick 2.15
import Nimbo 2.0

// A bouncing ball placed by the player.
EntityBase {
    id: root

    entityType: "ball"
    width: 36
    height: 36

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#e53935"
    }
    CircleCollider {
        radius: 18
        restitution: 0.6
        density: 0.002
    }
}

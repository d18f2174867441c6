import QtQuick 2.15
import Nimbo 2.0

// What the sling throws.
EntityBase {
    id: root

    property alias collider: collider

    entityType: "stone"
    width: 20
    height: 20

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#455a64"
        border.color: "#263238"
        border.width: 2
    }
    CircleCollider {
        id: collider
        radius: 10
        density: 0.004
        friction: 0.6
        bullet: true
    }
}

import QtQuick 2.15
import Nimbo 2.0

// A wooden block placed by the player; its tint is saved with the level.
EntityBase {
    id: root

    property color tint: "#c49a6c"

    entityType: "block"
    toStoreProperties: ["tint"]
    width: 48
    height: 48

    Rectangle {
        anchors.fill: parent
        color: root.tint
        border.color: Qt.darker(root.tint, 1.4)
        border.width: 3
    }
    BoxCollider {
        friction: 0.6
        density: 0.002
    }
}

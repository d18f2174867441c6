import QtQuick 2.15
import Nimbo 2.0

// A star to pick up on the way: a static sensor, pooled, since every retry
// of a level puts its stars back.
EntityBase {
    id: star

    property int dataIndex: -1

    entityType: "star"
    poolingEnabled: true
    width: 24
    height: 24

    Text {
        anchors.centerIn: parent
        text: "\u2605"
        color: "#ffd54f"
        font.pixelSize: 26
        SequentialAnimation on scale {
            loops: Animation.Infinite
            NumberAnimation { to: 1.2; duration: 500 }
            NumberAnimation { to: 1.0; duration: 500 }
        }
    }

    CircleCollider {
        radius: 12
        bodyType: Body.Static
        sensor: true
    }
}

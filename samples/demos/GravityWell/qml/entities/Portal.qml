import QtQuick 2.15
import Nimbo 2.0

// Where the probe must go: a static sensor ring.
EntityBase {
    id: portal

    entityType: "portal"
    width: 44
    height: 44

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#3300e676"
        border.color: "#00e676"
        border.width: 3
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 16; height: width; radius: width / 2
            color: "transparent"
            border.color: "#b9f6ca"
            border.width: 2
            SequentialAnimation on opacity {
                loops: Animation.Infinite
                NumberAnimation { to: 0.2; duration: 600 }
                NumberAnimation { to: 1; duration: 600 }
            }
        }
    }

    CircleCollider {
        radius: 22
        bodyType: Body.Static
        sensor: true
    }
}

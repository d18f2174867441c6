import QtQuick 2.15
import Nimbo 2.0

// A planet: a static body the probe crashes into, and a gravity well that
// pulls it in proportion to `mass` over the square of the distance.
EntityBase {
    id: well

    property real radius: 40
    property real mass: 2000000
    property color color: "#ff7043"
    property int dataIndex: -1
    property alias collider: collider

    entityType: "well"
    poolingEnabled: true
    width: radius * 2
    height: radius * 2

    // The reach of its pull, faint: where it is a tenth of the pull at the surface.
    Rectangle {
        anchors.centerIn: parent
        width: well.radius * 2 * 3.16; height: width; radius: width / 2
        color: "transparent"
        border.color: Qt.rgba(1, 1, 1, 0.08)
        border.width: 2
    }
    Rectangle {
        anchors.fill: parent
        radius: well.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(well.color, 1.4) }
            GradientStop { position: 1; color: Qt.darker(well.color, 1.8) }
        }
    }

    CircleCollider {
        id: collider
        radius: well.radius
        bodyType: Body.Static
    }
}

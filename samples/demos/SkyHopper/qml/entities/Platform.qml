import QtQuick 2.15
import Nimbo 2.0

// A cloud platform: the hopper passes up through it and lands on it from
// above (the game switches the contact off otherwise). Pooled, since the
// climb keeps making new ones above and dropping those below.
EntityBase {
    id: platform

    property alias collider: collider

    entityType: "platform"
    poolingEnabled: true
    width: 90
    height: 16

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "#ffffff"
        border.color: "#90caf9"; border.width: 2
        Rectangle { x: 14; y: -6; width: 30; height: 14; radius: 7; color: "#ffffff" }
        Rectangle { x: 44; y: -9; width: 28; height: 16; radius: 8; color: "#ffffff" }
    }

    BoxCollider {
        id: collider
        bodyType: Body.Static
        friction: 0
    }
}

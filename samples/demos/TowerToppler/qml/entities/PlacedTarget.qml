import QtQuick 2.15
import Nimbo 2.0
import "targetrules.js" as Rules

// A target the player placed in the workshop.
EntityBase {
    id: root

    property bool isTarget: true
    property bool knocked: false
    property real startX: x
    property real startY: y

    function check() {
        if (!knocked && Rules.movedAway(root))
            knock()
    }
    function knock() {
        knocked = true
        visible = false
    }

    entityType: "placedTarget"
    width: 28
    height: 28
    Component.onCompleted: {
        startX = x
        startY = y
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#e53935"
        border.color: "#ffcdd2"
        border.width: 4
        Rectangle { anchors.centerIn: parent; width: 8; height: 8; radius: 4; color: "white" }
    }
    CircleCollider {
        radius: 14
        density: 0.0003
        fixture.onBeginContact: {
            if (!root.knocked && Rules.isKnock(other))
                root.knock()
        }
    }
}

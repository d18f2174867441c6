import QtQuick 2.15
import Nimbo 2.0
import "targetrules.js" as Rules

// A target of a level's scene file, named there by its "qmlType".
RubeBody {
    id: root

    property bool isTarget: true
    property bool knocked: false
    property real startX: 0
    property real startY: 0

    function check() {
        if (!knocked && Rules.movedAway(root))
            knock()
    }
    function knock() {
        knocked = true
        visible = false
    }

    entityType: "target"
    onInitialized: {
        startX = x
        startY = y
    }
    onBeginContact: {
        if (!knocked && Rules.isKnock(other))
            knock()
    }

    Rectangle {
        x: -14.4; y: -14.4
        width: 28.8; height: 28.8
        radius: 14.4
        color: "#e53935"
        border.color: "#ffcdd2"
        border.width: 4
        Rectangle { anchors.centerIn: parent; width: 8; height: 8; radius: 4; color: "white" }
    }
}

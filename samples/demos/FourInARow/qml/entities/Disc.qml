import QtQuick 2.15
import Nimbo 2.0

// A disc, dropped into a column: it falls and stacks by physics, and once it
// rests it turns static in its cell. Pooled, so a long evening of games
// reuses a board's worth of discs.
EntityBase {
    id: disc

    readonly property real radius: 28
    property int side: 1           // 1 the player, 2 the computer
    property int cell: -1          // where the rules put it
    property bool resting: false
    property bool winning: false
    property alias collider: collider

    signal landed()

    entityType: "disc"
    poolingEnabled: true
    width: radius * 2
    height: radius * 2

    Rectangle {
        anchors.fill: parent
        radius: disc.radius
        color: disc.side === 1 ? "#e53935" : "#fdd835"
        border.color: disc.side === 1 ? "#b71c1c" : "#f9a825"
        border.width: 4
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 22; height: width; radius: width / 2
            color: "transparent"
            border.color: Qt.lighter(parent.color, 1.25)
            border.width: 3
        }
        Rectangle {
            anchors.centerIn: parent
            visible: disc.winning
            width: parent.width + 6; height: width; radius: width / 2
            color: "transparent"
            border.color: "white"
            border.width: 3
            SequentialAnimation on opacity {
                running: disc.winning
                loops: Animation.Infinite
                NumberAnimation { to: 0.2; duration: 350 }
                NumberAnimation { to: 1; duration: 350 }
            }
        }
    }

    CircleCollider {
        id: collider
        radius: disc.radius
        density: 0.002
        friction: 0.3
        restitution: 0.25
        fixedRotation: true
        bodyType: disc.resting ? Body.Static : Body.Dynamic
        fixture.onBeginContact: if (!disc.resting) disc.landed()
    }
}

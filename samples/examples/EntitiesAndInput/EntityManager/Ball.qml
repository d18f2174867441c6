import QtQuick 2.15
import Nimbo 2.0

// A bouncing ball entity. With pooling on, a removed ball waits hidden in the
// pool and comes back on the next spawn instead of being made again.
EntityBase {
    id: ball

    property color tint: "#4fc3f7"

    entityType: "ball"
    poolingEnabled: true
    width: 28
    height: 28

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: ball.tint
        border.color: Qt.darker(ball.tint, 1.6)
        border.width: 2
    }

    CircleCollider {
        radius: ball.width / 2
        restitution: 0.7
        density: 1
        friction: 0.3
    }

    Component.onCompleted: filesLoaded += 1
}

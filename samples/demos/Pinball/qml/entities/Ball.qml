import QtQuick 2.15
import Nimbo 2.0

// A steel ball: pooled, so the balls of a long game and of every multiball
// reuse a few objects. A bullet body, so a fast ball never tunnels through a
// flipper or a wall.
EntityBase {
    id: ball

    readonly property real radius: 10
    property alias collider: collider

    entityType: "ball"
    poolingEnabled: true
    width: radius * 2
    height: radius * 2

    Rectangle {
        anchors.fill: parent
        radius: ball.radius
        gradient: Gradient {
            GradientStop { position: 0; color: "#f5f5f5" }
            GradientStop { position: 0.6; color: "#9e9e9e" }
            GradientStop { position: 1; color: "#424242" }
        }
    }

    CircleCollider {
        id: collider
        radius: ball.radius
        density: 0.006 // kilograms per square pixel: a heavy steel ball
        friction: 0.1
        restitution: 0.25
        bullet: true
        sleepingAllowed: false
        categories: Box.Category1
    }
}

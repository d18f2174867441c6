import QtQuick 2.15
import Nimbo 2.0

// A pop bumper: a static post that kicks a ball away from its centre and
// lights up. The kick is the bumper's own; the bounce is the physics'.
Item {
    id: bumper

    property real radius: 22
    property real kick: 520 // pixels per second away from the centre
    property color color: "#ec407a"
    property int hits: 0

    signal hit(var ball)

    width: radius * 2
    height: radius * 2

    function kickAway(ball) {
        // A rolling ball turns about its corner: its centre is its body's.
        var centre = ball.collider.body.getWorldCenter()
        var dx = centre.x - (x + radius)
        var dy = centre.y - (y + radius)
        var length = Math.max(1, Math.sqrt(dx * dx + dy * dy))
        ball.collider.linearVelocity = Qt.point(dx / length * kick, dy / length * kick)
        ++hits
        flash.restart()
    }

    Rectangle {
        anchors.fill: parent
        radius: bumper.radius
        color: Qt.darker(bumper.color, 1.6)
        border.color: bumper.color
        border.width: 4
        Rectangle {
            id: light
            anchors.centerIn: parent
            width: parent.width - 16; height: width; radius: width / 2
            color: bumper.color
            opacity: 0.35
        }
    }
    SequentialAnimation {
        id: flash
        PropertyAction { target: light; property: "opacity"; value: 1 }
        NumberAnimation { target: light; property: "opacity"; to: 0.35; duration: 250 }
    }

    Body {
        target: bumper
        bodyType: Body.Static
        Circle {
            radius: bumper.radius
            restitution: 0.8
            categories: Box.Category3
            onBeginContact: {
                var ball = other.getBody().target
                if (ball && ball.entityType === "ball") {
                    bumper.kickAway(ball)
                    bumper.hit(ball)
                }
            }
        }
    }
}

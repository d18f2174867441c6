import QtQuick 2.15
import Nimbo 2.0

// A stand-up target on a wall: solid, lit for a moment when a ball hits it.
Item {
    id: target

    property color color: "#26c6da"

    signal hit(var ball)

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 3
        color: target.color
        opacity: 0.5
    }
    SequentialAnimation {
        id: flash
        PropertyAction { target: face; property: "opacity"; value: 1 }
        NumberAnimation { target: face; property: "opacity"; to: 0.5; duration: 300 }
    }

    Body {
        target: target
        bodyType: Body.Static
        Box {
            width: target.width
            height: target.height
            restitution: 0.5
            categories: Box.Category3
            onBeginContact: {
                var ball = other.getBody().target
                if (ball && ball.entityType === "ball") {
                    flash.restart()
                    target.hit(ball)
                }
            }
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0

// A sensor area of the table: a rollover lane or the drain. Balls pass
// through it; each one that enters is reported once.
Item {
    id: sensor

    signal entered(var ball)

    Body {
        target: sensor
        bodyType: Body.Static
        Box {
            width: sensor.width
            height: sensor.height
            sensor: true
            onBeginContact: {
                var ball = other.getBody().target
                if (ball && ball.entityType === "ball")
                    sensor.entered(ball)
            }
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0
import ".."

// The player's car: it drives towards its target point, steered by a
// MoveToPointHelper, or by the arrow keys, which win while held. Its
// position is its centre and it turns about it; a small sensor pin in its
// middle tells which bay it stands in.
EntityBase {
    id: car

    readonly property real topSpeed: 190   // pixels per second
    readonly property real turnRate: 150   // degrees per second at top speed
    readonly property real acceleration: 420 // pixels per second, per second
    property bool driving: false           // towards the target point
    property real speed: 0                 // along the heading; negative in reverse
    property alias steering: steering
    property alias controller: controller
    property alias body: body
    property alias pin: pin

    property int freeBayContacts: 0        // of the pin with the free bay's middle
    readonly property bool inFreeBay: freeBayContacts > 0

    signal bumped()

    function isFreeBay(fixture) {
        var bay = fixture.getBody().target
        return bay && bay.entityType === "bay" && bay.free
    }

    function driveTo(point) {
        steering.targetPoint = point
        driving = true
    }

    function stop() {
        driving = false
        speed = 0
        body.linearVelocity = Qt.point(0, 0)
        body.angularVelocity = 0
    }

    // One step of `dt` seconds: the keys or the helper say how to drive,
    // the speed follows with the car's acceleration.
    function drive(dt) {
        var keys = controller.xAxis !== 0 || controller.yAxis !== 0
        var throttle = keys ? controller.yAxis : driving ? steering.outputYAxis : 0
        var turn = keys ? controller.xAxis : driving ? steering.outputXAxis : 0
        if (keys)
            driving = false
        // Towards a point it slows down as it gets near, to stop on it.
        var near = keys ? 1 : Math.min(1, Math.max(0.15, steering.distanceToTarget / 90))
        var wanted = throttle * topSpeed * near
        var change = acceleration * dt
        speed = Math.abs(wanted - speed) <= change ? wanted : speed + (wanted > speed ? change : -change)
        var radians = rotation * Math.PI / 180
        body.linearVelocity = Qt.point(Math.cos(radians) * speed, Math.sin(radians) * speed)
        // A car turns only while it rolls, and the other way round in reverse.
        var rolling = Math.max(-1, Math.min(1, speed / (topSpeed * 0.4)))
        body.angularVelocity = turn * turnRate * (keys ? rolling : Math.abs(rolling))
    }

    entityType: "playerCar"

    CarPicture { colour: "#ffb300" }

    // One body of two fixtures: the car's box, and the pin in its middle.
    ColliderBase {
        id: body
        linearDamping: 2
        angularDamping: 4
        fixtures: [
            Box {
                x: -35; y: -17
                width: 70; height: 34
                density: 0.002
                onBeginContact: {
                    var hit = other.getBody().target
                    if (hit && hit.entityType !== "bay")
                        car.bumped()
                }
            },
            Circle {
                id: pin
                x: -3; y: -3
                radius: 3
                density: 0.0001
                sensor: true
                onBeginContact: if (car.isFreeBay(other)) ++car.freeBayContacts
                onEndContact: if (car.isFreeBay(other)) car.freeBayContacts = Math.max(0, car.freeBayContacts - 1)
            }
        ]
    }

    MoveToPointHelper {
        id: steering
        owningEntity: car
        allowSteerBackward: true
        distanceToTargetThreshold: 10
        onTargetReached: car.driving = false
    }

    TwoAxisController {
        id: controller
        focus: true
    }
}

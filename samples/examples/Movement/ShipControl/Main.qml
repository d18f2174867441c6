import QtQuick 2.15
import Nimbo 2.0
import "../common"

// A ship on the arrow keys. Two MovementAnimations fly it: one turns its
// "rotation" at a steady rate while Left or Right is held, the other
// accelerates its "pos" along the heading while Up (or, backwards, Down) is
// held, keeps each axis within the top speed, and wraps the ship round to
// the opposite edge when it leaves the scene. Nothing slows the ship down:
// space has no friction.
MovementWindow {
    id: root

    property alias ship: ship
    // -1 left, 0 straight, +1 right
    property int turning: 0
    // +1 forward, 0 coasting, -1 backwards
    property int thrusting: 0
    readonly property real thrust: 320 // pixels per second squared
    readonly property real topSpeed: 260 // pixels per second, per axis
    readonly property real turnRate: 200 // degrees per second
    readonly property var velocity: flight.velocity
    property int wraps: 0

    function keyFor(event, down) {
        if (event.isAutoRepeat)
            return
        switch (event.key) {
        case Qt.Key_Left:
            turning = down ? -1 : (turning === -1 ? 0 : turning)
            break
        case Qt.Key_Right:
            turning = down ? 1 : (turning === 1 ? 0 : turning)
            break
        case Qt.Key_Up:
            thrusting = down ? 1 : (thrusting === 1 ? 0 : thrusting)
            break
        case Qt.Key_Down:
            thrusting = down ? -1 : (thrusting === -1 ? 0 : thrusting)
            break
        default:
            return
        }
        event.accepted = true
    }

    title: "Ship Control"
    hint: "Up thrusts, Down thrusts backwards, Left and Right turn"

    onSceneKeyPressed: keyFor(event, true)
    onSceneKeyReleased: keyFor(event, false)

    // Stars, scattered the same way every time.
    Repeater {
        model: 60
        Rectangle {
            x: (index * 137) % 790
            y: 40 + (index * 251) % 550
            width: index % 5 === 0 ? 3 : 2
            height: width
            color: index % 3 === 0 ? "#fff59d" : "#b0bec5"
        }
    }

    // The ship's position is its centre: the item has no size, so it also
    // turns round that point.
    Item {
        id: ship
        objectName: "ship"

        x: 400
        y: 330
        rotation: -90
        scale: 1.5

        Canvas {
            id: flame
            x: -34
            y: -8
            width: 16
            height: 16
            visible: root.thrusting !== 0
            onPaint: {
                var context = getContext("2d")
                context.fillStyle = "#ffb74d"
                context.beginPath()
                context.moveTo(16, 2)
                context.lineTo(0, 8)
                context.lineTo(16, 14)
                context.closePath()
                context.fill()
            }
        }

        Canvas {
            x: -20
            y: -15
            width: 44
            height: 30
            onPaint: {
                var context = getContext("2d")
                context.fillStyle = "#4dd0e1"
                context.strokeStyle = "#e0f7fa"
                context.lineWidth = 2
                context.beginPath()
                context.moveTo(42, 15)
                context.lineTo(2, 2)
                context.lineTo(10, 15)
                context.lineTo(2, 28)
                context.closePath()
                context.fill()
                context.stroke()
            }
        }
    }

    MovementAnimation {
        objectName: "turn"
        target: ship
        property: "rotation"
        running: true
        velocity: root.turning * root.turnRate
    }

    MovementAnimation {
        id: flight
        objectName: "flight"
        target: ship
        property: "pos"
        running: true
        velocity: Qt.point(0, 0)
        acceleration: {
            var radians = ship.rotation * Math.PI / 180
            var power = root.thrusting * root.thrust
            return Qt.point(Math.cos(radians) * power, Math.sin(radians) * power)
        }
        maxVelocity: Qt.point(root.topSpeed, root.topSpeed)
        minVelocity: Qt.point(-root.topSpeed, -root.topSpeed)
        // A little beyond the scene, so that the ship is out of sight when it wraps.
        minPropertyValue: Qt.point(-30, -30)
        maxPropertyValue: Qt.point(root.scene.width + 30, root.scene.height + 30)
        wrapping: true
        onLimitReached: ++root.wraps
    }

    Readout {
        x: 20
        y: root.scene.height - height - 20
        rows: [
            ["Velocity x", Math.round(root.velocity.x) + " px/s"],
            ["Velocity y", Math.round(root.velocity.y) + " px/s"],
            ["Heading", Math.round(((ship.rotation % 360) + 360) % 360) + "°"],
            ["Wrapped round", root.wraps + (root.wraps === 1 ? " time" : " times")]
        ]
    }
}

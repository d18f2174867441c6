import QtQuick 2.15
import Nimbo 2.0

// A flipper: a tapered blade on a motor-driven revolute joint at its pivot.
// At rest the motor holds it down against one limit; raised, it swings to
// the other limit at full speed. A mirrored flipper points left from its
// pivot, for the right side of the table.
Item {
    id: flipper

    property bool mirrored: false
    property bool raised: false
    property Body table: null            // the static body it turns on
    property point pivot: Qt.point(0, 0) // in the table's coordinates
    property real length: 72
    property real swing: 30              // degrees above and below horizontal
    property real speed: 1400            // degrees per second
    property alias blade: blade
    property alias joint: joint

    readonly property real thickness: 16
    readonly property real pivotX: mirrored ? length - thickness / 2 : thickness / 2

    Item {
        id: blade
        x: flipper.pivot.x - flipper.pivotX
        y: flipper.pivot.y - flipper.thickness / 2
        width: flipper.length
        height: flipper.thickness

        Canvas {
            anchors.fill: parent
            onPaint: {
                var ctx = getContext("2d")
                var t = flipper.thickness, l = flipper.length
                ctx.reset()
                ctx.fillStyle = "#ffca28"
                ctx.strokeStyle = "#ff6f00"
                ctx.lineWidth = 2
                ctx.beginPath()
                if (flipper.mirrored) {
                    ctx.moveTo(2, t / 2 - 3); ctx.lineTo(l - t / 2, 1); ctx.arc(l - t / 2, t / 2, t / 2 - 1, -Math.PI / 2, Math.PI / 2)
                    ctx.lineTo(2, t / 2 + 3)
                } else {
                    ctx.moveTo(l - 2, t / 2 - 3); ctx.lineTo(t / 2, 1); ctx.arc(t / 2, t / 2, t / 2 - 1, -Math.PI / 2, Math.PI / 2, true)
                    ctx.lineTo(l - 2, t / 2 + 3)
                }
                ctx.closePath(); ctx.fill(); ctx.stroke()
                ctx.fillStyle = "#5d4037"
                ctx.beginPath(); ctx.arc(flipper.pivotX, t / 2, 3, 0, Math.PI * 2); ctx.fill()
            }
        }

        Body {
            id: body
            target: blade
            bodyType: Body.Dynamic
            bullet: true
            sleepingAllowed: false
            Polygon {
                density: 0.002
                friction: 0.4
                restitution: 0.1
                categories: Box.Category2
                vertices: flipper.mirrored
                          ? [Qt.point(0, 5), Qt.point(flipper.pivotX, 0), Qt.point(flipper.length, 8),
                             Qt.point(flipper.pivotX, 16), Qt.point(0, 11)]
                          : [Qt.point(flipper.length, 5), Qt.point(flipper.pivotX, 0), Qt.point(0, 8),
                             Qt.point(flipper.pivotX, 16), Qt.point(flipper.length, 11)]
            }
        }
    }

    RevoluteJoint {
        id: joint
        bodyA: flipper.table
        bodyB: body
        localAnchorA: flipper.pivot
        localAnchorB: Qt.point(flipper.pivotX, flipper.thickness / 2)
        enableLimit: true
        lowerAngle: -flipper.swing
        upperAngle: flipper.swing
        enableMotor: true
        maxMotorTorque: 6000000
        // Clockwise is positive on screen: a left flipper rests turned
        // clockwise (tip down), a mirrored one anticlockwise.
        motorSpeed: (flipper.raised ? -1 : 1) * (flipper.mirrored ? -1 : 1) * flipper.speed
    }
}

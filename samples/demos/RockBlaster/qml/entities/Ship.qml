import QtQuick 2.15
import Nimbo 2.0

// The player's ship: the controller's x axis turns it, the y axis pushes it
// forward, and the fire action shoots. After a hit it is untouchable for a
// moment while it blinks.
EntityBase {
    id: ship

    property alias controller: controller
    property alias collider: collider
    property real turnAxis: 0
    property real thrustAxis: 0
    property bool shielded: false

    signal fire()

    entityType: "ship"
    width: 30
    height: 34

    Canvas {
        id: hull
        anchors.fill: parent
        opacity: ship.shielded ? 0.4 : 1
        onPaint: {
            var ctx = getContext("2d")
            ctx.fillStyle = "#e0f7fa"
            ctx.strokeStyle = "#00acc1"
            ctx.lineWidth = 2
            ctx.beginPath()
            ctx.moveTo(width / 2, 1); ctx.lineTo(width - 1, height - 1)
            ctx.lineTo(width / 2, height - 8); ctx.lineTo(1, height - 1)
            ctx.closePath(); ctx.fill(); ctx.stroke()
        }
    }
    Rectangle {
        // The flame while thrusting.
        visible: ship.thrustAxis > 0
        x: ship.width / 2 - 4; y: ship.height - 6
        width: 8; height: 10; radius: 4
        color: "#ffab40"
    }

    CircleCollider {
        id: collider
        radius: 14
        x: 1; y: 3
        density: 0.01
        linearDamping: 0.6
        angularDamping: 8
        // The ship's own frame: y is forward, up its nose.
        force: Qt.point(0, -Math.max(0, ship.thrustAxis) * 5000)
        angularVelocity: ship.turnAxis * 220
        categories: Box.Category1
        collidesWith: Box.Category2
        sensor: true
    }

    TwoAxisController {
        id: controller
        inputActionsToKeyCode: ({ "up": Qt.Key_Up, "down": Qt.Key_Down, "left": Qt.Key_Left,
                                  "right": Qt.Key_Right, "fire": Qt.Key_Space })
        onInputActionPressed: {
            if (actionName === "fire")
                ship.fire()
        }
    }
}

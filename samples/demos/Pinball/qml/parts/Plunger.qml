import QtQuick 2.15
import Nimbo 2.0

// The plunger: a heavy block on a prismatic joint in the shooter lane. While
// it is pulled, a slow motor draws it down; let go, a strong motor drives it
// back up as fast as it was pulled far, and the block strikes the ball.
Item {
    id: plunger

    property Body table: null
    property point rest: Qt.point(0, 0)    // the head's top left, in the table's coordinates
    property real headWidth: 28
    property real travel: 60               // pixels it can be pulled down
    property bool pulling: false
    property real pull: 0                  // how far it is pulled now, in pixels
    property real releaseSpeed: 700        // the motor's speed while not pulled
    property alias head: head
    property alias joint: joint

    signal released(real strength)

    property bool tapped: false            // let go before it moved: shoot at half strength

    // The joint's translation changes with the world's steps.
    function update() {
        pull = Math.max(0, joint.getJointTranslation())
        if (tapped && pull >= travel / 2) {
            tapped = false
            shoot()
        }
    }

    function letGo() {
        if (!pulling || tapped)
            return
        update()
        if (pull < 4)
            tapped = true
        else
            shoot()
    }

    function shoot() {
        var strength = pull / travel
        releaseSpeed = 1400 + strength * 2600
        pulling = false
        released(strength)
    }

    function startPulling() {
        pulling = true
    }

    function reset() {
        pulling = false
        tapped = false
    }

    Item {
        id: head
        x: plunger.rest.x
        y: plunger.rest.y
        width: plunger.headWidth
        height: 16
        Rectangle {
            anchors.fill: parent
            radius: 3
            color: "#b0bec5"
            border.color: "#eceff1"
        }
        // The spring, drawn below the head.
        Column {
            y: parent.height
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: 5
                Rectangle { width: head.width - 8; height: 3; color: index % 2 ? "#78909c" : "#cfd8dc" }
            }
        }
        Body {
            id: body
            target: head
            bodyType: Body.Dynamic
            fixedRotation: true
            bullet: true
            sleepingAllowed: false
            Box {
                width: head.width
                height: head.height
                density: 0.004
                friction: 0.2
                categories: Box.Category2
            }
        }
    }

    PrismaticJoint {
        id: joint
        bodyA: plunger.table
        bodyB: body
        localAnchorA: plunger.rest
        localAnchorB: Qt.point(0, 0)
        // The translation grows down the screen; a positive motor speed
        // drives the head up it.
        localAxisA: Qt.point(0, 1)
        enableLimit: true
        lowerTranslation: 0
        upperTranslation: plunger.travel
        enableMotor: true
        maxMotorForce: 100000
        motorSpeed: plunger.pulling ? -160 : plunger.releaseSpeed
    }
}

import QtQuick 2.15
import Nimbo 2.0
import "../common"

// A motor turns the small gear; a gear joint turns the big one at half the
// speed and a second gear joint drives a rack along a prismatic joint.
ExampleWindow {
    id: root
    title: "Gear Joint"
    hint: "Click to reverse the motor"

    world.gravity: Qt.point(0, 0)

    Wall { id: frame; x: 0; y: 0; width: 1; height: 1; color: "transparent" }

    Ball { id: small; x: 220; y: 220; width: 100; color: "#ffb74d" }
    Ball { id: big; x: 320; y: 170; width: 200; color: "#aed581" }
    Crate { id: rack; x: 250; y: 420; width: 300; height: 20; color: "#90a4ae" }

    Rectangle { x: 268; y: 268; width: 4; height: 4; color: "black"; rotation: small.rotation }

    RevoluteJoint {
        id: smallAxle
        bodyA: frame.body
        bodyB: small.body
        localAnchorA: Qt.point(270, 270)
        enableMotor: true
        maxMotorTorque: 100000000
        motorSpeed: 90
    }
    RevoluteJoint { id: bigAxle; bodyA: frame.body; bodyB: big.body; localAnchorA: Qt.point(420, 270) }
    PrismaticJoint { id: slide; bodyA: frame.body; bodyB: rack.body; localAxisA: Qt.point(1, 0) }

    GearJoint { bodyA: small.body; bodyB: big.body; joint1: smallAxle; joint2: bigAxle; ratio: 2 }
    // Rack travel of 50 pixels per radian of the small gear: its radius.
    GearJoint { bodyA: small.body; bodyB: rack.body; joint1: smallAxle; joint2: slide; ratio: 1 / (50 / 32) }

    MouseArea {
        anchors.fill: parent
        onClicked: smallAxle.motorSpeed = -smallAxle.motorSpeed
    }
}

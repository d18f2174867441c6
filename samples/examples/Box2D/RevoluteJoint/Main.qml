import QtQuick 2.15
import Nimbo 2.0
import "../common"

// A motor-driven paddle that swings between two limits, and a free
// pendulum of three links.
ExampleWindow {
    id: root
    title: "Revolute Joint"
    hint: "Click to reverse the paddle's motor"

    Wall { id: hub; x: 390; y: 290; width: 20; height: 20; color: "#90a4ae" }
    Crate { id: paddle; x: 400; y: 292; width: 200; height: 16; color: "#aed581" }
    RevoluteJoint {
        id: paddleJoint
        bodyA: hub.body
        bodyB: paddle.body
        localAnchorA: Qt.point(10, 10)
        localAnchorB: Qt.point(0, 8)
        enableMotor: true
        motorSpeed: 60
        maxMotorTorque: 4000000
        // Degrees clockwise on screen, from the paddle's starting angle.
        enableLimit: true
        lowerAngle: -60
        upperAngle: 60
    }

    Wall { id: pivot; x: 190; y: 100; width: 20; height: 20; color: "#90a4ae" }
    Crate { id: link1; x: 195; y: 110; width: 10; height: 80 }
    Crate { id: link2; x: 195; y: 190; width: 10; height: 80 }
    Ball { id: bob; x: 180; y: 255; width: 40 }
    RevoluteJoint { bodyA: pivot.body; bodyB: link1.body; localAnchorA: Qt.point(10, 10); localAnchorB: Qt.point(5, 0) }
    RevoluteJoint { bodyA: link1.body; bodyB: link2.body; localAnchorA: Qt.point(5, 80); localAnchorB: Qt.point(5, 0) }
    RevoluteJoint { bodyA: link2.body; bodyB: bob.body; localAnchorA: Qt.point(5, 80); localAnchorB: Qt.point(20, 20) }

    Component.onCompleted: link2.body.applyLinearImpulse(Qt.point(20000, 0), link2.body.getWorldCenter())

    Ball { x: 480; y: 100; width: 30 }
    Ball { x: 520; y: 60; width: 30 }
    Crate { x: 560; y: 100; width: 30; height: 30 }

    MouseArea {
        anchors.fill: parent
        onClicked: paddleJoint.motorSpeed = -paddleJoint.motorSpeed
    }
}

import QtQuick 2.15
import Nimbo 2.0
import "../common"

// A car: a chassis on two sprung wheels, driven by the rear wheel's motor.
ExampleWindow {
    id: root
    title: "Wheel Joint"
    hint: "Left and right arrows drive the car"

    Wall { x: 300; y: 540; width: 120; height: 40; rotation: -15 }
    Wall { x: 520; y: 520; width: 80; height: 60 }

    Crate { id: chassis; x: 100; y: 440; width: 140; height: 30; color: "#e57373" }
    Ball { id: rearWheel; x: 100; y: 470; width: 44; color: "#37474f" }
    Ball { id: frontWheel; x: 196; y: 470; width: 44; color: "#37474f" }

    WheelJoint {
        id: rearAxle
        objectName: "rearAxle"
        bodyA: chassis.body
        bodyB: rearWheel.body
        localAnchorA: Qt.point(22, 52)
        localAnchorB: Qt.point(22, 22)
        // The suspension works up and down the screen.
        localAxisA: Qt.point(0, -1)
        frequencyHz: 4
        dampingRatio: 0.7
        enableMotor: true
        maxMotorTorque: 20000000
        motorSpeed: 0
    }
    WheelJoint {
        bodyA: chassis.body
        bodyB: frontWheel.body
        localAnchorA: Qt.point(118, 52)
        localAnchorB: Qt.point(22, 22)
        localAxisA: Qt.point(0, -1)
        frequencyHz: 4
        dampingRatio: 0.7
    }

    onSceneKeyPressed: {
        if (event.key === Qt.Key_Right)
            rearAxle.motorSpeed = 720
        else if (event.key === Qt.Key_Left)
            rearAxle.motorSpeed = -720
    }
    onSceneKeyReleased: {
        if (!event.isAutoRepeat && (event.key === Qt.Key_Right || event.key === Qt.Key_Left))
            rearAxle.motorSpeed = 0
    }

    Component.onCompleted: rearAxle.motorSpeed = 360
}

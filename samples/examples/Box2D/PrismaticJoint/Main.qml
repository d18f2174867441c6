import QtQuick 2.15
import Nimbo 2.0
import "../common"

// A lift that slides up and down its shaft between two limits, carrying
// what lies on it; the motor turns round at each end.
ExampleWindow {
    id: root
    title: "Prismatic Joint"
    hint: "The lift's motor turns round at each limit"

    Wall { id: shaft; x: 380; y: 100; width: 40; height: 20; color: "#90a4ae" }
    Crate { id: lift; x: 300; y: 450; width: 200; height: 20; color: "#aed581" }
    PrismaticJoint {
        id: liftJoint
        bodyA: shaft.body
        bodyB: lift.body
        // Slides along the screen's y axis.
        localAxisA: Qt.point(0, 1)
        enableLimit: true
        lowerTranslation: -300
        upperTranslation: 0
        enableMotor: true
        maxMotorForce: 10000000
        motorSpeed: 50
    }

    Crate { x: 340; y: 400; width: 40; height: 40 }
    Crate { x: 420; y: 400; width: 40; height: 40 }
    Ball { x: 380; y: 350; width: 36 }

    Timer {
        interval: 100
        running: true
        repeat: true
        onTriggered: {
            var translation = liftJoint.getJointTranslation()
            if (translation <= liftJoint.lowerTranslation + 2 && liftJoint.motorSpeed > 0)
                liftJoint.motorSpeed = -liftJoint.motorSpeed
            else if (translation >= liftJoint.upperTranslation - 2 && liftJoint.motorSpeed < 0)
                liftJoint.motorSpeed = -liftJoint.motorSpeed
        }
    }
}

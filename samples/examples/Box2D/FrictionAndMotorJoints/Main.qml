import QtQuick 2.15
import Nimbo 2.0
import "../common"

// Seen from above, without gravity: pucks held back by friction joints to
// the floor, and a pusher driven round a circle by a motor joint.
ExampleWindow {
    id: root
    title: "Friction and Motor Joints"
    hint: "The orange pusher follows its motor joint; pucks keep still by friction"

    world.gravity: Qt.point(0, 0)

    Wall { id: floor; x: 390; y: 290; width: 20; height: 20; color: "transparent" }

    Crate { id: pusher; x: 510; y: 280; width: 60; height: 40 }
    MotorJoint {
        id: motor
        bodyA: floor.body
        bodyB: pusher.body
        maxForce: 3000000
        maxTorque: 100000000
        correctionFactor: 0.3
    }

    // Each puck brings its own joint, so it is held however late the
    // launcher's asynchronous loading creates it.
    Repeater {
        id: pucks
        model: 8
        Ball {
            id: puck
            x: 400 + 160 * Math.cos(index * Math.PI / 4) - 15
            y: 300 + 160 * Math.sin(index * Math.PI / 4) - 15
            width: 30
            color: "#aed581"
            FrictionJoint { bodyA: floor.body; bodyB: puck.body; maxForce: 2000; maxTorque: 2000 }
        }
    }

    // Radians round the circle; one radian per second of simulated time.
    property real phase: 0
    Connections {
        target: root.world
        function onStepped() {
            root.phase += root.world.timeStep
            motor.linearOffset = Qt.point(140 * Math.cos(root.phase), 140 * Math.sin(root.phase))
            motor.angularOffset = root.phase * 180 / Math.PI
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0
import "../common"

// Three weights hung from the ceiling: on a rigid distance joint, on a
// springy one, and on a rope that only stops them going further.
ExampleWindow {
    id: root
    title: "Distance and Rope Joints"
    hint: "Rigid, spring and rope; click to push the weights"

    Wall { id: ceiling; x: 100; y: 60; width: 600; height: 20; color: "#90a4ae" }

    Ball { id: rigid; x: 100; y: 250; color: "#aed581" }
    DistanceJoint { bodyA: ceiling.body; bodyB: rigid.body; localAnchorA: Qt.point(100, 20) }

    Ball { id: spring; x: 380; y: 250; color: "#ffb74d" }
    DistanceJoint {
        bodyA: ceiling.body
        bodyB: spring.body
        localAnchorA: Qt.point(300, 20)
        frequencyHz: 1.5
        dampingRatio: 0.1
    }

    Ball { id: weight; x: 600; y: 120; color: "#f06292" }
    RopeJoint { bodyA: ceiling.body; bodyB: weight.body; localAnchorA: Qt.point(520, 20); maxLength: 260 }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            var bodies = [rigid.body, spring.body, weight.body]
            for (var i = 0; i < bodies.length; ++i)
                bodies[i].applyLinearImpulse(Qt.point(30000, -20000), bodies[i].getWorldCenter())
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0
import "../common"

// Two loads on one rope over two pulleys: the heavier side goes down.
ExampleWindow {
    id: root
    title: "Pulley Joint"
    hint: "Click a load to add weight to it"

    Rectangle { x: 245; y: 90; width: 30; height: 30; radius: 15; color: "#90a4ae" }
    Rectangle { x: 525; y: 90; width: 30; height: 30; radius: 15; color: "#90a4ae" }

    Crate { id: left; x: 230; y: 300; width: 60; height: 60 }
    Crate { id: right; x: 510; y: 300; width: 60; height: 60; color: "#aed581" }
    PulleyJoint {
        id: pulley
        bodyA: left.body
        bodyB: right.body
        groundAnchorA: Qt.point(260, 105)
        groundAnchorB: Qt.point(540, 105)
        localAnchorA: Qt.point(30, 0)
        localAnchorB: Qt.point(30, 0)
    }

    // The rope, drawn from the ground anchors to the loads.
    Rectangle {
        x: 259; y: 105; width: 2
        height: Math.max(0, left.y - 105)
        color: "#eceff1"
    }
    Rectangle {
        x: 539; y: 105; width: 2
        height: Math.max(0, right.y - 105)
        color: "#eceff1"
    }

    Crate { x: 250; y: 240; width: 20; height: 20; color: "#f06292" }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            var load = mouse.x < width / 2 ? left : right
            load.fixture.density = load.fixture.density * 1.5
            load.body.resetMassData()
        }
    }
}

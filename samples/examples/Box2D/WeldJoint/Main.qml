import QtQuick 2.15
import Nimbo 2.0
import "../common"

// A bridge of planks welded end to end between two pillars; the welds are
// a little soft, so it sags under the load.
ExampleWindow {
    id: root
    title: "Weld Joint"
    hint: "Click to drop a crate on the bridge"

    Wall { id: leftPillar; x: 80; y: 300; width: 40; height: 280 }
    Wall { id: rightPillar; x: 680; y: 300; width: 40; height: 280 }

    Repeater {
        id: planks
        model: 14
        Crate { x: 120 + index * 40; y: 300; width: 40; height: 12; color: "#a1887f" }
    }

    Component {
        id: weldComponent
        WeldJoint { frequencyHz: 8; dampingRatio: 0.5 }
    }

    Component {
        id: crateComponent
        Crate {}
    }

    function weld(bodyA, bodyB, anchorA, anchorB) {
        weldComponent.createObject(root.world, { bodyA: bodyA, bodyB: bodyB,
                                                 localAnchorA: anchorA, localAnchorB: anchorB })
    }

    Component.onCompleted: {
        weld(leftPillar.body, planks.itemAt(0).body, Qt.point(40, 6), Qt.point(0, 6))
        for (var i = 1; i < planks.count; ++i)
            weld(planks.itemAt(i - 1).body, planks.itemAt(i).body, Qt.point(40, 6), Qt.point(0, 6))
        weld(planks.itemAt(planks.count - 1).body, rightPillar.body, Qt.point(40, 6), Qt.point(0, 6))
        crateComponent.createObject(root.world, { x: 380, y: 200 })
    }

    MouseArea {
        anchors.fill: parent
        onClicked: crateComponent.createObject(root.world, { x: mouse.x - 20, y: Math.min(mouse.y, 250) })
    }
}

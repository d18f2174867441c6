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

    // The launcher creates a sample asynchronously, and the repeater's planks
    // then arrive one by one after the window is complete: each pair is
    // welded as soon as both of its ends exist, by whichever came second.
    Repeater {
        id: planks
        model: 14
        Crate { x: 120 + index * 40; y: 300; width: 40; height: 12; color: "#a1887f" }
        onItemAdded: {
            var before = index === 0 ? leftPillar : planks.itemAt(index - 1)
            var after = index === count - 1 ? rightPillar : planks.itemAt(index + 1)
            if (before)
                root.weld(before.body, item.body)
            if (after)
                root.weld(item.body, after.body)
        }
    }

    Component {
        id: weldComponent
        WeldJoint { frequencyHz: 8; dampingRatio: 0.5 }
    }

    Component {
        id: crateComponent
        Crate {}
    }

    // Joins the right end of bodyA's item to the left end of bodyB's, at the
    // planks' middle height.
    function weld(bodyA, bodyB) {
        weldComponent.createObject(root.world, { bodyA: bodyA, bodyB: bodyB,
                                                 localAnchorA: Qt.point(40, 6), localAnchorB: Qt.point(0, 6) })
    }

    Component.onCompleted: crateComponent.createObject(root.world, { x: 380, y: 200 })

    MouseArea {
        anchors.fill: parent
        onClicked: crateComponent.createObject(root.world, { x: mouse.x - 20, y: Math.min(mouse.y, 250) })
    }
}

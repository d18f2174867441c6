import QtQuick 2.15
import Nimbo 2.0
import "../common"

// Drag the crates and balls with the mouse: pressing on a body makes a
// mouse joint that pulls it towards the pointer until release.
ExampleWindow {
    id: root
    title: "Mouse Joint"
    hint: "Drag any crate or ball"

    property var dragJoint: null

    Repeater {
        model: 6
        Crate { x: 120 + index * 90; y: 300 - (index % 2) * 60 }
    }
    Repeater {
        model: 5
        Ball { x: 150 + index * 100; y: 150; width: 34 }
    }

    Component {
        id: mouseJointComponent
        MouseJoint { maxForce: 20000000; frequencyHz: 5; dampingRatio: 0.7 }
    }

    MouseArea {
        anchors.fill: parent

        // Where the pointer is in the world, whatever the scene's scale.
        function worldPoint(mouse) {
            return mapToItem(root.world, mouse.x, mouse.y)
        }

        onPressed: {
            var point = worldPoint(mouse)
            var body = root.world.bodyAt(point)
            if (!body || body.bodyType !== Body.Dynamic)
                return
            root.dragJoint = mouseJointComponent.createObject(root.world, { target: point, bodyB: body })
        }
        onPositionChanged: {
            if (root.dragJoint)
                root.dragJoint.target = worldPoint(mouse)
        }
        onReleased: {
            if (root.dragJoint)
                root.dragJoint.destroy()
            root.dragJoint = null
        }
    }
}

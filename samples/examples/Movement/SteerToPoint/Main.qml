import QtQuick 2.15
import Nimbo 2.0
import "../common"

// A vehicle steered to the point last clicked. The MoveToPointHelper inside
// it compares the vehicle's heading with the direction to the target and
// says how to steer, like a two-axis controller: outputXAxis turns it,
// outputYAxis drives it forwards or backwards. Two MovementAnimations turn
// those outputs into movement. With steering backwards on, a target behind
// the vehicle makes it reverse while it turns; with it off, the helper
// leaves the y axis as it was: a moving vehicle keeps going forwards and
// comes round in a loop, a standing one turns on the spot first.
MovementWindow {
    id: root

    property bool reached: false
    readonly property real speed: 170 // pixels per second
    readonly property real turnRate: 140 // degrees per second

    function formatAxis(value) {
        return value > 0 ? "+1" : value < 0 ? "-1" : "0"
    }

    title: "Steer to Point"
    hint: "Click where the vehicle should go"

    // Clicks anywhere on the ground set the target.
    MouseArea {
        objectName: "ground"
        anchors.fill: parent
        onClicked: {
            steering.targetPoint = Qt.point(mouse.x, mouse.y)
            root.reached = false
            marker.visible = true
        }
    }

    Rectangle {
        id: marker
        objectName: "marker"
        visible: false
        x: steering.targetPoint.x - width / 2
        y: steering.targetPoint.y - height / 2
        width: 28
        height: 28
        radius: 14
        color: "transparent"
        border.width: 3
        border.color: root.reached ? "#81c784" : "#ffb74d"
    }

    // Its position is its centre, and it turns round it.
    Item {
        id: vehicle
        objectName: "vehicle"

        x: 220
        y: 380
        rotation: -30
        scale: 1.3

        Rectangle {
            x: -32
            y: -18
            width: 64
            height: 36
            radius: 8
            color: "#4fc3f7"
            border.color: "#e1f5fe"
            border.width: 2
            // The windscreen shows where the front is.
            Rectangle {
                x: 38
                y: 6
                width: 14
                height: 24
                radius: 3
                color: "#01579b"
            }
        }

        MoveToPointHelper {
            id: steering
            objectName: "steering"
            allowSteerBackward: backwardSwitch.checked
            distanceToTargetThreshold: 14
            onTargetReached: root.reached = true
        }
    }

    // At the target it stops turning too.
    MovementAnimation {
        target: vehicle
        property: "rotation"
        running: true
        velocity: root.reached ? 0 : steering.outputXAxis * root.turnRate
    }

    MovementAnimation {
        target: vehicle
        property: "pos"
        running: true
        velocity: {
            var radians = vehicle.rotation * Math.PI / 180
            var speed = steering.outputYAxis * root.speed
            return Qt.point(Math.cos(radians) * speed, Math.sin(radians) * speed)
        }
    }

    Readout {
        x: 20
        y: 50
        rows: [
            ["outputXAxis", root.formatAxis(steering.outputXAxis)],
            ["outputYAxis", root.formatAxis(steering.outputYAxis)],
            ["distanceToTarget", Math.round(steering.distanceToTarget) + " px"],
            ["rotation difference", Math.round(steering.absoluteRotationDifference) + "°"],
            ["target", !marker.visible ? "none yet" : root.reached ? "reached" : "on the way"]
        ]
    }

    ExampleButton {
        id: backwardSwitch
        objectName: "backwardSwitch"
        x: root.scene.width - width - 20
        y: 50
        checkable: true
        checked: true
        text: "Steer backwards: " + (checked ? "on" : "off")
    }
}

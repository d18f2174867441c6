import QtQuick 2.15
import Nimbo 2.0
import ".."

// A fruit thrown up into the air, or a bomb; its variation says which. A
// slice splits it into two halves that drift apart and fade while they fall.
// Pooled, since every volley reuses the fruit of the ones before.
EntityBase {
    id: fruit

    readonly property var sizes: ({ "apple": 56, "orange": 52, "melon": 76, "bomb": 50 })
    property bool sliced: false
    property real sliceAngle: 0 // degrees, the direction of the cut
    property real slicedFor: 0  // seconds since the cut
    // The picture turns about its centre; the body keeps still, since it
    // would turn about the entity's corner.
    property real spin: 0       // degrees
    property real spinSpeed: 0  // degrees per second
    property alias collider: collider

    function slice(angle) {
        sliced = true
        sliceAngle = angle
        slicedFor = 0
    }

    entityType: "fruit"
    variationType: "apple"
    poolingEnabled: true
    width: sizes[variationType]
    height: width

    FruitPicture {
        anchors.fill: parent
        kind: fruit.variationType
        visible: !fruit.sliced
        rotation: fruit.spin
    }

    Item {
        // The two halves, each the fruit cut along the slice.
        visible: fruit.sliced
        anchors.fill: parent
        rotation: fruit.sliceAngle
        opacity: 1 - Math.min(1, fruit.slicedFor / 0.8)
        Repeater {
            model: 2
            Item {
                x: 0; y: index === 0 ? -fruit.slicedFor * 60 : fruit.height / 2 + fruit.slicedFor * 60
                width: fruit.width; height: fruit.height / 2
                clip: true
                FruitPicture {
                    y: index === 0 ? 0 : -fruit.height / 2
                    width: fruit.width; height: fruit.height
                    kind: fruit.variationType
                }
                Rectangle {
                    // The cut face.
                    y: index === 0 ? parent.height - 4 : 0
                    width: parent.width; height: 4
                    color: fruit.variationType === "melon" ? "#ef5350" : "#fff59d"
                }
            }
        }
    }

    CircleCollider {
        id: collider
        radius: fruit.width / 2
        density: 0.002
        sensor: true
        fixedRotation: true
    }
}

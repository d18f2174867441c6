import QtQuick 2.15
import Nimbo 2.0
import "../common"

// A laser sweeps round; a ray cast finds the nearest thing it hits, and the
// beam stops there with a mark showing the surface normal.
ExampleWindow {
    id: root
    title: "Ray Cast"
    hint: "The beam stops at the nearest hit"

    world.gravity: Qt.point(0, 0)

    property point origin: Qt.point(400, 300)
    property real angle: 0
    property real reach: 500
    property point hitPoint: origin
    property point hitNormal: Qt.point(0, 0)
    property bool hit: false

    Wall { x: 150; y: 120; width: 120; height: 40; rotation: 20 }
    Wall { x: 560; y: 150; width: 60; height: 160 }
    Wall { x: 250; y: 420; width: 220; height: 30; rotation: -10 }
    Crate { x: 520; y: 420 }
    Ball { x: 200; y: 300; width: 60 }

    RayCast {
        id: ray
        onFixtureReported: {
            // Clipping the ray at each hit leaves the nearest one last.
            maxFraction = fraction
            root.hit = true
            root.hitPoint = point
            root.hitNormal = normal
        }
    }

    function cast() {
        var end = Qt.point(origin.x + reach * Math.cos(angle), origin.y + reach * Math.sin(angle))
        hit = false
        hitPoint = end
        ray.maxFraction = 1
        world.rayCast(ray, origin, end)
    }

    Connections {
        target: root.world
        function onStepped() {
            root.angle += 0.01
            root.cast()
        }
    }

    Rectangle {
        x: root.origin.x
        y: root.origin.y - 1
        width: Math.sqrt(Math.pow(root.hitPoint.x - root.origin.x, 2) + Math.pow(root.hitPoint.y - root.origin.y, 2))
        height: 2
        color: "#ff5252"
        transformOrigin: Item.Left
        rotation: root.angle * 180 / Math.PI
    }
    Rectangle {
        visible: root.hit
        x: root.hitPoint.x - 5; y: root.hitPoint.y - 5
        width: 10; height: 10; radius: 5
        color: "#ffeb3b"
    }
    // The normal is pixelsPerMeter long.
    Rectangle {
        visible: root.hit
        x: root.hitPoint.x
        y: root.hitPoint.y - 1
        width: 32; height: 2
        color: "#ffeb3b"
        transformOrigin: Item.Left
        rotation: Math.atan2(root.hitNormal.y, root.hitNormal.x) * 180 / Math.PI
    }
    Rectangle {
        x: root.origin.x - 8; y: root.origin.y - 8
        width: 16; height: 16; radius: 8
        color: "#ff5252"
    }
}

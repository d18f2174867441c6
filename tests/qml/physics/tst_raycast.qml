import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Ray casts steered from a QML handler.
TestCase {
    id: root
    name: "RayCast"

    Component {
        id: sceneComponent
        World {
            running: false
            property alias nearBox: nearBox
            property alias farBox: farBox
            // Two boxes 32 pixels wide, top edges at y = 0.
            Body { Box { id: nearBox; x: 100; width: 32; height: 32 } }
            Body { Box { id: farBox; x: 200; width: 32; height: 32 } }
        }
    }

    Component {
        id: rayComponent
        RayCast {
            property var hits: []
            property string steer: "none"
            onFixtureReported: {
                hits.push({ fixture: fixture, point: point, normal: normal, fraction: fraction })
                if (steer === "clip")
                    maxFraction = fraction
                else if (steer === "stop")
                    maxFraction = 0
            }
        }
    }

    function cast(world, steer, from, to) {
        var ray = createTemporaryObject(rayComponent, root, { steer: steer })
        world.rayCast(ray, from, to)
        return ray.hits
    }

    function test_bothHitsReported() {
        var world = createTemporaryObject(sceneComponent, root)
        var hits = cast(world, "none", Qt.point(0, 16), Qt.point(300, 16))
        compare(hits.length, 2)
        var fractions = [hits[0].fraction, hits[1].fraction].sort()
        fuzzyCompare(fractions[0], 1 / 3, 1e-5)
        fuzzyCompare(fractions[1], 2 / 3, 1e-5)
    }

    function test_clippedRayReportsNearestLast() {
        var world = createTemporaryObject(sceneComponent, root)
        var hits = cast(world, "clip", Qt.point(0, 16), Qt.point(300, 16))
        verify(hits.length >= 1)
        var last = hits[hits.length - 1]
        verify(last.fixture === world.nearBox)
        fuzzyCompare(last.point.x, 100, 1e-3)
        fuzzyCompare(last.point.y, 16, 1e-3)
    }

    function test_zeroStopsTheCast() {
        var world = createTemporaryObject(sceneComponent, root)
        compare(cast(world, "stop", Qt.point(0, 16), Qt.point(300, 16)).length, 1)
    }

    // A normal is a direction in QML's frame, pixelsPerMeter long.
    function test_normalOfTopFace_data() {
        return [ { tag: "32 ppm", ppm: 32 }, { tag: "64 ppm", ppm: 64 } ]
    }

    function test_normalOfTopFace(data) {
        var world = createTemporaryObject(sceneComponent, root, { pixelsPerMeter: data.ppm })
        var hits = cast(world, "clip", Qt.point(116, -50), Qt.point(116, 50))
        verify(hits.length >= 1)
        var last = hits[hits.length - 1]
        fuzzyCompare(last.normal.x, 0, 1e-4)
        fuzzyCompare(last.normal.y, -data.ppm, 1e-3)
        fuzzyCompare(last.point.y, 0, 1e-3)
    }
}

import QtQuick 2.5
import QtQuick.Window 2.2
import QtTest 1.1
import Nimbo 2.0

// The camera following an item and moving freely, and a parallax layer.
TestCase {
    id: testCase
    name: "Camera"
    when: windowShown
    // Pointer events need a shown window.
    Window { id: window; visible: true; width: 480; height: 320 }

    Component {
        id: view
        Item {
            id: root
            property alias camera: camera
            property alias level: level
            property alias player: player
            width: 480; height: 320
            Item {
                id: level
                width: 2000; height: 1000
                Rectangle { id: player; x: 90; y: 40; width: 20; height: 20 }
            }
            CameraNimbo {
                id: camera
                gameWindowSize: Qt.size(480, 320)
                entityContainer: level
            }
        }
    }

    function make() { return createTemporaryObject(view, window.contentItem) }

    function test_followWithLimits_data() {
        return [
            { tag: "no limits", player: 90, left: undefined, right: undefined, zoom: 1, x: 140 },
            { tag: "left limit near the left edge", player: 90, left: 0, right: undefined, zoom: 1, x: 0 },
            { tag: "right limit near the right edge", player: 1900, left: 0, right: 2000, zoom: 1, x: -(2000 - 480) },
            { tag: "inside the limits", player: 990, left: 0, right: 2000, zoom: 1, x: -(1000 - 240) },
            { tag: "zoomed, centred on the item", player: 990, left: undefined, right: undefined, zoom: 2, x: -(1000 * 2 - 240) }
        ]
    }

    function test_followWithLimits(data) {
        var v = make()
        v.camera.limitLeft = data.left
        v.camera.limitRight = data.right
        v.camera.zoom = data.zoom
        v.player.x = data.player
        v.camera.focusedObject = v.player
        compare(v.level.x, data.x)
        compare(v.level.scale, data.zoom)
    }

    function test_zoomLimits() {
        var v = make()
        v.camera.limitLeft = 0
        v.camera.limitRight = 960
        for (var i = 0; i < 40; ++i)
            v.camera.applyZoom(1 / 1.05)
        fuzzyCompare(v.camera.zoom, 0.5, 1e-9, "the view never gets wider than the limits")
        for (var j = 0; j < 100; ++j)
            v.camera.applyZoom(1.05)
        compare(v.camera.zoom, v.camera.maxZoom)
        v.camera.zoom = 10
        compare(v.camera.zoom, v.camera.maxZoom)
        v.camera.applyZoom(1.001)
        compare(v.camera.zoom, v.camera.maxZoom, "tiny steps are ignored")
    }

    function test_flickDecaysToRest() {
        var v = make()
        v.camera.__velocity = Qt.point(10, 0)
        v.camera.__applyingVelocity = true
        v.camera.__decay()
        fuzzyCompare(v.camera.__velocity.x, 9, 1e-9)
        fuzzyCompare(v.camera.freePosition.x, 9, 1e-9)
        tryCompare(v.camera, "__velocity", Qt.point(0, 0), 3000)
        var rest = v.camera.freePosition.x
        verify(rest > 50 && rest < 100, "the flick carried the view on and stopped: " + rest)
        wait(60)
        compare(v.camera.freePosition.x, rest)
    }

    function test_dragMovesTheFreeCamera() {
        var v = make()
        mousePress(v.camera, 300, 100)
        mouseMove(v.camera, 250, 90, -1, Qt.LeftButton)
        mouseMove(v.camera, 200, 80, -1, Qt.LeftButton)
        compare(v.camera.freePosition, Qt.point(100, 20))
        compare(v.level.x, -100)
        mouseRelease(v.camera, 200, 80)
    }

    function test_centreFreeCameraOnAPoint() {
        var v = make()
        v.camera.freeOffset = Qt.point(80, 0)
        v.camera.centerFreeCameraOn(1000, 500)
        compare(v.camera.freePosition, Qt.point(1000 - 200, 500 - 160))
        compare(v.level.x, -(800) + 80)
    }

    Component {
        id: parallaxScene
        Item {
            property alias level: level
            property alias far: far
            Item {
                id: level
                ParallaxItem { id: far; ratio: Qt.point(0.5, 1) }
            }
        }
    }

    function test_parallaxItemMovesByItsRatio() {
        var scene = createTemporaryObject(parallaxScene, testCase)
        scene.level.x = -100
        compare(scene.far.x, 50, "half the level's movement, against it")
        scene.level.y = 30
        compare(scene.far.y, 0, "ratio 1 moves with the level")
    }
}

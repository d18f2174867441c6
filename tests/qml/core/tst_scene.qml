import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// TestCase itself is never visible, so the scenes live on a stage beside it.
Item {
    id: stage
    width: 400
    height: 400

    TestCase {
        id: root
        name: "Scene"
        when: windowShown

        Component {
            id: windowed
            GameWindowItem {
                id: gameWindow
                property alias scene: scene
                    width: 960
                height: 720
                    Scene { id: scene }
            }
        }

        Component {
            id: lone
            Scene {}
        }

        function fuzzy(actual, expected, what) {
            verify(Math.abs(actual - expected) < 1e-6, what + ": " + actual + " is not " + expected)
        }

        function test_scalingTable_data() {
            return [
                { tag: "letterbox", mode: "letterbox", w: 960, h: 720, sx: 2, sy: 2, x: 0, y: 40,
                  anchor: [0, -20, 480, 360] },
                { tag: "zoomToBiggerSide", mode: "zoomToBiggerSide", w: 960, h: 720, sx: 2.25, sy: 2.25,
                  x: -60, y: 0, anchor: [60 / 2.25, 0, 960 / 2.25, 320] },
                { tag: "zoomEven", mode: "zoomEven", w: 960, h: 720, sx: 2.25, sy: 2.25, x: -60, y: 0 },
                { tag: "zoomNonUniform", mode: "zoomNonUniform", w: 960, h: 720, sx: 2, sy: 2.25, x: 0, y: 0,
                  anchor: [0, 0, 480, 320] },
                { tag: "zoomStretch", mode: "zoomStretch", w: 960, h: 720, sx: 2, sy: 2.25, x: 0, y: 0 },
                { tag: "none", mode: "none", w: 960, h: 720, sx: 1, sy: 1, x: 240, y: 200,
                  anchor: [-240, -200, 960, 720] },
                { tag: "empty mode", mode: "", w: 960, h: 720, sx: 1, sy: 1, x: 240, y: 200 },
                { tag: "letterbox left top", mode: "letterbox", ax: "left", ay: "top", w: 960, h: 720,
                  sx: 2, sy: 2, x: 0, y: 0, anchor: [0, 0, 480, 360] },
                { tag: "letterbox right bottom", mode: "letterbox", ax: "right", ay: "bottom", w: 960, h: 720,
                  sx: 2, sy: 2, x: 0, y: 80, anchor: [0, -40, 480, 360] },
                { tag: "letterbox 1920 x 1080", mode: "letterbox", w: 1920, h: 1080, sx: 3.375, sy: 3.375,
                  x: 150, y: 0, anchor: [-150 / 3.375, 0, 1920 / 3.375, 320] },
                { tag: "design size", mode: "letterbox", w: 480, h: 320, sx: 1, sy: 1, x: 0, y: 0,
                  anchor: [0, 0, 480, 320] },
            ]
        }

        function test_scalingTable(data) {
            var window = createTemporaryObject(windowed, stage, { width: data.w, height: data.h,
                                                                 scaleMode: data.mode })
            var scene = window.scene
            if (data.ax) {
                scene.sceneAlignmentX = data.ax
                scene.sceneAlignmentY = data.ay
            }
            compare(scene.width, 480)
            compare(scene.height, 320)
            fuzzy(scene.xScaleForScene, data.sx, "x scale")
            fuzzy(scene.yScaleForScene, data.sy, "y scale")
            fuzzy(scene.contentScale, data.sx, "content scale")
            fuzzy(scene.x, data.x, "x")
            fuzzy(scene.y, data.y, "y")
            if (data.anchor) {
                var a = scene.gameWindowAnchorItem
                fuzzy(a.x, data.anchor[0], "anchor x")
                fuzzy(a.y, data.anchor[1], "anchor y")
                fuzzy(a.width, data.anchor[2], "anchor width")
                fuzzy(a.height, data.anchor[3], "anchor height")
                // The anchor item covers the window exactly, seen from the window.
                var topLeft = a.mapToItem(window, 0, 0)
                var bottomRight = a.mapToItem(window, a.width, a.height)
                fuzzy(topLeft.x, 0, "window left")
                fuzzy(topLeft.y, 0, "window top")
                fuzzy(bottomRight.x, data.w, "window right")
                fuzzy(bottomRight.y, data.h, "window bottom")
            }
            fuzzy(scene.toGameWindowPixel(10), 10 * data.sx, "to window pixel")
            fuzzy(scene.fromGameWindowPixel(10 * data.sx), 10, "from window pixel")
        }

        function test_followsWindowResizeAndModeChange() {
            var window = createTemporaryObject(windowed, stage)
            var scene = window.scene
            fuzzy(scene.xScaleForScene, 2, "start")
            window.width = 1440
            fuzzy(scene.xScaleForScene, 2.25, "after resize")
            fuzzy(scene.x, (1440 - 1080) / 2, "x after resize")
            window.scaleMode = "zoomNonUniform"
            fuzzy(scene.xScaleForScene, 3, "after mode change")
            fuzzy(scene.yScaleForScene, 2.25, "after mode change")
        }

        function test_unknownModeAndAlignment() {
            var window = createTemporaryObject(windowed, stage, { scaleMode: "stretchy" })
            compare(window.scene.xScaleForScene, undefined)
            window.scaleMode = "letterbox"
            window.scene.sceneAlignmentY = "middle"
            fuzzy(window.scene.y, 0, "undefined alignment")
        }

        function test_portraitWindowSwapsSize() {
            var window = createTemporaryObject(windowed, stage, { width: 640, height: 960 })
            verify(!window.landscape)
            compare(window.scene.width, 320)
            compare(window.scene.height, 480)
            fuzzy(window.scene.xScaleForScene, 2, "portrait letterbox")
            fuzzy(window.scene.y, 0, "portrait y")
        }

        function test_withoutWindow() {
            var scene = createTemporaryObject(lone, stage)
            compare(scene.sceneGameWindow, null)
            compare(scene.scaleMode, "")
            compare(scene.xScaleForScene, 1)
            compare(scene.yScaleForScene, 1)
            compare(scene.x, 0)
            compare(scene.y, 0)
            compare(scene.gameWindowAnchorItem.width, 480)
            compare(scene.gameWindowAnchorItem.height, 320)
        }

        function test_opacityZeroHidesAndDisables() {
            var scene = createTemporaryObject(lone, stage)
            verify(scene.visible && scene.enabled)
            scene.opacity = 0
            verify(!scene.visible)
            verify(!scene.enabled)
            scene.opacity = 0.5
            verify(scene.visible && scene.enabled)
        }

        function test_unitsUndoTheSceneScale() {
            var window = createTemporaryObject(windowed, stage)
            // Scaled by 2, a dp in the scene is half a dp of the window.
            fuzzy(window.scene.dp(10) * 2, window.dp(10), "dp")
            fuzzy(window.scene.sp(10) * 2, window.sp(10), "sp")
            compare(window.scene.dp(-1), 0)
        }
    }
}

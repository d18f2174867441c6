import QtQuick 2.5

// A game's content at a fixed logical size, scaled and aligned into the game
// window ("content scaling"). Only the active scene has the focus.
Item {
    id: root

    property bool backButtonAutoAccept: true
    property bool backButtonSimulationEnabled: system.desktopPlatform
    property int gridSize: 16
    property string sceneAlignmentX: "center"
    property string sceneAlignmentY: "center"
    property var sceneGameWindow: typeof gameWindow !== "undefined" ? gameWindow : null
    property string scaleMode: sceneGameWindow ? sceneGameWindow.scaleMode : ""
    // A game window's scenes fill its item, which leaves out a menu bar the window draws itself.
    readonly property var _windowArea: sceneGameWindow && sceneGameWindow.gameWindow
                                       ? sceneGameWindow.gameWindow : sceneGameWindow
    readonly property var xScaleForScene: _scale.x
    readonly property var yScaleForScene: _scale.y
    readonly property var contentScale: xScaleForScene
    readonly property alias gameWindowAnchorItem: anchorItem
    property alias uiScale: densityHelper.uiScale
    property alias spScale: densityHelper.spScale
    property alias dpScale: densityHelper.dpScale

    readonly property var _scale: _scaleFactors()

    signal backButtonPressed

    function dp(value) { return densityHelper.dp(value) }
    function sp(value) { return densityHelper.sp(value) }
    function pixelToInches(pixel) { return densityHelper.pixelToInches(pixel) }
    function physicalPixels(pixel) { return densityHelper.physicalPixels(pixel) }
    function fromGameWindowPixel(pixel) { return pixel / xScaleForScene }
    function toGameWindowPixel(pixel) { return pixel * xScaleForScene }

    function _scaleFactors() {
        if (!sceneGameWindow)
            return { x: 1, y: 1 }
        var wx = _windowArea.width / width
        var wy = _windowArea.height / height
        switch (scaleMode) {
        case "letterbox":
            return { x: Math.min(wx, wy), y: Math.min(wx, wy) }
        case "zoomEven":
        case "zoomToBiggerSide":
            return { x: Math.max(wx, wy), y: Math.max(wx, wy) }
        case "zoomStretch":
        case "zoomNonUniform":
            return { x: wx, y: wy }
        case "none":
        case "":
            return { x: 1, y: 1 }
        }
        console.debug("ERROR: unknown scaleMode:", scaleMode)
        return { x: undefined, y: undefined }
    }

    // The free space of the window along one axis, shared out by the alignment.
    function _offset(alignment, start, end, windowSize, sceneSize, scale, axis) {
        var free = windowSize - sceneSize * scale
        if (alignment === start)
            return 0
        if (alignment === "center")
            return free / 2
        if (alignment === end)
            return free
        console.debug("ASSERT: undefined sceneAlignment" + axis + ":", alignment)
        return 0
    }

    function _isLandscapeWindow() {
        return !sceneGameWindow || sceneGameWindow.landscape === undefined || sceneGameWindow.landscape
    }

    width: _isLandscapeWindow() ? defaultSceneWidth : defaultSceneHeight
    height: _isLandscapeWindow() ? defaultSceneHeight : defaultSceneWidth
    x: sceneGameWindow ? _offset(sceneAlignmentX, "left", "right", _windowArea.width, width,
                                 xScaleForScene, "X") : 0
    y: sceneGameWindow ? _offset(sceneAlignmentY, "top", "bottom", _windowArea.height, height,
                                 yScaleForScene, "Y") : 0
    visible: opacity !== 0
    enabled: visible

    transform: Scale {
        origin.x: 0
        origin.y: 0
        xScale: typeof root.xScaleForScene === "number" ? root.xScaleForScene : 1
        yScale: typeof root.yScaleForScene === "number" ? root.yScaleForScene : 1
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Backspace && backButtonSimulationEnabled) {
            event.accepted = true
            backButtonPressed()
        } else if (event.key === Qt.Key_Back && backButtonAutoAccept) {
            console.debug("Scene: now setting accepted property of the Qt.Key_Back key event to true, to prevent app shutdown on Android; you can disable this default behavior by setting backButtonAutoAccept to false")
            event.accepted = true
            backButtonPressed()
        }
    }

    DensityHelper {
        id: densityHelper

        uiScale2: 1 / root.xScaleForScene
    }

    // The whole window in scene coordinates, letterbox borders included.
    Item {
        id: anchorItem

        x: root.sceneGameWindow ? -(root.x / root.xScaleForScene) : 0
        y: root.sceneGameWindow ? -(root.y / root.yScaleForScene) : 0
        width: root.sceneGameWindow
               ? root.width + (root._windowArea.width - root.width * root.xScaleForScene) / root.xScaleForScene
               : root.width
        height: root.sceneGameWindow
                ? root.height + (root._windowArea.height - root.height * root.yScaleForScene) / root.yScaleForScene
                : root.height
    }
}

import QtQuick 2.5

// The part of the game window that is no window: global keys, resolution
// switching, pause and resume, settings, units and the frame counter. A game
// that must not open a window of its own uses this item as its root.
Item {
    id: root

    property string scaleMode: "letterbox"
    property var activeScene
    property bool activeSceneFocusForcingEnabled: true
    property bool backButtonAutoAcceptGlobally: false
    property bool resolutionChangingWithKeysEnabled: system.desktopPlatform
    property bool shutdownAppWithEscapeKeyEnabled: !system.publishBuild && system.desktopPlatform
    property var targetForResolutionChanges
    property bool fullscreen: !system.desktopPlatform
    property bool maximized: false
    property bool displayFpsEnabled: false
    property color displayFpsColor: "#ffffff"
    readonly property var resolutionMenuItems: [
        "960 x 640 (iPhone 4/4S)",
        "480 x 320 (iPhone 3GS)",
        "1136 x 640 (iPhone 5/5S)",
        "1334 x 750 (iPhone 6/6S)",
        "1280 x 720 (HTC One Mini, Galaxy S3)",
        "1920 x 1080 (Nexus 5, Galaxy S5)",
        "1024 x 768 (iPad 1, iPad 2)",
        "1280 x 800 (Nexus 7, Galaxy Tab 4)"
    ]
    property bool wasPausedBefore: false
    property Settings settings: Settings {}
    // Stands in for the framework's helper object.
    property QtObject utils: QtObject {}

    readonly property alias tablet: densityHelper.tablet
    readonly property alias portrait: densityHelper.portrait
    readonly property alias landscape: densityHelper.landscape
    readonly property alias widthInInches: densityHelper.widthInInches
    readonly property alias heightInInches: densityHelper.heightInInches
    readonly property alias diameterInInches: densityHelper.diameterInInches
    property alias uiScale: densityHelper.uiScale
    property alias spScale: densityHelper.spScale
    property alias dpScale: densityHelper.dpScale

    signal backButtonPressedGlobally(var event)
    signal keyPressedGlobally(var event)
    signal applicationPaused
    signal applicationResumed

    function dp(value) { return densityHelper.dp(value) }
    function sp(value) { return densityHelper.sp(value) }
    function px(value) { return densityHelper.px(value) }
    function pixelToInches(pixel) { return densityHelper.pixelToInches(pixel) }
    function physicalPixels(pixel) { return densityHelper.physicalPixels(pixel) }

    // "1334 x 750 (iPhone 6/6S)" gives { longer: 1334, shorter: 750 }.
    function _sidesOf(menuItem) {
        var parts = String(menuItem.text).split(" x ")
        return { longer: parseInt(parts[0]), shorter: parseInt(String(parts[1]).split(" ")[0]) }
    }

    function _resolutionTarget() {
        return targetForResolutionChanges ? targetForResolutionChanges : root
    }

    function menuItemIsChecked(menuItem) {
        var sides = _sidesOf(menuItem)
        var target = _resolutionTarget()
        // Both sides read up front, so a binding on this follows either.
        var w = target.width
        var h = target.height
        return (w === sides.longer && h === sides.shorter) || (w === sides.shorter && h === sides.longer)
    }

    function menuItemTriggered(menuItem) {
        var sides = _sidesOf(menuItem)
        maximized = false
        updateDeclarativeViewWindowSize(sides.longer, sides.shorter)
    }

    function updateDeclarativeViewWindowSize(biggerSide, smallerSide) {
        var landscapeNow = width > height
        var newWidth = landscapeNow ? biggerSide : smallerSide
        var newHeight = landscapeNow ? smallerSide : biggerSide
        console.debug("GameWindow: changing resolution to", newWidth, "x", newHeight)
        if (fullscreen)
            fullscreen = false
        var target = _resolutionTarget()
        target.width = newWidth
        target.height = newHeight
    }

    function _handleGlobalKey(event) {
        if (event.key === Qt.Key_Escape && shutdownAppWithEscapeKeyEnabled) {
            console.debug("GameWindow: Escape pressed, quit application")
            event.accepted = true
            Qt.quit()
        } else if (event.key === Qt.Key_Back) {
            backButtonPressedGlobally(event)
            if (backButtonAutoAcceptGlobally)
                event.accepted = true
        }
        keyPressedGlobally(event)
    }

    function _handleApplicationState(state) {
        if (state === Qt.ApplicationActive) {
            if (wasPausedBefore) {
                wasPausedBefore = false
                applicationResumed()
            }
        } else if ((state === Qt.ApplicationInactive && system.desktopPlatform)
                   || (state === Qt.ApplicationSuspended && !system.desktopPlatform)) {
            wasPausedBefore = true
            applicationPaused()
        }
    }

    width: targetForResolutionChanges ? targetForResolutionChanges.width : 0
    height: targetForResolutionChanges ? targetForResolutionChanges.height : 0

    onActiveSceneChanged: {
        if (activeScene && activeSceneFocusForcingEnabled)
            activeScene.forceActiveFocus()
    }

    Connections {
        target: globalKeyForwarder
        function onPressed(event) { root._handleGlobalKey(event) }
    }

    Connections {
        target: Qt.application
        function onStateChanged() { root._handleApplicationState(Qt.application.state) }
    }

    DensityHelper {
        id: densityHelper
    }

    FPSDisplay {
        enabled: root.displayFpsEnabled
        color: root.displayFpsColor
    }
}

import QtQuick 2.5

// Density-independent units: 160 dots per inch count as 1.
Item {
    id: root

    readonly property bool tablet: diameterInInches >= 5
    readonly property bool landscape: width > height
    readonly property bool portrait: !landscape
    property real uiScale: 1
    property real spScale: 1
    property real dpScale: 1
    // A scene sets this to undo its own content scaling.
    property real uiScale2: 1
    readonly property real densityScaleFactor: screenDpi / 160 * uiScale * devicePixelRatioInverse
    readonly property real widthInInches: pixelToInches(width)
    readonly property real heightInInches: pixelToInches(height)
    readonly property real diameterInInches: Math.sqrt(widthInInches * widthInInches
                                                       + heightInInches * heightInInches)

    function dp(value) {
        return value <= 0 ? 0 : value * densityScaleFactor * dpScale * uiScale2
    }

    // For font pixel sizes.
    function sp(value) {
        return value <= 0 ? 0 : value * densityScaleFactor * spScale * uiScale2
    }

    function px(value) {
        return value / devicePixelRatio
    }

    function pixelToInches(pixel) {
        return pixel / screenDpi / uiScale2 / devicePixelRatio / uiScale
    }

    function physicalPixels(pixel) {
        return pixel * devicePixelRatio * uiScale2 * uiScale
    }

    anchors.fill: parent
}

pragma Singleton
import QtQuick 2.5

// The look of the app controls, shared by every app of a process. Apps change
// it at will; reset() restores the defaults, so that an app started after
// another one does not inherit its colours.
QtObject {
    id: root

    property color tintColor
    property color backgroundColor
    property color textColor
    property color secondaryTextColor
    property color dividerColor
    property real fontPixelSize

    function reset() {
        tintColor = "#01a3d4"
        backgroundColor = "#ffffff"
        textColor = "#171717"
        secondaryTextColor = "#757575"
        dividerColor = "#dddddd"
        fontPixelSize = 16
    }

    Component.onCompleted: reset()
}

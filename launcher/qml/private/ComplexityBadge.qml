import QtQuick 2.5
import ".."

// How demanding a game demo is ("Simple", "Medium" or "Advanced"), as a small
// label; nothing at all for entries without one.
Rectangle {
    id: root

    property var launcher
    property string complexity
    property real fontPixelSize: root.launcher.sp(18)

    objectName: "complexityBadge"
    visible: complexity !== ""
    width: visible ? label.implicitWidth + root.launcher.dp(20) : 0
    height: visible ? label.implicitHeight + root.launcher.dp(8) : 0
    radius: height / 2
    color: Palette.complexity[complexity] || Palette.panel

    Text {
        id: label
        anchors.centerIn: parent
        text: root.complexity
        color: Palette.text
        font.pixelSize: root.fontPixelSize
        font.bold: true
        font.family: root.launcher.fontFamily
    }
}

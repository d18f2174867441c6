import QtQuick 2.5
import "private"

// A labelled page button; it waits hidden above its place until the page
// reveals it (ButtonRow.show()). Where the page is too narrow for labels the
// row makes it compact: the icon alone, its action in the tooltip.
Rectangle {
    id: root

    property var launcher
    property string text
    property url icon: "../assets/nimbo-logo.png"
    // What a click does, in a few words ("Launch this demo").
    property string toolTip
    property bool compact: false
    readonly property real labelledWidth: label.implicitWidth + root.launcher.dp(30)

    signal clicked()

    height: root.launcher.dp(110)
    width: compact ? root.launcher.dp(80) : labelledWidth
    color: mouseArea.containsMouse ? Palette.accent : Palette.panel
    y: -height
    opacity: 0
    // Not before the page has revealed it.
    activeFocusOnTab: visible && opacity > 0

    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    Behavior on color { ColorAnimation { duration: 100 } }
    Behavior on y { NumberAnimation { duration: 150 } }

    Image {
        source: root.icon
        width: root.launcher.dp(50)
        height: root.launcher.dp(50)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: root.compact ? (root.height - height) / 2 : root.launcher.dp(12)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    Text {
        id: label
        text: root.text
        visible: !root.compact
        color: Palette.text
        font.pixelSize: root.launcher.sp(20)
        font.family: root.launcher.fontFamily
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.launcher.dp(10)
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }

    FocusFrame {
        launcher: root.launcher
    }

    ToolTip {
        launcher: root.launcher
        text: root.toolTip
        shown: mouseArea.containsMouse || root.activeFocus
    }
}

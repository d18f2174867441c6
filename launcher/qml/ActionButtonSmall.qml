import QtQuick 2.5
import "private"

// The icon-only button of an example's button grid, visible from the start;
// its tooltip names its action.
Rectangle {
    id: root

    property var launcher
    property url icon: "../assets/nimbo-logo.png"
    // What a click does, in a few words ("Launch this example").
    property string toolTip

    signal clicked()

    width: root.launcher.dp(70)
    height: root.launcher.dp(70)
    color: mouseArea.containsMouse ? Palette.accent : Palette.panel
    activeFocusOnTab: visible

    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    Behavior on color { ColorAnimation { duration: 100 } }
    Behavior on y { NumberAnimation { duration: 250 } }

    Image {
        source: root.icon
        width: root.launcher.dp(40)
        height: root.launcher.dp(40)
        anchors.centerIn: parent
        fillMode: Image.PreserveAspectFit
        smooth: true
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

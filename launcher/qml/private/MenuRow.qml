import QtQuick 2.5
import ".."

// One row of the menu: the Home button, a group's header or an entry. It
// lights up while hovered or selected; a selected row also points into the
// content with the selection marker.
Rectangle {
    id: root

    property var launcher
    property string text
    property real fontPixelSize
    property color idleColor: Palette.panel
    property bool selected: false
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked()

    color: selected || hovered ? Palette.accent : idleColor
    Behavior on color { ColorAnimation { duration: 100 } }

    Text {
        text: root.text
        anchors.left: parent.left
        anchors.leftMargin: root.launcher.dp(15)
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: root.fontPixelSize
        font.family: root.launcher.fontFamily
        color: Palette.text
    }

    SelectionMarker {
        launcher: root.launcher
        visible: root.selected
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}

import QtQuick 2.5
import ".."

// One row of the menu: the Home button, a group's header, an entry or a
// search result. It lights up while hovered or selected; a selected row also
// points into the content with the selection marker. It takes the keyboard
// focus (Tab, or the arrow keys through the menu) and Return or Space
// activates it.
Rectangle {
    id: root

    property var launcher
    property string text
    // A second, smaller line: where a search result sits and why it matched.
    property string detail
    property real fontPixelSize
    property color idleColor: Palette.panel
    property bool selected: false
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked()
    // From the keyboard; a row that does nothing else on it is clicked.
    signal activated()

    color: selected || hovered ? Palette.accent : idleColor
    activeFocusOnTab: visible
    Behavior on color { ColorAnimation { duration: 100 } }

    Keys.onReturnPressed: root.activated()
    Keys.onEnterPressed: root.activated()
    Keys.onSpacePressed: root.activated()

    Column {
        anchors.left: parent.left
        anchors.leftMargin: root.launcher.dp(15)
        anchors.right: parent.right
        anchors.rightMargin: root.launcher.dp(15)
        anchors.verticalCenter: parent.verticalCenter

        Text {
            text: root.text
            width: parent.width
            elide: Text.ElideRight
            font.pixelSize: root.fontPixelSize
            font.family: root.launcher.fontFamily
            color: Palette.text
        }

        Text {
            text: root.detail
            visible: text !== ""
            width: parent.width
            elide: Text.ElideRight
            font.pixelSize: root.fontPixelSize * 0.7
            font.family: root.launcher.fontFamily
            color: Palette.text
            opacity: 0.75
        }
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

    FocusFrame {
        launcher: root.launcher
    }
}

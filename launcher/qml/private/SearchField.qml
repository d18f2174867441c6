import QtQuick 2.5
import ".."

// The menu's search field: a line of text with a placeholder and a button
// that clears it. Escape clears it too, before it means anything else.
Rectangle {
    id: root

    property var launcher
    property alias text: input.text
    readonly property alias input: input

    // Return: open the first result.
    signal accepted()
    // Down: on to the first result.
    signal leaveDown()

    function clear() {
        input.text = ""
    }

    height: launcher.dp(60)
    radius: launcher.dp(6)
    color: Palette.field

    TextInput {
        id: input
        objectName: "searchInput"
        anchors.left: parent.left
        anchors.leftMargin: root.launcher.dp(15)
        anchors.right: clearButton.left
        anchors.rightMargin: root.launcher.dp(5)
        anchors.verticalCenter: parent.verticalCenter
        activeFocusOnTab: true
        selectByMouse: true
        clip: true
        color: Palette.text
        selectionColor: Palette.accent
        font.pixelSize: root.launcher.sp(20)
        font.family: root.launcher.fontFamily

        Keys.onReturnPressed: root.accepted()
        Keys.onEnterPressed: root.accepted()
        Keys.onDownPressed: root.leaveDown()
        Keys.onEscapePressed: {
            // Unaccepted, Escape goes on to close the sample or the launcher.
            event.accepted = input.text !== ""
            root.clear()
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Search (Ctrl+F)"
            visible: input.text === ""
            width: parent.width
            elide: Text.ElideRight
            color: Palette.placeholder
            font: input.font
        }
    }

    Rectangle {
        id: clearButton
        objectName: "clearSearchButton"
        anchors.right: parent.right
        anchors.rightMargin: root.launcher.dp(8)
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? root.launcher.dp(44) : 0
        height: root.launcher.dp(44)
        radius: width / 2
        visible: input.text !== ""
        color: clearMouse.containsMouse ? Palette.accent : "transparent"
        activeFocusOnTab: visible

        Keys.onReturnPressed: clearButton.clearAndType()
        Keys.onSpacePressed: clearButton.clearAndType()

        // The button goes with the text: the focus goes back to the field.
        function clearAndType() {
            root.clear()
            input.forceActiveFocus()
        }

        Text {
            anchors.centerIn: parent
            text: "\u00d7"
            color: Palette.text
            font.pixelSize: root.launcher.sp(28)
        }

        MouseArea {
            id: clearMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: clearButton.clearAndType()
        }

        FocusFrame {
            launcher: root.launcher
        }

        ToolTip {
            launcher: root.launcher
            text: "Clear the search"
            shown: clearMouse.containsMouse || clearButton.activeFocus
        }
    }

    FocusFrame {
        launcher: root.launcher
        visible: input.activeFocus
    }
}

import QtQuick 2.5
import QtQuick.Controls 1.4

// The editor's panel: the shown editable type with buttons to step through
// the types, the current group with buttons to step through the groups, and
// the group panels below.
Rectangle {
    id: root

    property var itemEditor
    property alias groupArea: groupColumn

    function _stepType(direction) {
        var types = itemEditor.getAllEditableTypes()
        if (types.length === 0)
            return
        var index = types.indexOf(itemEditor.currentEditableType)
        itemEditor.currentEditableType = types[((index + direction) % types.length + types.length) % types.length]
    }

    anchors.fill: parent
    color: itemEditor ? itemEditor.backgroundColor : "#e0202428"

    Column {
        id: header
        width: parent.width
        spacing: 2

        Row {
            width: parent.width
            Button {
                width: 22
                text: "<"
                visible: root.itemEditor && root.itemEditor._typeCount > 1
                onClicked: root._stepType(-1)
            }
            Text {
                width: parent.width - 44
                horizontalAlignment: Text.AlignHCenter
                text: root.itemEditor ? root.itemEditor.currentEditableType : ""
                color: root.itemEditor ? root.itemEditor.accentColor : "orange"
                font.bold: true
                font.pixelSize: root.itemEditor ? root.itemEditor.fontPixelSize + 2 : 13
                elide: Text.ElideRight
            }
            Button {
                width: 22
                text: ">"
                visible: root.itemEditor && root.itemEditor._typeCount > 1
                onClicked: root._stepType(1)
            }
        }
        Row {
            width: parent.width
            Button {
                objectName: "previousGroupButton"
                width: 22
                text: "<"
                visible: root.itemEditor && root.itemEditor._groupCount > 1
                onClicked: root.itemEditor._showPreviousGroup()
            }
            Text {
                width: parent.width - 44
                horizontalAlignment: Text.AlignHCenter
                text: root.itemEditor ? root.itemEditor.currentGroup : ""
                color: root.itemEditor ? root.itemEditor.labelColor : "white"
                font.pixelSize: root.itemEditor ? root.itemEditor.fontPixelSize : 11
                elide: Text.ElideRight
            }
            Button {
                objectName: "nextGroupButton"
                width: 22
                text: ">"
                visible: root.itemEditor && root.itemEditor._groupCount > 1
                onClicked: root.itemEditor._showNextGroup()
            }
        }
    }

    Flickable {
        anchors.top: header.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 4
        clip: true
        contentHeight: groupColumn.height
        visible: !root.itemEditor || !root.itemEditor._busy

        Column {
            id: groupColumn
            width: parent.width
        }
    }

    Text {
        anchors.centerIn: parent
        visible: root.itemEditor && root.itemEditor._busy
        text: "Loading..."
        color: root.itemEditor ? root.itemEditor.labelColor : "white"
    }
}

import QtQuick 2.15

// A flat button for the examples' controls; `checked` shows a switched state.
Rectangle {
    id: root

    property alias text: label.text
    property bool checked: false

    signal clicked()

    width: label.width + 24
    height: 30
    radius: 4
    color: area.pressed ? "#78909c" : (checked ? "#26a69a" : "#455a64")

    Text {
        id: label
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 14
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
}

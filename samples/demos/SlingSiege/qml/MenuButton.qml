import QtQuick 2.15

// A button of the game's menus.
Rectangle {
    id: root

    property alias text: label.text

    signal clicked

    width: label.width + 26
    height: 34
    radius: 5
    color: area.pressed ? "#5d4037" : "#8d6e63"
    border.color: "#3e2723"
    border.width: 2

    Text {
        id: label
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 15
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
}

import QtQuick 2.15

// A button of the game's menus.
Rectangle {
    id: root

    property alias text: label.text
    property bool highlighted: false

    signal clicked

    width: label.width + 26
    height: 34
    radius: 5
    color: area.pressed ? "#546e7a" : highlighted ? "#00897b" : "#37474f"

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

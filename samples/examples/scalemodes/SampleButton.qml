import QtQuick 2.5

Rectangle {
    id: root

    property alias text: label.text

    signal clicked

    width: label.implicitWidth + 16
    height: 28
    radius: 4
    color: mouse.pressed ? "#1b5e20" : "#2e7d32"
    border.color: "#c8e6c9"

    Text {
        id: label
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 14
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: root.clicked()
    }
}

import QtQuick 2.5

Rectangle {
    id: root

    property alias text: label.text

    signal clicked

    width: 80
    height: 34
    radius: 6
    color: mouse.pressed ? "#00695c" : "#00897b"

    Text {
        id: label
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 16
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: root.clicked()
    }
}

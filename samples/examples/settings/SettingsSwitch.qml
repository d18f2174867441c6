import QtQuick 2.5

// A labelled on/off switch; it reports the click and shows what it is told.
Item {
    id: root

    property alias text: label.text
    property bool checked

    signal toggled

    width: 220
    height: 34

    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        color: "white"
        font.pixelSize: 18
    }

    Rectangle {
        id: track
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 30
        radius: height / 2
        color: root.checked ? "#26a69a" : "#78909c"

        Rectangle {
            x: root.checked ? parent.width - width - 3 : 3
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 12
            color: "white"
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.toggled()
    }
}

import QtQuick 2.15

// A push button, or a switch when `checkable`.
Rectangle {
    id: root

    property alias text: label.text
    property bool checkable: false
    property bool checked: false

    signal clicked

    width: label.width + 28
    height: 34
    radius: 4
    color: area.pressed ? "#78909c" : root.checked ? "#00897b" : "#455a64"

    Text {
        id: label
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 15
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: {
            if (root.checkable)
                root.checked = !root.checked
            root.clicked()
        }
    }
}

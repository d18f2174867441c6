import QtQuick 2.15

// A button of the game's menus; it takes no key focus, so the keys stay
// with the scene.
Rectangle {
    id: root

    property alias text: label.text
    property alias detail: detailLabel.text
    property bool locked: false

    signal clicked

    width: 150
    height: 40
    radius: 8
    color: locked ? "#90a4ae" : area.pressed ? "#2e7d32" : area.containsMouse ? "#43a047" : "#388e3c"
    border.color: "#1b5e20"
    border.width: 2

    Column {
        anchors.centerIn: parent
        Text {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            color: "white"; font.pixelSize: 17; font.bold: true
        }
        Text {
            id: detailLabel
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            color: "#e8f5e9"; font.pixelSize: 12
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: !root.locked
        onClicked: root.clicked()
    }
}

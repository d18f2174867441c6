import QtQuick 2.5

// A labelled page button; it waits hidden above its place until the page
// reveals it (ButtonRow.show()).
Rectangle {
    id: root

    property string text
    property url icon: "../assets/nimbo-logo.png"

    signal clicked()

    height: gameWindow.dp(110)
    width: label.width + gameWindow.dp(30)
    color: mouseArea.containsMouse ? "#8fd50f" : "#171717"
    y: -height
    opacity: 0

    Behavior on color { ColorAnimation { duration: 100 } }
    Behavior on y { NumberAnimation { duration: 150 } }

    Image {
        source: root.icon
        width: gameWindow.dp(50)
        height: gameWindow.dp(50)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: gameWindow.dp(12)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    Text {
        id: label
        text: root.text
        color: "#ffffff"
        font.pixelSize: gameWindow.sp(20)
        font.family: gameWindow.fontFamily
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: gameWindow.dp(10)
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}

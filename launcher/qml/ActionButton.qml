import QtQuick 2.5

// A labelled page button; it waits hidden above its place until the page
// reveals it (ButtonRow.show()).
Rectangle {
    id: root

    property var launcher
    property string text
    property url icon: "../assets/nimbo-logo.png"

    signal clicked()

    height: root.launcher.dp(110)
    width: label.width + root.launcher.dp(30)
    color: mouseArea.containsMouse ? Palette.accent : Palette.panel
    y: -height
    opacity: 0

    Behavior on color { ColorAnimation { duration: 100 } }
    Behavior on y { NumberAnimation { duration: 150 } }

    Image {
        source: root.icon
        width: root.launcher.dp(50)
        height: root.launcher.dp(50)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: root.launcher.dp(12)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    Text {
        id: label
        text: root.text
        color: Palette.text
        font.pixelSize: root.launcher.sp(20)
        font.family: root.launcher.fontFamily
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.launcher.dp(10)
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}

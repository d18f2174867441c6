import QtQuick 2.5

// The icon-only button of an example's button grid, visible from the start.
Rectangle {
    id: root

    property var launcher
    property url icon: "../assets/nimbo-logo.png"

    signal clicked()

    width: root.launcher.dp(70)
    height: root.launcher.dp(70)
    color: mouseArea.containsMouse ? Palette.accent : Palette.panel

    Behavior on color { ColorAnimation { duration: 100 } }
    Behavior on y { NumberAnimation { duration: 250 } }

    Image {
        source: root.icon
        width: root.launcher.dp(40)
        height: root.launcher.dp(40)
        anchors.centerIn: parent
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}

import QtQuick 2.5

// A tile of the home page: an entry's picture and title; a click selects the
// entry as if it were chosen in the menu.
Item {
    id: root

    property var entry
    property int entryIndex
    property int offset
    property real tileWidth

    width: tileWidth
    height: width - gameWindow.dp(80)

    Rectangle {
        id: container
        width: root.width - gameWindow.dp(20)
        height: root.height - gameWindow.dp(10)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        color: mouseArea.containsMouse ? "#88ffffff" : "#44ffffff"
        scale: mouseArea.containsMouse ? 1.05 : 1

        Behavior on color { ColorAnimation { duration: 100 } }
        Behavior on scale { NumberAnimation { duration: 100 } }

        Item {
            id: area
            width: container.width - gameWindow.dp(20)
            height: container.height - gameWindow.dp(10)
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom

            Image {
                id: picture
                source: root.entry.image || ""
                width: area.width - gameWindow.dp(10)
                height: area.height - gameWindow.dp(90)
                y: gameWindow.dp(5)
                anchors.horizontalCenter: parent.horizontalCenter
                fillMode: Image.PreserveAspectFit
                smooth: true
            }

            Text {
                text: root.entry.title
                anchors.top: picture.bottom
                anchors.bottom: parent.bottom
                width: area.width
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                color: "#ffffff"
                font.pixelSize: gameWindow.sp(24)
                font.family: gameWindow.fontFamily
            }
        }

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: gameWindow.changeCurrentIndex(root.entryIndex + root.offset)
        }
    }
}

import QtQuick 2.5
import "private"

// A tile of the home page: an entry's picture and title; a click selects the
// entry as if it were chosen in the menu.
Item {
    id: root

    property var launcher
    property var entry
    property real tileWidth

    signal clicked()

    width: tileWidth
    height: width - root.launcher.dp(80)
    activeFocusOnTab: true

    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    Rectangle {
        id: container
        width: root.width - root.launcher.dp(20)
        height: root.height - root.launcher.dp(10)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        color: mouseArea.containsMouse ? Palette.veilHovered : Palette.veil
        scale: mouseArea.containsMouse ? 1.05 : 1

        Behavior on color { ColorAnimation { duration: 100 } }
        Behavior on scale { NumberAnimation { duration: 100 } }

        Item {
            id: area
            width: container.width - root.launcher.dp(20)
            height: container.height - root.launcher.dp(10)
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom

            Image {
                id: picture
                source: root.entry.image || ""
                // Decoded off the GUI thread: the page is built while it is still off-screen.
                asynchronous: true
                width: area.width - root.launcher.dp(10)
                height: area.height - root.launcher.dp(90)
                y: root.launcher.dp(5)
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
                color: Palette.text
                font.pixelSize: root.launcher.sp(24)
                font.family: root.launcher.fontFamily
            }
        }

        // A game demo tells how demanding it is, in the picture's corner.
        ComplexityBadge {
            launcher: root.launcher
            complexity: root.entry.complexity || ""
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: root.launcher.dp(10)
        }

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: root.clicked()
        }

        FocusFrame {
            launcher: root.launcher
            visible: root.activeFocus
        }
    }
}

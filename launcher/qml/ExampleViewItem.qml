import QtQuick 2.5

// One runnable example of a group: title, buttons and description on the
// left, its picture on the right (a click on the picture launches it).
Rectangle {
    id: root

    property var entry

    function show() {
        opacity = 1
    }

    color: "#22ffffff"
    opacity: 0
    height: row.height + gameWindow.dp(20)

    Behavior on opacity { NumberAnimation { duration: 150 } }

    Row {
        id: row
        width: root.width - gameWindow.dp(20)
        anchors.centerIn: parent

        Column {
            id: textColumn
            width: row.width - picture.width

            Text {
                text: root.entry.title || ""
                width: textColumn.width
                wrapMode: Text.WordWrap
                color: "#fff"
                font.pixelSize: gameWindow.sp(32)
                font.bold: true
                font.family: gameWindow.fontFamily
            }

            Row {
                ButtonGrid {
                    id: buttonGrid
                    title: root.entry.title || ""
                    mainDirectory: root.entry.mainDirectory || ""
                    mainQmlFile: root.entry.mainQmlFile || ""
                    docLink: root.entry.docLink || ""
                    tutorialLink: root.entry.tutorialLink || ""
                }

                Item {
                    width: gameWindow.dp(20)
                    height: 1
                }

                TextWithLinks {
                    width: textColumn.width - buttonGrid.width - gameWindow.dp(20) - gameWindow.dp(30)
                    textFormat: Text.RichText
                    content: root.entry.description || ""
                }
            }
        }

        Image {
            id: picture
            source: root.entry.imageSource ? Qt.resolvedUrl(root.entry.imageSource) : ""
            fillMode: Image.PreserveAspectFit
            smooth: true

            // The longer side of the picture is always dp(300).
            onStatusChanged: {
                if (status !== Image.Ready)
                    return
                if (sourceSize.width > sourceSize.height)
                    width = gameWindow.dp(300)
                else
                    height = gameWindow.dp(300)
            }

            MouseArea {
                anchors.fill: parent
                onClicked: buttonGrid.launchApp()
            }
        }
    }
}

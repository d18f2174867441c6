import QtQuick 2.5

// One runnable example of a group: title, buttons and description on the
// left, its picture on the right (a click on the picture launches it).
Rectangle {
    id: root

    property var launcher
    property var analytics
    property var entry
    readonly property bool launchable: (entry.mainQmlFile || "") !== ""

    function show() {
        opacity = 1
    }

    function launch() {
        buttonGrid.launchApp()
    }

    color: Palette.exampleBackground
    opacity: 0
    height: row.height + root.launcher.dp(20)

    Behavior on opacity { NumberAnimation { duration: 150 } }

    Row {
        id: row
        width: root.width - root.launcher.dp(20)
        anchors.centerIn: parent

        Column {
            id: textColumn
            width: row.width - picture.width

            Text {
                text: root.entry.title || ""
                width: textColumn.width
                wrapMode: Text.WordWrap
                color: Palette.text
                font.pixelSize: root.launcher.sp(32)
                font.bold: true
                font.family: root.launcher.fontFamily
            }

            // The description goes below the buttons where beside them it
            // would be too narrow to read.
            Grid {
                readonly property real besideWidth: textColumn.width - buttonGrid.width - root.launcher.dp(20)
                                                    - root.launcher.dp(30)
                readonly property bool stacked: besideWidth < root.launcher.dp(200)

                columns: stacked ? 1 : 3

                ButtonGrid {
                    id: buttonGrid
                    launcher: root.launcher
                    analytics: root.analytics
                    title: root.entry.title || ""
                    mainDirectory: root.entry.mainDirectory || ""
                    mainQmlFile: root.entry.mainQmlFile || ""
                    docLink: root.entry.docLink || ""
                    tutorialLink: root.entry.tutorialLink || ""
                }

                Item {
                    width: root.launcher.dp(20)
                    height: parent.stacked ? root.launcher.dp(10) : 1
                }

                TextWithLinks {
                    launcher: root.launcher
                    width: parent.stacked ? textColumn.width - root.launcher.dp(10) : parent.besideWidth
                    textFormat: Text.RichText
                    content: root.entry.description || ""
                }
            }
        }

        Image {
            id: picture
            source: root.entry.imageSource ? Qt.resolvedUrl(root.entry.imageSource) : ""
            // Decoded off the GUI thread, while the page moves in and before its items fade in.
            asynchronous: true
            fillMode: Image.PreserveAspectFit
            smooth: true

            // The longer side is dp(300), or a third of a narrow row so the
            // text beside it keeps its room; nothing until it has loaded.
            readonly property real longerSide: Math.min(root.launcher.dp(300), row.width / 3)
            readonly property bool landscape: sourceSize.width > sourceSize.height
            width: status !== Image.Ready ? 0
                   : landscape ? longerSide : longerSide * sourceSize.width / sourceSize.height
            height: status !== Image.Ready ? 0
                    : landscape ? longerSide * sourceSize.height / sourceSize.width : longerSide

            MouseArea {
                anchors.fill: parent
                onClicked: buttonGrid.launchApp()
            }
        }
    }
}

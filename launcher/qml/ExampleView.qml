import QtQuick 2.5
import QtQuick.Controls 1.4

// The page of an example group: title and buttons on top, the group's text,
// then one item per runnable example.
Item {
    id: root

    property var model
    property int _nextItem: 0

    // Called by the layer once the page has finished moving in: the buttons
    // drop in and the examples fade in one after another.
    function pageShown() {
        buttonRow.show()
        _nextItem = 0
        itemTimer.restart()
    }

    Row {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: -gameWindow.dp(30)
        height: buttonRow.height

        Item {
            width: root.width - buttonRow.width + gameWindow.dp(30)
            height: parent.height

            Text {
                text: root.model.title
                anchors.left: parent.left
                anchors.leftMargin: gameWindow.dp(60)
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                color: "#ffffff"
                elide: Text.ElideRight
                font.pixelSize: gameWindow.sp(38)
                font.bold: true
                font.family: gameWindow.fontFamily
            }
        }

        ButtonRow {
            id: buttonRow
            title: root.model.title || ""
            mainDirectory: root.model.mainDirectory || ""
            mainQmlFile: root.model.mainQmlFile || ""
            docLink: root.model.docLink || ""
            tutorialLink: root.model.tutorialLink || ""
            downloadLink: root.model.downloadLink || ""
            projectFile: root.model.projectFile || ""
        }
    }

    Timer {
        id: itemTimer
        interval: 50
        onTriggered: {
            var item = exampleRepeater.itemAt(root._nextItem)
            if (item)
                item.show()
            root._nextItem++
            if (root._nextItem < exampleRepeater.count)
                restart()
        }
    }

    ScrollView {
        anchors.top: header.bottom
        anchors.topMargin: gameWindow.dp(10)
        x: gameWindow.dp(30)
        width: root.width - gameWindow.dp(30)
        height: root.height - header.height - gameWindow.dp(10)

        Column {
            spacing: gameWindow.dp(20)

            TextWithLinks {
                width: root.width - gameWindow.dp(100)
                textFormat: Text.RichText
                styleTags: "<style>a {color: #9ce517; text-decoration: underline; font-weight: bold} h2 {margin-bottom: 0px;} i {font-weight: bold} table {margin-left: -100px} td {padding-left: 100px; padding-top: 5px}</style>"
                content: root.model.content || ""
            }

            Repeater {
                id: exampleRepeater
                model: root.model.examples || []

                ExampleViewItem {
                    width: root.width - gameWindow.dp(100)
                    entry: modelData
                }
            }

            Item {
                width: 1
                height: gameWindow.dp(30)
            }
        }
    }
}

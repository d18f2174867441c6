import QtQuick 2.5
import QtQuick.Controls 1.4

// The page of a demo: title and action buttons on top, the description below.
Item {
    id: root

    property var launcher
    property var catalogue
    property var analytics
    property var model

    // Called by the layer once the page has finished moving in.
    function pageShown() {
        buttonRow.show()
    }

    Row {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: -root.launcher.dp(30)
        height: buttonRow.height

        Item {
            width: root.width - buttonRow.width + root.launcher.dp(30)
            height: parent.height

            Text {
                text: root.model.title
                anchors.left: parent.left
                anchors.leftMargin: root.launcher.dp(60)
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                color: Palette.text
                elide: Text.ElideRight
                font.pixelSize: root.launcher.sp(38)
                font.bold: true
                font.family: root.launcher.fontFamily
            }
        }

        // No title: a launch from here takes it from the content view's entry.
        ButtonRow {
            id: buttonRow
            launcher: root.launcher
            analytics: root.analytics
            runFromNimboSDK: root.catalogue.runFromNimboSDK
            mainDirectory: root.model.mainDirectory || ""
            mainQmlFile: root.model.mainQmlFile || ""
            docLink: root.model.docLink || ""
            tutorialLink: root.model.tutorialLink || ""
            downloadLink: root.model.downloadLink || ""
            projectFile: root.model.projectFile || ""
        }
    }

    ScrollView {
        anchors.top: header.bottom
        width: root.width
        height: root.height - header.height

        Item {
            width: column.width + root.launcher.dp(30)
            height: column.height + root.launcher.dp(10)

            Column {
                id: column
                x: root.launcher.dp(30)
                y: root.launcher.dp(10)
                width: root.width - root.launcher.dp(70)
                spacing: root.launcher.dp(6)

                TextWithLinks {
                    launcher: root.launcher
                    width: parent.width
                    textFormat: Text.RichText
                    content: root.model.content || ""
                }

                Item {
                    width: 1
                    height: root.launcher.dp(40)
                }
            }
        }
    }
}

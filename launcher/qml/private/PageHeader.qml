import QtQuick 2.5
import ".."

// The header of a demo or example page: the entry's title, and its action
// buttons on the right. It starts dp(30) left of the page, under the menu's
// selection marker.
Row {
    id: root

    property var launcher
    property var analytics
    property bool runFromNimboSDK: false
    property var entry
    property real pageWidth
    // What a launch reports as its title; empty leaves it to the window,
    // which takes the title of the entry shown.
    property string launchTitle

    // Drops the buttons in, once the page has finished moving in.
    function show() {
        buttonRow.show()
    }

    anchors.top: parent.top
    anchors.left: parent.left
    anchors.leftMargin: -launcher.dp(30)
    height: buttonRow.height

    Item {
        width: root.pageWidth - buttonRow.width + root.launcher.dp(30)
        height: parent.height

        Text {
            text: root.entry.title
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

    ButtonRow {
        id: buttonRow
        launcher: root.launcher
        analytics: root.analytics
        runFromNimboSDK: root.runFromNimboSDK
        title: root.launchTitle
        mainDirectory: root.entry.mainDirectory || ""
        mainQmlFile: root.entry.mainQmlFile || ""
        docLink: root.entry.docLink || ""
        tutorialLink: root.entry.tutorialLink || ""
        downloadLink: root.entry.downloadLink || ""
        projectFile: root.entry.projectFile || ""
    }
}

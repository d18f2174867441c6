import QtQuick 2.5
import ".."

// The header of a demo or example page: the entry's title (and a game demo's
// complexity), and its action buttons on the right. It starts dp(30) left of
// the page, under the menu's selection marker.
//
// It reflows with the page: the title wraps and the header grows with it;
// where the buttons would leave the title too little room they go below it,
// and where even their labels do not fit they show their icons alone.
Item {
    id: root

    property var launcher
    property var analytics
    property bool runFromNimboSDK: false
    property var entry
    property real pageWidth
    // What a launch reports as its title; empty leaves it to the window,
    // which takes the title of the entry shown.
    property string launchTitle
    readonly property bool stacked: pageWidth - buttonRow.labelledWidth < launcher.dp(360)
    readonly property alias buttons: buttonRow

    // Drops the buttons in, once the page has finished moving in.
    function show() {
        buttonRow.show()
    }

    function launch() {
        if (buttonRow.mainQmlFile !== "")
            buttonRow.launchApp()
    }

    anchors.top: parent.top
    anchors.left: parent.left
    anchors.leftMargin: -launcher.dp(30)
    width: pageWidth + launcher.dp(30)
    height: stacked ? titleArea.height + buttonRow.height : Math.max(titleArea.height, buttonRow.height)

    Item {
        id: titleArea
        objectName: "pageTitleArea"
        width: root.stacked ? root.width : root.width - buttonRow.width
        height: Math.max(titleColumn.height + root.launcher.dp(20), root.stacked ? 0 : buttonRow.height)

        Column {
            id: titleColumn
            x: root.launcher.dp(60)
            width: titleArea.width - x - root.launcher.dp(10)
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.launcher.dp(6)

            Text {
                objectName: "pageTitle"
                text: root.entry.title
                width: parent.width
                color: Palette.text
                wrapMode: Text.Wrap
                font.pixelSize: root.launcher.sp(38)
                font.bold: true
                font.family: root.launcher.fontFamily
            }

            ComplexityBadge {
                launcher: root.launcher
                complexity: root.entry.complexity || ""
            }
        }
    }

    ButtonRow {
        id: buttonRow
        x: root.stacked ? root.launcher.dp(30) : titleArea.width
        y: root.stacked ? titleArea.height : 0
        launcher: root.launcher
        analytics: root.analytics
        runFromNimboSDK: root.runFromNimboSDK
        compact: labelledWidth > root.pageWidth
        title: root.launchTitle
        mainDirectory: root.entry.mainDirectory || ""
        mainQmlFile: root.entry.mainQmlFile || ""
        docLink: root.entry.docLink || ""
        tutorialLink: root.entry.tutorialLink || ""
        downloadLink: root.entry.downloadLink || ""
        projectFile: root.entry.projectFile || ""
    }
}

import QtQuick 2.5
import QtQuick.Controls 1.4
import "private"

// The page of a demo: title and action buttons on top, the description below.
Item {
    id: root

    property var launcher
    property var catalogue
    property var analytics
    property var model
    // Page Up and Page Down scroll it.
    readonly property alias scrollView: scrollView

    // Called by the layer once the page has finished moving in.
    // A page without examples has none to show.
    function showExample(example) {
    }

    function pageShown() {
        header.show()
    }

    // Return on the demo's menu entry, once the page is in.
    function launch() {
        header.launch()
    }

    // No title: a launch from here takes it from the content view's entry.
    PageHeader {
        id: header
        launcher: root.launcher
        analytics: root.analytics
        runFromNimboSDK: root.catalogue.runFromNimboSDK
        entry: root.model
        pageWidth: root.width
    }

    ScrollView {
        id: scrollView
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

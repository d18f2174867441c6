import QtQuick 2.5
import QtQuick.Controls 1.4
import "private"

// The page of an example group: title and buttons on top, the group's text,
// then one item per runnable example.
Item {
    id: root

    property var launcher
    property var catalogue
    property var analytics
    property var model
    // Page Up and Page Down scroll it.
    readonly property alias scrollView: scrollView
    property int _nextItem: 0

    // Called by the layer once the page has finished moving in: the buttons
    // drop in and the examples fade in one after another.
    function pageShown() {
        header.show()
        _nextItem = 0
        itemTimer.restart()
        showExample(launcher.takeExampleToShow())
    }

    // Scrolls the example `example` to the top of the view.
    function showExample(example) {
        var item = exampleRepeater.itemAt(example)
        if (!item)
            return
        var flickable = scrollView.flickableItem
        var top = item.mapToItem(flickable.contentItem, 0, 0).y
        flickable.contentY = Math.max(0, Math.min(top, flickable.contentHeight - flickable.height))
    }

    // Return on the group's menu entry, once the page is in: the group has
    // no sample of its own, so `example` starts, or else its first runnable one.
    function launch(example) {
        var chosen = exampleRepeater.itemAt(example)
        if (chosen && chosen.launchable) {
            chosen.launch()
            return
        }
        for (var i = 0; i < exampleRepeater.count; ++i) {
            if (exampleRepeater.itemAt(i).launchable) {
                exampleRepeater.itemAt(i).launch()
                return
            }
        }
    }

    PageHeader {
        id: header
        launcher: root.launcher
        analytics: root.analytics
        runFromNimboSDK: root.catalogue.runFromNimboSDK
        entry: root.model
        pageWidth: root.width
        launchTitle: root.model.title || ""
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
        id: scrollView
        anchors.top: header.bottom
        anchors.topMargin: root.launcher.dp(10)
        x: root.launcher.dp(30)
        width: root.width - root.launcher.dp(30)
        height: root.height - header.height - root.launcher.dp(10)

        Column {
            spacing: root.launcher.dp(20)

            TextWithLinks {
                launcher: root.launcher
                width: root.width - root.launcher.dp(100)
                textFormat: Text.RichText
                extraStyle: "table {margin-left: -100px} td {padding-left: 100px; padding-top: 5px}"
                content: root.model.content || ""
            }

            Repeater {
                id: exampleRepeater
                model: root.model.examples || []

                ExampleViewItem {
                    launcher: root.launcher
                    analytics: root.analytics
                    width: root.width - root.launcher.dp(100)
                    entry: modelData
                }
            }

            Item {
                width: 1
                height: root.launcher.dp(30)
            }
        }
    }
}

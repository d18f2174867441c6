import QtQuick 2.5
import NimboApps 1.0

// The action buttons of a demo or example page header. A button is present
// only while its field is set.
Row {
    id: root

    property var launcher
    property var analytics
    // Inside the kit's installation Source Code opens the project, not the folder.
    property bool runFromNimboSDK: false
    property string title
    property string mainDirectory
    property string mainQmlFile
    property string docLink
    property string tutorialLink
    property string downloadLink
    property string projectFile
    // Icons only, for pages too narrow for the labels.
    property bool compact: false
    // The row's width with every present button labelled.
    readonly property real labelledWidth: {
        var total = 0
        for (var i = 0; i < children.length; ++i) {
            if (children[i].visible)
                total += children[i].labelledWidth
        }
        return total
    }
    readonly property bool _opensProject: projectFile !== "" && runFromNimboSDK
    property var _revealOrder: []
    property int _nextButton: 0

    function launchApp() {
        // An app demo must not inherit the colours the previous one chose.
        Theme.reset()
        root.launcher.switchSource(mainDirectory + mainQmlFile, title)
    }

    // Inside the kit the project opens in the development environment;
    // elsewhere the folder is all there is to show.
    function openSources() {
        var target = _opensProject ? mainDirectory + projectFile : mainDirectory
        Qt.openUrlExternally(Qt.resolvedUrl(target))
        root.analytics.sendAppEvent("Opened SampleLauncher Directory", { "title": title })
    }

    // The buttons drop in one after the other, from right to left.
    function show() {
        var present = []
        for (var i = 0; i < children.length; ++i) {
            children[i].opacity = 1
            if (children[i].visible)
                present.push(children[i])
        }
        _revealOrder = present
        _nextButton = present.length - 1
        if (_nextButton >= 0)
            revealTimer.restart()
    }

    spacing: 0
    height: root.launcher.dp(110)

    Timer {
        id: revealTimer
        interval: 50
        onTriggered: {
            root._revealOrder[root._nextButton].y = 0
            root._nextButton--
            if (root._nextButton >= 0)
                restart()
            else
                root._nextButton = root._revealOrder.length - 1
        }
    }

    ActionButton {
        objectName: "launchButton"
        launcher: root.launcher
        toolTip: "Launch the sample"
        compact: root.compact
        text: "Launch"
        icon: "../assets/icon_launch.png"
        visible: root.mainQmlFile !== ""
        onClicked: root.launchApp()
    }

    ActionButton {
        objectName: "documentationButton"
        launcher: root.launcher
        toolTip: "Open the documentation"
        compact: root.compact
        text: "Documentation"
        icon: "../assets/icon_documentation.png"
        visible: root.docLink !== ""
        onClicked: root.launcher.openLink(root.docLink)
    }

    ActionButton {
        objectName: "tutorialButton"
        launcher: root.launcher
        toolTip: "Open the tutorial"
        compact: root.compact
        text: "Tutorial"
        icon: "../assets/icon_tutorial.png"
        visible: root.tutorialLink !== ""
        onClicked: root.launcher.openLink(root.tutorialLink)
    }

    ActionButton {
        objectName: "sourceButton"
        launcher: root.launcher
        toolTip: root._opensProject ? "Open the project" : "Open the source folder"
        compact: root.compact
        text: "Source Code"
        icon: "../assets/icon_source.png"
        visible: root.mainDirectory !== ""
        onClicked: root.openSources()
    }

    ActionButton {
        objectName: "storeButton"
        launcher: root.launcher
        toolTip: "Open the store page"
        compact: root.compact
        text: "App Store"
        icon: "../assets/icon_store.png"
        visible: root.downloadLink !== ""
        onClicked: root.launcher.openLink(root.downloadLink)
    }
}

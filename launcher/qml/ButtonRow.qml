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
        var target = projectFile !== "" && runFromNimboSDK ? mainDirectory + projectFile : mainDirectory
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
        text: "Launch"
        icon: "../assets/icon_launch.png"
        visible: root.mainQmlFile !== ""
        onClicked: root.launchApp()
    }

    ActionButton {
        objectName: "documentationButton"
        launcher: root.launcher
        text: "Documentation"
        icon: "../assets/icon_documentation.png"
        visible: root.docLink !== ""
        onClicked: root.launcher.openLink(root.docLink)
    }

    ActionButton {
        objectName: "tutorialButton"
        launcher: root.launcher
        text: "Tutorial"
        icon: "../assets/icon_tutorial.png"
        visible: root.tutorialLink !== ""
        onClicked: root.launcher.openLink(root.tutorialLink)
    }

    ActionButton {
        objectName: "sourceButton"
        launcher: root.launcher
        text: "Source Code"
        icon: "../assets/icon_source.png"
        visible: root.mainDirectory !== ""
        onClicked: root.openSources()
    }

    ActionButton {
        objectName: "storeButton"
        launcher: root.launcher
        text: "App Store"
        icon: "../assets/icon_store.png"
        visible: root.downloadLink !== ""
        onClicked: root.launcher.openLink(root.downloadLink)
    }
}

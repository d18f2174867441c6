import QtQuick 2.5

// The icon buttons of one runnable example, in two rows.
Grid {
    id: root

    property var launcher
    property var analytics
    property string title
    property string mainDirectory
    property string mainQmlFile
    property string docLink
    property string tutorialLink
    property string downloadLink

    function launchApp() {
        root.launcher.switchSource(mainDirectory + mainQmlFile, title)
    }

    function openSources() {
        Qt.openUrlExternally(Qt.resolvedUrl(mainDirectory))
        root.analytics.sendAppEvent("Opened SampleLauncher Directory", { "title": title })
    }

    rows: 2
    spacing: root.launcher.dp(20)

    ActionButtonSmall {
        objectName: "launchButton"
        launcher: root.launcher
        toolTip: "Launch this example"
        icon: "../assets/icon_launch.png"
        visible: root.mainQmlFile !== ""
        onClicked: root.launchApp()
    }

    ActionButtonSmall {
        objectName: "documentationButton"
        launcher: root.launcher
        toolTip: "Open the documentation"
        icon: "../assets/icon_documentation.png"
        visible: root.docLink !== ""
        onClicked: root.launcher.openLink(root.docLink)
    }

    ActionButtonSmall {
        objectName: "tutorialButton"
        launcher: root.launcher
        toolTip: "Open the tutorial"
        icon: "../assets/icon_tutorial.png"
        visible: root.tutorialLink !== ""
        onClicked: root.launcher.openLink(root.tutorialLink)
    }

    ActionButtonSmall {
        objectName: "sourceButton"
        launcher: root.launcher
        toolTip: "Open the source folder"
        icon: "../assets/icon_source.png"
        visible: root.mainDirectory !== ""
        onClicked: root.openSources()
    }

    ActionButtonSmall {
        objectName: "storeButton"
        launcher: root.launcher
        toolTip: "Open the store page"
        icon: "../assets/icon_store.png"
        visible: root.downloadLink !== ""
        onClicked: root.launcher.openLink(root.downloadLink)
    }
}

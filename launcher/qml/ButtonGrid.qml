import QtQuick 2.5

// The icon buttons of one runnable example, in two rows.
Grid {
    id: root

    property string title
    property string mainDirectory
    property string mainQmlFile
    property string docLink
    property string tutorialLink
    property string downloadLink

    function launchApp() {
        gameWindow.switchSource(mainDirectory + mainQmlFile, title)
    }

    function openSources() {
        Qt.openUrlExternally(Qt.resolvedUrl(mainDirectory))
        analytics.sendAppEvent("Opened SampleLauncher Directory", { "title": title })
    }

    rows: 2
    spacing: gameWindow.dp(20)

    ActionButtonSmall {
        objectName: "launchButton"
        icon: "../assets/icon_launch.png"
        visible: root.mainQmlFile !== ""
        onClicked: root.launchApp()
    }

    ActionButtonSmall {
        objectName: "documentationButton"
        icon: "../assets/icon_documentation.png"
        visible: root.docLink !== ""
        onClicked: gameWindow.openLink(root.docLink)
    }

    ActionButtonSmall {
        objectName: "tutorialButton"
        icon: "../assets/icon_tutorial.png"
        visible: root.tutorialLink !== ""
        onClicked: gameWindow.openLink(root.tutorialLink)
    }

    ActionButtonSmall {
        objectName: "sourceButton"
        icon: "../assets/icon_source.png"
        visible: root.mainDirectory !== ""
        onClicked: root.openSources()
    }

    ActionButtonSmall {
        objectName: "storeButton"
        icon: "../assets/icon_store.png"
        visible: root.downloadLink !== ""
        onClicked: gameWindow.openLink(root.downloadLink)
    }
}

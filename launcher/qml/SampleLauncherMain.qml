import QtQuick 2.5
import QtQuick.Layouts 1.1
import QtQuick.Window 2.2
import Nimbo 2.0
import NimboLauncher 1.0
// The modules that only the samples use are named in DeployedModules.qml.

// The launcher window: the category menu on the left, the pages on the right,
// and a loader that opens the chosen sample in a window of its own.
GameWindow {
    id: gameWindow

    property alias fontFamily: fontLoader.name
    property var homeModel: launcherData.homeData
    property var demoModel: launcherData.demoData
    property var exampleModel: launcherData.exampleData
    property var appdemosModel: launcherData.appdemosData
    property var appExampleModel: launcherData.appExampleData
    property int currentIndex: -1
    property bool signupDialogShown: false
    property bool _contentHasStopped: false
    // The example a group's page scrolls to once it is in (a search result's).
    property int _exampleToShow: -1

    function openLink(link) {
        if (link.indexOf("game://") !== -1) {
            changeToDemoOrExampleWithId(link.replace("game://", ""))
            return
        }
        if (link.indexOf("launch://") !== -1) {
            switchSource(link.replace("launch://", ""))
            return
        }
        var url = link
        // Without a scheme a link names a page of the online documentation.
        if (url.indexOf("http://") === -1 && url.indexOf("https://") === -1)
            url = launcherSettings.documentationBaseUrl + url
        analytics.sendAppEvent("Clicked SampleLauncher Link", { "link": url })
        if (url.indexOf("utm_medium") === -1) {
            var campaign = "?utm_medium=app&utm_source=nimbo-samples-app"
            var anchor = url.indexOf("#")
            url = anchor !== -1 ? insert(url, anchor, campaign) : url + campaign
        }
        Qt.openUrlExternally(url)
    }

    function insert(str, index, value) {
        return str.substr(0, index) + value + str.substr(index)
    }

    function changeToDemoOrExampleWithId(id) {
        if (!launcherData.shortIds.hasOwnProperty(id)) {
            console.debug("ERROR: unknown game or example id:", id)
            return
        }
        changeCurrentIndex(launcherData.shortIds[id])
    }

    function switchSource(newSource, title, groupName, type, complexity) {
        var source = newSource ? newSource : ""
        if (Qt.resolvedUrl(source).toString() !== loader.source.toString()) {
            resetGameNetworkData()
            if (source !== "") {
                var entry = contentView.activeModel ? contentView.activeModel : {}
                analytics.sendAppEvent("Started SampleLauncher Sample", {
                    "title": title ? title : entry.title,
                    "groupName": groupName ? groupName : entry.title,
                    "type": type ? type : entry.type,
                    "complexity": complexity ? complexity : entry.complexity
                })
            }
        }
        loader.open(source)
    }

    function changeCurrentIndex(index) {
        // A page change takes 750 ms; a second one meanwhile would strand a layer.
        if (contentView.running)
            return
        currentIndex = index
        menuView.currentIndex = index
        menuView.updateView()
    }

    // Return on the menu entry of the page shown: start its sample, or the
    // example `example` of a group's page (-1 for its first).
    function launchShownEntry(example) {
        if (contentView.running || !contentView.activeLayer.page)
            return
        contentView.activeLayer.page.launch(example)
    }

    // A search result: its page, scrolled to its example when it has one.
    function openSearchResult(position, example) {
        if (contentView.running)
            return
        if (position === currentIndex) {
            contentView.activeLayer.page.showExample(example)
            return
        }
        _exampleToShow = example
        changeCurrentIndex(position)
    }

    // Asked by a group's page once it is in.
    function takeExampleToShow() {
        var example = _exampleToShow
        _exampleToShow = -1
        return example
    }

    function showSignupPopup() {
        if (!system.publishBuild || launcherData.runFromNimboSDK)
            return
        signupDialogShown = true
        nativeUtils.displayMessageBox("Do you want the full Nimbo Dev Experience?",
            "For the best development experience, you can download the free Nimbo SDK.\n\n"
            + "You then receive the latest demos & examples and can deploy the demos to iOS, Android and Windows Phone.\n\n"
            + "Do you want to download the Nimbo SDK now?", 2)
    }

    // So that no sample sees the sign-in data or offline queue of the one before.
    function resetGameNetworkData() {
        gameNetwork.clearAllUserData()
    }

    // A page chosen before this (a link opened at once) stays. The search
    // index, the debug overlay and the background picture come here too, off
    // the first frame's path.
    function _showMenuAndHome() {
        catalogueSearch.index(launcherData)
        debugOverlay.active = true
        background.visible = true
        menuView.show()
        menuView.focusHome()
        if (contentView.activeModel === undefined)
            contentView.showContent(homeModel[0], true)
    }

    function initializeAnalytics() {
        var starts = settings.getValue("numberGameStarts")
        starts = starts ? starts + 1 : 1
        settings.setValue("numberGameStarts", starts)
        analytics.sendAppEvent("Started SampleLauncher App", { "numberAppStarts": starts })
    }

    color: Palette.background
    title: "Nimbo Sample Launcher"
    maximized: system.publishBuild
    // Without a window manager nothing maximizes the window: its first size
    // must fit the screen on its own.
    width: Math.min(1440, Screen.desktopAvailableWidth)
    height: Math.min(960, Screen.desktopAvailableHeight)
    resolutionChangingWithKeysEnabled: !system.publishBuild
    // Escape is the launcher's: it closes the sample first, then the launcher.
    shutdownAppWithEscapeKeyEnabled: false

    // Before the first page there is no old one to hide.
    onCurrentIndexChanged: contentView.showContent(launcherData.entryAt(currentIndex),
                                                   contentView.activeModel === undefined)

    onKeyPressedGlobally: {
        if (gameWindow.active && (event.key === Qt.Key_PageDown || event.key === Qt.Key_PageUp)) {
            contentView.scrollPage(event.key === Qt.Key_PageDown ? 1 : -1)
            return
        }
        if (event.key !== Qt.Key_Escape)
            return
        // In the launcher's own window a search is cleared before anything else.
        if (gameWindow.active && menuView.clearSearch())
            return
        if (loader.source.toString() !== "") {
            console.debug("Escape key pressed and demo loaded, close the demo now")
            // The key may still be on its way through the sample's window:
            // unload once its delivery is over, not from inside it.
            Qt.callLater(switchSource, "")
        } else {
            console.debug("Escape key pressed and no demo loaded, close the app now")
            Qt.quit()
        }
    }

    // The menu and the home page are built once the window has shown its
    // first frame, so the window appears without waiting for them; both wait
    // out of sight before they move in anyway, the page 250 ms and the menu
    // 500 ms. Not inside the frame's own signal, which comes from the middle
    // of rendering.
    Connections {
        id: firstFrame
        target: gameWindow
        function onFrameSwapped() {
            firstFrame.enabled = false
            Qt.callLater(gameWindow._showMenuAndHome)
        }
    }

    FontLoader {
        id: fontLoader
        source: "../assets/Roboto-Light.ttf"
    }

    SampleLoader {
        id: loader
        objectName: "sampleLoader"
        lastX: gameWindow.x + 350
        lastY: gameWindow.y + 200
        // Deferred, as the window must not be destroyed from its own close handling.
        onErrorWindowClosed: Qt.callLater(gameWindow.switchSource, "")
    }

    // Nothing needs the debug overlay before a sample runs, and its menu is
    // costly to make: it is made once the first frame is out.
    Loader {
        id: debugOverlay
        active: false
        sourceComponent: SampleDebugOverlay {
            objectName: "sampleDebugOverlay"
            sample: loader.item
            sampleRootItem: loader.sampleRootItem
        }
    }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        // Deferred, as the window must not be destroyed from its own close handling.
        function onClosing(close) { Qt.callLater(gameWindow.switchSource, "") }
        function onXChanged() { loader.lastX = loader.item.x }
        function onYChanged() { loader.lastY = loader.item.y }
    }

    NimboGameNetwork {
        id: gameNetwork
        clearAllUserDataAtStartup: true
        autoLogin: false
    }

    LauncherData {
        id: launcherData
        objectName: "launcherData"
        onInitialized: gameWindow.initializeAnalytics()
    }

    CatalogueSearch {
        id: catalogueSearch
        objectName: "catalogueSearch"
    }

    Shortcut {
        sequence: StandardKey.Find
        onActivated: menuView.focusSearch()
    }

    Scene {
        id: scene
        scaleMode: "none"

        // The clouds come with the menu, from the second frame on: the
        // first draws nothing but the window's colour, so the window shows
        // without waiting for the picture's texture. Decoded off the GUI thread.
        Image {
            id: background
            objectName: "contentBackground"
            source: "../assets/content-bg.png"
            asynchronous: true
            visible: false
            width: 500
            height: 450
            anchors.right: scene.gameWindowAnchorItem.right
            anchors.bottom: scene.gameWindowAnchorItem.bottom
        }

        RowLayout {
            anchors.fill: scene.gameWindowAnchorItem
            spacing: 0

            MenuView {
                id: menuView
                objectName: "menuView"
                Layout.preferredWidth: scene.dp(335)
                Layout.fillHeight: true
                launcher: gameWindow
                catalogue: launcherData
                search: catalogueSearch
                navigationLocked: contentView.running
                onItemClicked: gameWindow.changeCurrentIndex(index)
                onHomeClicked: gameWindow.changeCurrentIndex(-1)
                onLaunchRequested: gameWindow.launchShownEntry(example)
                onResultChosen: gameWindow.openSearchResult(position, example)
            }

            ContentView {
                id: contentView
                objectName: "contentView"
                Layout.fillWidth: true
                Layout.fillHeight: true
                launcher: gameWindow
                catalogue: launcherData
                analytics: analytics

                onRunningChanged: {
                    // The end of the first page animation is the moment to invite.
                    if (running || gameWindow._contentHasStopped)
                        return
                    gameWindow._contentHasStopped = true
                    gameWindow.showSignupPopup()
                }
                onActiveModelChanged: {
                    analytics.sendAppEvent("Opened SampleLauncher Screen", {
                        "type": activeModel.type,
                        "title": activeModel.title,
                        "complexity": activeModel.complexity
                    })
                }
            }
        }
    }

    Analytics {
        id: analytics
        objectName: "analytics"
    }

    Connections {
        target: nativeUtils
        function onMessageBoxFinished(accepted) {
            if (gameWindow.signupDialogShown && accepted)
                gameWindow.openLink(launcherSettings.downloadPageUrl
                                    + "?utm_medium=app&utm_source=nimbo-samples-app&utm_campaign=home_screen_popup")
        }
    }
}

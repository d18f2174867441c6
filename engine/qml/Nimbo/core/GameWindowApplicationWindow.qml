import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Window 2.2
import Nimbo 2.0

// The game's top-level window: one GameWindowItem whose properties it
// re-exports, the development menu bar, and the window state kept in step
// with the platform window.
ApplicationWindow {
    id: root

    default property alias gameWindowContent: gameWindowItem.data

    property alias gameWindow: gameWindowItem
    property alias state: gameWindowItem.state
    property alias states: gameWindowItem.states
    property alias settings: gameWindowItem.settings
    property alias utils: gameWindowItem.utils
    property alias backButtonAutoAcceptGlobally: gameWindowItem.backButtonAutoAcceptGlobally
    property alias scaleMode: gameWindowItem.scaleMode
    property alias activeScene: gameWindowItem.activeScene
    property alias resolutionChangingWithKeysEnabled: gameWindowItem.resolutionChangingWithKeysEnabled
    property alias shutdownAppWithEscapeKeyEnabled: gameWindowItem.shutdownAppWithEscapeKeyEnabled
    property alias displayFpsEnabled: gameWindowItem.displayFpsEnabled
    property alias displayFpsColor: gameWindowItem.displayFpsColor
    property alias tablet: gameWindowItem.tablet
    property alias portrait: gameWindowItem.portrait
    property alias landscape: gameWindowItem.landscape
    property alias widthInInches: gameWindowItem.widthInInches
    property alias heightInInches: gameWindowItem.heightInInches
    property alias diameterInInches: gameWindowItem.diameterInInches
    property alias uiScale: gameWindowItem.uiScale
    property alias spScale: gameWindowItem.spScale
    property alias dpScale: gameWindowItem.dpScale
    property alias fullscreen: gameWindowItem.fullscreen
    property alias maximized: gameWindowItem.maximized

    signal backButtonPressedGlobally()
    signal keyPressedGlobally(var event)
    signal applicationPaused
    signal applicationResumed

    function dp(value) { return gameWindowItem.dp(value) }
    function sp(value) { return gameWindowItem.sp(value) }
    function pixelToInches(pixel) { return gameWindowItem.pixelToInches(pixel) }
    function physicalPixels(pixel) { return gameWindowItem.physicalPixels(pixel) }

    function _applyFullscreen() {
        if (!system.desktopPlatform) {
            if (!fullscreen)
                fullscreen = true
            return
        }
        if (fullscreen) {
            maximized = false
            if (visibility !== Window.FullScreen)
                visibility = Window.FullScreen
        } else if (visibility === Window.FullScreen) {
            visibility = Window.AutomaticVisibility
        }
    }

    function _applyMaximized() {
        if (!system.desktopPlatform) {
            if (maximized)
                maximized = false
            return
        }
        if (maximized && visibility !== Window.Maximized)
            visibility = Window.Maximized
        else if (!maximized && visibility === Window.Maximized)
            visibility = Window.AutomaticVisibility
    }

    // Full screen and maximized exclude each other, so the platform's state
    // decides both flags.
    function _followVisibility() {
        if (visibility === Window.FullScreen) {
            maximized = false
            fullscreen = true
        } else if (visibility === Window.Maximized) {
            fullscreen = false
            maximized = true
        } else {
            fullscreen = false
            maximized = false
        }
    }

    function _setWindowColor() {
        nativeUtils.setWindowColor(color)
    }

    function _addResolutionEntries() {
        if (!menuBar || menuBar.objectName !== "_DefaultMenuBarNimbo")
            return
        var items = gameWindowItem.resolutionMenuItems
        for (var i = items.length - 1; i >= 0; --i)
            menuBar.menus[1].insertItem(0, resolutionEntry.createObject(menuBar.menus[1],
                                                                       { text: items[i], number: i + 1 }))
    }

    title: system.getConfigValue("title") || ""
    width: 960
    height: 640
    minimumWidth: 5
    minimumHeight: 5
    visible: true
    // Made only when used: the menu's shortcuts act as soon as it exists.
    menuBar: system.desktopPlatform && !system.publishBuild ? defaultMenuBar.createObject(root) : null

    onFullscreenChanged: _applyFullscreen()
    onMaximizedChanged: _applyMaximized()
    onVisibilityChanged: _followVisibility()
    onColorChanged: _setWindowColor()

    Component.onCompleted: {
        _setWindowColor()
        _addResolutionEntries()
        if (fullscreen || !system.desktopPlatform)
            _applyFullscreen()
        else if (maximized)
            _applyMaximized()
    }

    GameWindowItem {
        id: gameWindowItem

        targetForResolutionChanges: root
        // The content area: the whole window, or less a menu bar the window draws itself.
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        focus: true

        onBackButtonPressedGlobally: root.backButtonPressedGlobally()
        onKeyPressedGlobally: root.keyPressedGlobally(event)
        onApplicationPaused: root.applicationPaused()
        onApplicationResumed: root.applicationResumed()
    }

    Component {
        id: defaultMenuBar

        MenuBar {
            objectName: "_DefaultMenuBarNimbo"

            Menu {
                title: "File"
                visible: !root.fullscreen && !system.isPlatform(System.Mac)

                MenuItem {
                    text: "Quit"
                    shortcut: root.shutdownAppWithEscapeKeyEnabled ? "Esc" : ""
                    onTriggered: Qt.quit()
                }
            }

            Menu {
                title: "Resolution"
                visible: !root.fullscreen || !system.isPlatform(System.Windows)

                MenuItem {
                    id: fullscreenEntry

                    text: "Fullscreen"
                    checkable: true
                    checked: root.fullscreen
                    shortcut: root.resolutionChangingWithKeysEnabled ? "Ctrl+F" : ""
                    onToggled: {
                        root.fullscreen = checked
                        checked = Qt.binding(function() { return root.fullscreen })
                    }
                }

                MenuItem {
                    text: "Maximize"
                    enabled: !fullscreenEntry.checked
                    checkable: true
                    checked: root.maximized
                    shortcut: root.resolutionChangingWithKeysEnabled ? "Ctrl+M" : ""
                    onToggled: {
                        root.maximized = checked
                        checked = Qt.binding(function() { return root.maximized })
                    }
                }
            }
        }
    }

    Component {
        id: resolutionEntry

        MenuItem {
            id: entry

            property int number

            // Set by hand rather than bound: triggering a checkable entry
            // toggles it, which would end a binding.
            function _update() {
                checked = gameWindowItem.menuItemIsChecked(entry)
            }

            checkable: true
            enabled: !checked
            shortcut: root.resolutionChangingWithKeysEnabled ? "Ctrl+" + number : ""
            onTriggered: {
                gameWindowItem.menuItemTriggered(entry)
                _update()
            }
            Component.onCompleted: {
                _update()
                root.widthChanged.connect(_update)
                root.heightChanged.connect(_update)
            }
        }
    }
}

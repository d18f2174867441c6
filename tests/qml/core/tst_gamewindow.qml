import QtQuick 2.5
import QtQuick.Window 2.2
import QtTest 1.1
import Nimbo 2.0

TestCase {
    id: root
    name: "GameWindow"
    when: windowShown

    Component {
        id: gameWindowComponent
        GameWindow {
            property alias scene: scene
            Scene { id: scene }
        }
    }

    function createWindow(properties) {
        var window = createTemporaryObject(gameWindowComponent, root, properties || {})
        verify(window)
        waitForRendering(window.contentItem)
        return window
    }

    function resolutionEntries(window) {
        var menu = window.menuBar.menus[1]
        var entries = []
        for (var i = 0; i < 8; ++i)
            entries.push(menu.items[i])
        return entries
    }

    function test_defaultsFromTheItem() {
        var window = createWindow()
        compare(window.width, 960)
        compare(window.height, 640)
        compare(window.minimumWidth, 5)
        compare(window.title, "") // no project configuration here
        compare(window.scaleMode, "letterbox")
        verify(!window.fullscreen)
        verify(!window.maximized)
        verify(window.shutdownAppWithEscapeKeyEnabled)
        verify(window.resolutionChangingWithKeysEnabled)
        compare(window.gameWindow.targetForResolutionChanges, window)
        verify(window.settings.databaseName === "settings")
        verify(window.landscape && !window.portrait)
    }

    function test_defaultMenuBar() {
        var window = createWindow()
        var bar = window.menuBar
        compare(bar.objectName, "_DefaultMenuBarNimbo")
        compare(bar.menus.length, 2)
        compare(bar.menus[0].title, "File")
        compare(bar.menus[0].items[0].text, "Quit")
        compare(bar.menus[0].items[0].shortcut, "Esc")
        var menu = bar.menus[1]
        compare(menu.title, "Resolution")
        compare(menu.items.length, 10)
        for (var i = 0; i < 8; ++i) {
            compare(menu.items[i].text, window.gameWindow.resolutionMenuItems[i])
            compare(menu.items[i].shortcut, "Ctrl+" + (i + 1))
        }
        compare(menu.items[8].text, "Fullscreen")
        compare(menu.items[8].shortcut, "Ctrl+F")
        compare(menu.items[9].text, "Maximize")
        compare(menu.items[9].shortcut, "Ctrl+M")
        // The window starts at 960 x 640: its entry is checked and disabled.
        verify(menu.items[0].checked && !menu.items[0].enabled)
        verify(!menu.items[1].checked && menu.items[1].enabled)

        window.resolutionChangingWithKeysEnabled = false
        window.shutdownAppWithEscapeKeyEnabled = false
        compare(menu.items[3].shortcut, "")
        compare(menu.items[8].shortcut, "")
        compare(bar.menus[0].items[0].shortcut, "")
    }

    function test_resolutionEntriesKeepOrientation_data() {
        return [
            { tag: "landscape", w: 960, h: 640, entry: 1, expectW: 480, expectH: 320 },
            { tag: "portrait", w: 640, h: 960, entry: 3, expectW: 750, expectH: 1334 },
        ]
    }

    function test_resolutionEntriesKeepOrientation(data) {
        var window = createWindow({ width: data.w, height: data.h })
        var item = window.gameWindow
        var entries = resolutionEntries(window)
        entries[data.entry].trigger()
        compare(window.width, data.expectW)
        compare(window.height, data.expectH)
        tryCompare(item, "width", data.expectW)
        // Checked follows the size, not the last click; the platform window
        // may report the height after the width.
        tryVerify(function() { return entries[data.entry].checked && !entries[data.entry].enabled })
        for (var i = 0; i < entries.length; ++i) {
            if (i !== data.entry)
                verify(!entries[i].checked, entries[i].text)
        }
        compare(item.menuItemIsChecked({ text: "1334 x 750 (x)" }),
                data.entry === 3)
        window.width = 960
        window.height = 640
        // The platform window reports the new size a moment later.
        tryVerify(function() { return entries[0].checked && !entries[data.entry].checked })
    }

    function test_resolutionChangeLeavesFullscreenAndMaximized() {
        var window = createWindow()
        window.maximized = true
        compare(window.visibility, Window.Maximized)
        resolutionEntries(window)[1].trigger()
        verify(!window.maximized)
        window.fullscreen = true
        compare(window.visibility, Window.FullScreen)
        window.gameWindow.updateDeclarativeViewWindowSize(1136, 640)
        verify(!window.fullscreen)
        verify(window.visibility !== Window.FullScreen)
        compare(window.width, 1136)
        compare(window.height, 640)
    }

    function test_windowStateFollowsBothWays() {
        var window = createWindow()
        window.fullscreen = true
        compare(window.visibility, Window.FullScreen)
        verify(!window.maximized)
        window.maximized = true
        compare(window.visibility, Window.Maximized)
        verify(!window.fullscreen)
        window.maximized = false
        verify(window.visibility !== Window.Maximized && window.visibility !== Window.FullScreen)

        // The platform changes the window: the flags follow.
        window.showFullScreen()
        verify(window.fullscreen && !window.maximized)
        window.showMaximized()
        verify(window.maximized && !window.fullscreen)
        window.showNormal()
        verify(!window.maximized && !window.fullscreen)

        // The menu entries show the state and set it.
        var menu = window.menuBar.menus[1]
        menu.items[8].trigger()
        verify(window.fullscreen)
        verify(menu.items[8].checked && !menu.items[9].enabled)
        window.showNormal()
        verify(!menu.items[8].checked && menu.items[9].enabled)
        menu.items[9].trigger()
        verify(window.maximized && menu.items[9].checked)
    }

    function test_frameCounter() {
        var window = createWindow({ displayFpsEnabled: true, displayFpsColor: "red" })
        var counter = null
        for (var i = 0; i < window.gameWindow.children.length; ++i) {
            if (window.gameWindow.children[i].z === 9999)
                counter = window.gameWindow.children[i]
        }
        verify(counter && counter.visible)
        compare(counter.color, Qt.rgba(1, 0, 0, 1))
        compare(counter.font.pixelSize, 24)
        tryVerify(function() { return Number(counter.text) > 0 }, 3000)
        verify(Number(counter.text) <= 60)
        window.displayFpsEnabled = false
        verify(!counter.visible)
    }
}


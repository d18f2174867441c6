import QtQuick 2.5
import QtQuick.Controls 1.4
import Nimbo 2.0
import NimboLauncher 1.0
import "private"

// The debug overlay of a running sample, over its window: the frame rate
// with a graph of the last seconds, the sample's items and physics bodies,
// the engine's pause with single steps, a time scale for the game loop and a
// debug drawing of every physics world. F1 in the sample's window or its
// "Debug" menu shows it. The sample knows nothing of it: everything is found
// by looking through the sample's objects.
Item {
    id: root

    // The running sample's window, or null.
    property var sample: null
    // The top item of that window, which the overlay covers.
    property Item sampleRootItem: null
    property bool shown: false
    property bool physicsDebugDrawing: false
    readonly property bool paused: system.gamePaused
    readonly property var timeScales: [0.25, 0.5, 1, 2, 4]
    readonly property alias inspector: inspector
    // Whether the pause is the overlay's own, to be undone with the sample.
    property bool _pausedHere: false
    // One debug view per world of the sample.
    property var _debugDraws: []
    // Whether the entry is in the overlay's tab, for want of a menu bar.
    property bool _ownMenu: true

    function pause() {
        if (!sample || paused)
            return
        system.pauseGameForObject(sample)
        _pausedHere = true
    }

    function resume() {
        if (!paused)
            return
        // The object only names the engine; it resumes whatever was paused.
        system.resumeGameForObject(root)
        _pausedHere = false
    }

    function stepOnce() {
        if (paused)
            nimboScheduler.stepOnce()
    }

    function setTimeScale(timeScale) {
        nimboScheduler.timeScale = timeScale
    }

    function refresh() {
        inspector.inspect(sample, sample && sample.contentItem ? sample.contentItem : null)
        _updateDebugDraws()
    }

    // What the overlay changed in the engine goes with the sample it was for.
    function _forgetSample() {
        if (_pausedHere)
            resume()
        setTimeScale(1)
        shown = false
        physicsDebugDrawing = false
        _updateDebugDraws()
    }

    function _updateDebugDraws() {
        var worlds = physicsDebugDrawing && sample ? inspector.worlds : []
        var kept = []
        for (var i = 0; i < _debugDraws.length; ++i) {
            var view = _debugDraws[i]
            if (view.world && worlds.indexOf(view.world) !== -1)
                kept.push(view)
            else
                view.destroy()
        }
        for (var j = 0; j < worlds.length; ++j) {
            var known = false
            for (var k = 0; k < kept.length; ++k)
                known = known || kept[k].world === worlds[j]
            if (!known)
                kept.push(debugDrawView.createObject(debugDrawLayer, { world: worlds[j] }))
        }
        _debugDraws = kept
    }

    // Into the window's own menu bar when it has one. Without one the
    // overlay's tab holds the entry: a menu bar added to the window would
    // take Escape, which closes the sample, for itself.
    function _addMenuEntry() {
        var menuBar = sample && sample.menuBar ? sample.menuBar : null
        _ownMenu = menuBar === null
        if (_ownMenu)
            return
        // Made with the menu as parent, it goes with the sample's window.
        var menu = menuBar.menus[0]
        menu.insertItem(menu.items.length, menuEntry.createObject(menu, { shortcut: "F1" }))
    }

    parent: sampleRootItem
    visible: sampleRootItem !== null
    anchors.fill: parent
    z: 9998 // over the sample, under the launcher's error bar

    onSampleChanged: {
        _forgetSample()
        _addMenuEntry()
    }
    onShownChanged: if (shown) refresh()
    onPhysicsDebugDrawingChanged: refresh()
    Component.onDestruction: _forgetSample()

    SampleInspector {
        id: inspector
    }

    FrameRateMeter {
        id: meter
        window: root.sample
        running: root.shown
        onMeasured: graph.requestPaint()
    }

    // Counts and worlds change as the game goes on; looked at again only
    // while someone looks.
    Timer {
        interval: 500
        repeat: true
        running: root.sample !== null && (root.shown || root.physicsDebugDrawing)
        onTriggered: root.refresh()
    }

    Item {
        id: debugDrawLayer
        anchors.fill: parent
    }

    Component {
        id: debugDrawView

        DebugDraw {
            id: view

            // At the world's origin and scale in the window, wherever the
            // sample's scenes and camera have moved and scaled it.
            function place() {
                if (!world)
                    return
                var origin = world.mapToItem(debugDrawLayer, 0, 0)
                var unit = world.mapToItem(debugDrawLayer, 1, 0)
                x = origin.x
                y = origin.y
                scale = unit.x - origin.x
            }

            transformOrigin: Item.TopLeft
            opacity: 0.5
            Component.onCompleted: place()

            Connections {
                target: view.world
                function onStepped() { view.place() }
            }
        }
    }

    Rectangle {
        id: panel
        objectName: "debugOverlayPanel"
        visible: root.shown
        x: 8
        y: 8
        width: column.width + 20
        height: column.height + 20
        radius: 4
        color: "#dd171717"

        // The panel's clicks are the overlay's, not the game's.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        Column {
            id: column
            x: 10
            y: 10
            spacing: 8

            Text {
                text: "Debug Overlay (F1)"
                color: Palette.accent
                font.pixelSize: 14
                font.bold: true
            }

            Text {
                objectName: "debugOverlayFrameRate"
                text: meter.framesPerSecond + " fps   " + meter.frameTime.toFixed(1) + " ms per frame"
                color: Palette.text
                font.pixelSize: 13
            }

            // The time of every frame of the last seconds, newest on the
            // right, over a time axis; the grey line marks 60 frames a second.
            Canvas {
                id: graph
                objectName: "debugOverlayGraph"
                width: 280
                height: 60

                readonly property real topMilliseconds: 50

                onPaint: {
                    var context = getContext("2d")
                    context.reset()
                    context.fillStyle = "#40000000"
                    context.fillRect(0, 0, width, height)
                    var target = height - 1000 / 60 / topMilliseconds * height
                    context.strokeStyle = "#80ffffff"
                    context.lineWidth = 1
                    context.beginPath()
                    context.moveTo(0, target)
                    context.lineTo(width, target)
                    context.stroke()
                    // Back in time from the right edge, each frame as wide as it took.
                    var times = meter.frameTimes
                    var pixelsPerMillisecond = width / (meter.historySeconds * 1000)
                    var px = width
                    context.strokeStyle = String(Palette.accent)
                    context.lineWidth = 1.5
                    context.beginPath()
                    for (var i = times.length - 1; i >= 0; --i) {
                        var py = height - Math.min(times[i], topMilliseconds) / topMilliseconds * height
                        if (i === times.length - 1)
                            context.moveTo(px, py)
                        else
                            context.lineTo(px, py)
                        px -= times[i] * pixelsPerMillisecond
                        context.lineTo(px, py)
                    }
                    context.stroke()
                }
            }

            Text {
                objectName: "debugOverlayCounts"
                text: "Items: " + inspector.itemCount + "   Bodies: " + inspector.bodyCount
                      + "   Worlds: " + inspector.worlds.length
                color: Palette.text
                font.pixelSize: 13
            }

            Row {
                spacing: 6

                OverlayButton {
                    objectName: "debugOverlayPause"
                    text: root.paused ? "Resume" : "Pause"
                    onClicked: root.paused ? root.resume() : root.pause()
                }

                OverlayButton {
                    objectName: "debugOverlayStep"
                    text: "Step one frame"
                    enabled: root.paused
                    onClicked: root.stepOnce()
                }
            }

            Row {
                spacing: 4

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Time scale"
                    color: Palette.text
                    font.pixelSize: 13
                }

                Repeater {
                    model: root.timeScales

                    OverlayButton {
                        objectName: "debugOverlayTimeScale" + modelData
                        text: modelData + "x"
                        checked: nimboScheduler.timeScale === modelData
                        onClicked: root.setTimeScale(modelData)
                    }
                }
            }

            OverlayButton {
                objectName: "debugOverlayDebugDraw"
                text: "Physics debug drawing"
                checked: root.physicsDebugDrawing
                onClicked: root.physicsDebugDrawing = !root.physicsDebugDrawing
            }
        }
    }

    // The window's menu when it has none: a small tab in its top right corner.
    Rectangle {
        objectName: "debugMenuTab"
        visible: root._ownMenu
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        width: tabLabel.implicitWidth + 14
        height: 20
        radius: 3
        color: "#cc171717"
        opacity: tabMouse.containsMouse || debugMenu.__popupVisible ? 1 : 0.4

        Text {
            id: tabLabel
            anchors.centerIn: parent
            text: "Debug \u25be"
            color: Palette.text
            font.pixelSize: 11
        }

        MouseArea {
            id: tabMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: debugMenu.popup()
        }
    }

    Menu {
        id: debugMenu
        objectName: "debugMenu"
        title: "Debug"

        // One F1 at a time: two would make the key ambiguous.
        DebugOverlayEntry {
            shortcut: root._ownMenu ? "F1" : ""
        }
    }

    Component {
        id: menuEntry

        DebugOverlayEntry {}
    }

    component DebugOverlayEntry: MenuItem {
        text: "Debug Overlay"
        checkable: true
        checked: root.shown
        onToggled: {
            root.shown = checked
            checked = Qt.binding(function() { return root.shown })
        }
    }
}

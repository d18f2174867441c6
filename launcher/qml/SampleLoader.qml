import QtQuick 2.5
import QtQuick.Window 2.2
import NimboLauncher 1.0

// Opens a sample the way the launcher does: its main file is created
// asynchronously, its window is placed at (lastX, lastY), and Escape is left
// to the launcher. Every launch reads the sample's files from disk; while it
// runs, its folder is watched and a change reloads it in its window. Errors
// are shown: over the running sample, or in a window of their own when it
// failed to load. The health check loads every sample through this too.
Loader {
    id: root

    property int lastX: 0
    property int lastY: 0
    // The errors shown, as SampleSupervisor lists them.
    readonly property alias errors: supervisor.errors
    // The top item of the sample's window, where the launcher puts what it
    // shows over the sample; null while none is loaded.
    readonly property Item sampleRootItem: _rootItemOf(item)
    // True while an edit that does not compile waits over the running version.
    property bool _editRefused: false

    // The error window was closed: the launcher unloads the sample.
    signal errorWindowClosed()

    // Loads `url` (empty: unloads); the sample already open stays as it is.
    function open(url) {
        var text = url ? url.toString() : ""
        if (text === source.toString())
            return
        supervisor.folder = ""
        _restart(text)
    }

    // Loads the open sample again from its files.
    function reload() {
        _restart(source.toString())
    }

    // The window's own root item: an ApplicationWindow's contentItem is only
    // the area below its menu bar, and items above it would cover the bar.
    function _rootItemOf(window) {
        var top = window && window.contentItem ? window.contentItem : null
        while (top && top.parent)
            top = top.parent
        return top
    }

    function _restart(text) {
        _editRefused = false
        supervisor.clearErrors()
        source = ""
        if (text === "")
            return
        supervisor.forgetUnusedFiles()
        supervisor.folder = text.substring(0, text.lastIndexOf("/") + 1)
        source = text
    }

    asynchronous: true

    onLoaded: {
        item.x = lastX
        item.y = lastY
        item.shutdownAppWithEscapeKeyEnabled = false
    }
    onStatusChanged: {
        if (status !== Loader.Error)
            return
        supervisor.takeLoadErrors(source)
        var lines = []
        for (var i = 0; i < supervisor.errors.length; ++i) {
            var error = supervisor.errors[i]
            lines.push(error.url + ":" + error.line + " " + error.message)
        }
        console.warn("SampleLauncher: the sample " + source + " failed to load:\n" + lines.join("\n"))
    }

    SampleSupervisor {
        id: supervisor
        onFilesChanged: {
            if (root.source.toString() === "")
                return
            // A broken edit shows its errors over the running version and replaces nothing.
            if (root.status === Loader.Ready && !compileFolder()) {
                root._editRefused = true
                return
            }
            root.reload()
        }
    }

    // Over the running sample's window.
    SampleErrorPanel {
        objectName: "sampleErrorBar"
        parent: root.sampleRootItem || root
        width: parent.width
        visible: root.status === Loader.Ready && root.errors.length > 0
        errors: root.errors
        heading: root._editRefused ? "The changed files have errors; the last version that loaded keeps running."
                                   : "The sample reported errors."
        // Later: the reload takes the window this click is still in.
        onRetry: Qt.callLater(root.reload)
    }

    // In place of a window that could not be made. Made only when needed:
    // a window, even hidden, would count as one the launcher has open.
    Loader {
        active: root.status === Loader.Error
        sourceComponent: Window {
            id: errorWindow
            objectName: "sampleErrorWindow"
            x: root.lastX
            y: root.lastY
            width: 800
            height: Math.max(240, failurePanel.height)
            visible: true
            title: "The sample failed to load"
            color: "#20303c"
            onClosing: root.errorWindowClosed()

            SampleErrorPanel {
                id: failurePanel
                width: errorWindow.width
                errors: root.errors
                heading: "The sample failed to load. Fix the files below; it loads again when you save them."
                onRetry: Qt.callLater(root.reload)
            }
        }
    }
}

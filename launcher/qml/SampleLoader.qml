import QtQuick 2.5

// Opens a sample the way the launcher does: its main file is created
// asynchronously, its window is placed at (lastX, lastY), and Escape is left
// to the launcher. The health check loads every sample through this too.
Loader {
    id: root

    property int lastX: 0
    property int lastY: 0

    asynchronous: true

    onLoaded: {
        item.x = lastX
        item.y = lastY
        item.shutdownAppWithEscapeKeyEnabled = false
    }
    onStatusChanged: {
        if (status !== Loader.Error)
            return
        // The loader keeps the errors to itself; the component cache still has them.
        var failed = Qt.createComponent(source)
        console.warn("SampleLauncher: the sample " + source + " failed to load:\n" + failed.errorString())
    }
}

import QtQuick 2.5

// Loads the QML file that forms a level's fixed part.
Item {
    id: root

    property alias levelSource: loader.source
    readonly property alias loadedLevel: loader.item

    signal error()
    signal loading()
    signal loaded()

    Loader {
        id: loader
        anchors.fill: parent
        onStatusChanged: {
            if (status === Loader.Error) {
                console.warn("ERROR: LeveLoader: error at loading level with url", source, "- is the url correct?")
                root.state = "error"
                root.error()
            } else if (status === Loader.Loading) {
                root.state = "loading"
                root.loading()
            } else if (status === Loader.Ready) {
                root.state = ""
                root.loaded()
            }
        }
    }

    states: [
        State { name: "error" },
        State { name: "loading" }
    ]
}

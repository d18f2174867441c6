import QtQuick 2.5
import Nimbo 2.0

// A stand-in for an app that saves its data, run as a child process:
//   nimbo-run saver.qml storage|file save-once|save-forever|load FIRST
// Every save writes generation g: a JSON object whose payload is many
// megabytes of one digit, so a save takes long enough to be caught in the
// middle and a torn value is seen at once. Progress goes to standard error.
Item {
    id: root

    readonly property var args: Qt.application.arguments
    readonly property string target: args[args.length - 3]
    readonly property string mode: args[args.length - 2]
    readonly property int first: parseInt(args[args.length - 1])
    readonly property int payloadLength: 8 * 1024 * 1024
    readonly property string fileName: "saves/progress.json"

    function generationValue(generation) {
        return { "generation": generation, "payload": new Array(payloadLength + 1).join(String(generation % 10)) }
    }

    function save(generation) {
        var value = generationValue(generation)
        var saved = target === "storage" ? storage.setValue("progress", value) === 1
                                         : fileUtils.writeFile(fileName, JSON.stringify(value))
        console.warn(saved ? "saver: saved " + generation : "saver: save failed " + generation)
    }

    function load() {
        var value
        if (target === "storage") {
            value = storage.getValue("progress")
        } else {
            var text = fileUtils.readFile(fileName)
            try {
                value = JSON.parse(text)
            } catch (error) {
                value = undefined
            }
        }
        if (!value) {
            console.warn("saver: loaded nothing")
            return
        }
        var whole = value.payload === generationValue(value.generation).payload
        console.warn(whole ? "saver: loaded " + value.generation : "saver: loaded a torn value")
    }

    Storage {
        id: storage
        databaseName: "saver"
    }

    Component.onCompleted: {
        if (mode === "load") {
            load()
        } else if (mode === "save-once") {
            save(first)
        } else {
            // The parent kills it long before it runs out.
            for (var generation = first; generation < first + 1000; ++generation)
                save(generation)
        }
        Qt.callLater(Qt.quit)
    }
}

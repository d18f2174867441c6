import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0
import "files.js" as Files

// Plain text files through the engine's fileUtils: writeFile, readFile,
// listFiles and removeDir on a folder in the user's documents folder. Save a
// note under a name, pick it from the list to read it back, or delete the
// whole folder.
GameWindow {
    id: gameWindow

    property var noteNames: []
    property string status: ""

    function refresh() {
        noteNames = Files.names(fileUtils)
    }

    function save() {
        var name = nameField.text.trim()
        if (!Files.isValidName(name)) {
            status = "A name is made of letters, digits, blanks, \"-\" and \"_\"."
            return
        }
        // An empty note would be no file at all: writeFile refuses empty data.
        if (fileUtils.writeFile(Files.pathOf(name), editor.text === "" ? "\n" : editor.text))
            status = "Saved " + name + ".txt"
        else
            status = "Could not save " + name + ".txt"
        refresh()
    }

    function open(name) {
        nameField.text = name
        editor.text = fileUtils.readFile(Files.pathOf(name))
        status = "Read " + name + ".txt"
    }

    function removeAll() {
        status = fileUtils.removeDir(Files.folder) ? "Deleted the folder" : "Could not delete the folder"
        refresh()
    }

    title: "Files"
    width: 480
    height: 640
    color: Theme.backgroundColor

    Component.onCompleted: refresh()

    ColumnLayout {
        anchors { fill: parent; margins: 16 }
        spacing: 10

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WrapAnywhere
            color: Theme.secondaryTextColor
            text: "Folder: " + fileUtils.stripSchemeFromUrl(fileUtils.getDataStorageUrl(Files.folder))
        }
        RowLayout {
            TextField {
                id: nameField
                objectName: "nameField"
                Layout.fillWidth: true
                placeholderText: "Name of the note"
                text: "shopping"
            }
            Button { objectName: "saveButton"; text: "Save"; onClicked: gameWindow.save() }
        }
        TextArea {
            id: editor
            objectName: "editor"
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            text: "Milk\nApples\nA new notebook\n"
        }
        Label { objectName: "status"; text: gameWindow.status; color: Theme.tintColor }

        Label { text: gameWindow.noteNames.length + " notes in the folder"; color: Theme.textColor; font.pixelSize: 18 }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: gameWindow.noteNames
            delegate: Rectangle {
                objectName: "note_" + modelData
                width: ListView.view.width
                height: 40
                color: modelData === nameField.text ? Theme.dividerColor : "transparent"
                Label { anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                        text: modelData + ".txt"; color: Theme.textColor; font.pixelSize: Theme.fontPixelSize }
                MouseArea { anchors.fill: parent; onClicked: gameWindow.open(modelData) }
            }
        }
        Button { objectName: "deleteButton"; text: "Delete the folder"; onClicked: gameWindow.removeAll() }
    }
}

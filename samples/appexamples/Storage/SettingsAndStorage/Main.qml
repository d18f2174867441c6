import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0

// Two ways to keep data between runs. The window's own `settings` keeps a
// fixed set of values (user name, sound, music) and saves each the moment it
// changes; a Storage of the app's own keeps anything JSON can hold under a
// key, here a list of bookmarks and the number of starts.
GameWindow {
    id: gameWindow

    property var bookmarks: []
    property int starts: 0

    function addBookmark() {
        var text = bookmarkField.text.trim()
        if (text === "")
            return
        // A new array, so that bindings to the list see the change.
        bookmarks = bookmarks.concat([text])
        appStorage.setValue("bookmarks", bookmarks)
        bookmarkField.text = ""
    }

    function removeBookmark(index) {
        var copy = bookmarks.slice()
        copy.splice(index, 1)
        bookmarks = copy
        appStorage.setValue("bookmarks", bookmarks)
    }

    title: "Settings and Storage"
    width: 480
    height: 640
    color: Theme.backgroundColor

    Storage {
        id: appStorage
        databaseName: "settingsAndStorageExample"

        Component.onCompleted: {
            // Nothing stored yet on a first start: keep the empty defaults.
            var stored = getValue("bookmarks")
            if (Array.isArray(stored))
                gameWindow.bookmarks = stored
            var startsSoFar = getValue("starts")
            gameWindow.starts = (typeof startsSoFar === "number" ? startsSoFar : 0) + 1
            setValue("starts", gameWindow.starts)
        }
    }

    ColumnLayout {
        anchors { fill: parent; margins: 16 }
        spacing: 12

        Label { text: "The window's settings"; color: Theme.tintColor; font.pixelSize: 20 }
        RowLayout {
            Label { text: "Name"; color: Theme.textColor }
            TextField {
                objectName: "nameField"
                Layout.fillWidth: true
                placeholderText: "Your name"
                text: gameWindow.settings.username
                onEditingFinished: gameWindow.settings.username = text
            }
        }
        RowLayout {
            spacing: 24
            CheckBox { text: "Sound"; checked: gameWindow.settings.soundEnabled
                       onClicked: gameWindow.settings.soundEnabled = checked }
            CheckBox { text: "Music"; checked: gameWindow.settings.musicEnabled
                       onClicked: gameWindow.settings.musicEnabled = checked }
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Theme.secondaryTextColor
            text: gameWindow.settings.username === "" ? "No name saved yet." : "Hello " + gameWindow.settings.username + "!"
        }

        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.dividerColor }

        Label { text: "A Storage of its own"; color: Theme.tintColor; font.pixelSize: 20 }
        Label {
            objectName: "startsLabel"
            color: Theme.secondaryTextColor
            text: gameWindow.starts === 1 ? "This is the first start." : "Started " + gameWindow.starts + " times."
        }
        RowLayout {
            TextField {
                id: bookmarkField
                objectName: "bookmarkField"
                Layout.fillWidth: true
                placeholderText: "A page to remember"
                onAccepted: gameWindow.addBookmark()
            }
            Button { text: "Add"; onClicked: gameWindow.addBookmark() }
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: gameWindow.bookmarks
            delegate: Item {
                width: ListView.view.width
                height: 40
                Label { anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        text: "\u2022 " + modelData; color: Theme.textColor; font.pixelSize: Theme.fontPixelSize }
                Label {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: "\u00d7"
                    font.pixelSize: 22
                    color: Theme.secondaryTextColor
                    MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: gameWindow.removeBookmark(index) }
                }
            }
        }
    }
}

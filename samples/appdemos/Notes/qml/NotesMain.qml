import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0
import "notes.js" as NotesDb

// Notes: write notes with tags, find them again by any word in them or by a
// tag. The notes live in a local SQLite database with a full-text index;
// every save is one transaction, so a note is stored whole or not at all.
GameWindow {
    id: gameWindow

    // The note in the editor; -1 for a new one not saved yet.
    property int currentNoteId: -1
    property string currentTag
    property alias searchText: searchField.text

    function refresh() {
        var tags = NotesDb.tags()
        // A tag whose last note went shows all notes again.
        if (currentTag !== "" && !tags.some(function(entry) { return entry.tag === currentTag }))
            currentTag = ""
        var notes = NotesDb.find(searchField.text, currentTag)
        noteModel.clear()
        for (var i = 0; i < notes.length; ++i)
            noteModel.append(notes[i])
        tagModel.clear()
        tagModel.append({ "tag": "", "uses": NotesDb.count() })
        for (var j = 0; j < tags.length; ++j)
            tagModel.append(tags[j])
    }

    // What the editor shows differs from what is stored.
    function editorChanged() {
        var stored = currentNoteId === -1 ? { "title": "", "tags": "", "body": "" } : NotesDb.note(currentNoteId)
        return !stored || titleField.text !== stored.title || bodyArea.text !== stored.body
               || NotesDb.tagText(NotesDb.tagList(tagsField.text)) !== stored.tags
    }

    // Leaving a note keeps what was typed into it.
    function keepEdits() {
        if (editorChanged())
            saveNote()
    }

    // The cursor goes to the start first: Controls 1 keeps its old position
    // for a moment and complains when the new text is shorter.
    function showBody(text) {
        bodyArea.cursorPosition = 0
        bodyArea.text = text
    }

    function newNote() {
        keepEdits()
        clearEditor()
    }

    function clearEditor() {
        currentNoteId = -1
        titleField.text = ""
        tagsField.text = ""
        showBody("")
        titleField.forceActiveFocus()
    }

    function openNote(id) {
        var note = NotesDb.note(id)
        if (!note)
            return
        keepEdits()
        currentNoteId = id
        titleField.text = note.title
        tagsField.text = note.tags
        showBody(note.body)
    }

    function saveNote() {
        if (titleField.text.trim() === "" && bodyArea.text.trim() === "")
            return
        currentNoteId = NotesDb.save(currentNoteId, titleField.text, bodyArea.text, tagsField.text)
        tagsField.text = NotesDb.tagText(NotesDb.tagList(tagsField.text))
        refresh()
    }

    function deleteNote() {
        if (currentNoteId !== -1)
            NotesDb.remove(currentNoteId)
        clearEditor()
        refresh()
    }

    title: "Notes"
    width: 900
    height: 600
    color: Theme.backgroundColor

    onClosing: keepEdits()

    Component.onCompleted: {
        NotesDb.open()
        refresh()
        if (noteModel.count > 0)
            openNote(noteModel.get(0).id)
    }

    ListModel {
        id: noteModel
    }

    ListModel {
        id: tagModel
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        ColumnLayout {
            Layout.preferredWidth: 320
            Layout.fillHeight: true
            spacing: 8

            TextField {
                id: searchField
                objectName: "searchField"
                Layout.fillWidth: true
                placeholderText: "Search all notes"
                onTextChanged: gameWindow.refresh()
            }

            Flow {
                Layout.fillWidth: true
                spacing: 6

                Repeater {
                    model: tagModel

                    delegate: Rectangle {
                        objectName: "tag_" + (model.tag || "all")
                        readonly property bool chosen: gameWindow.currentTag === model.tag
                        width: tagLabel.implicitWidth + 16
                        height: tagLabel.implicitHeight + 8
                        radius: height / 2
                        color: chosen ? Theme.tintColor : "#eeeeee"

                        Label {
                            id: tagLabel
                            anchors.centerIn: parent
                            text: (model.tag || "All") + " " + model.uses
                            textFormat: Text.PlainText
                            color: parent.chosen ? "white" : Theme.textColor
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                gameWindow.currentTag = model.tag
                                gameWindow.refresh()
                            }
                        }
                    }
                }
            }

            ListView {
                id: noteList
                objectName: "noteList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: noteModel

                delegate: Rectangle {
                    objectName: "note_" + index
                    width: noteList.width
                    height: 58
                    color: model.id === gameWindow.currentNoteId ? "#e3f4fa" : Theme.backgroundColor

                    Column {
                        anchors.fill: parent
                        anchors.margins: 8
                        spacing: 2

                        Label {
                            width: parent.width
                            text: model.title || "Untitled"
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.bold: true
                            color: Theme.textColor
                        }

                        Label {
                            width: parent.width
                            text: model.tags ? model.tags + " · " + model.preview : model.preview
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Theme.secondaryTextColor
                        }
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.dividerColor
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: gameWindow.openNote(model.id)
                    }
                }

                Label {
                    anchors.centerIn: parent
                    visible: noteModel.count === 0
                    text: searchField.text !== "" || gameWindow.currentTag !== "" ? "No note matches." : "No notes yet."
                    color: Theme.secondaryTextColor
                }
            }
        }

        Rectangle {
            Layout.fillHeight: true
            width: 1
            color: Theme.dividerColor
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            TextField {
                id: titleField
                objectName: "titleField"
                Layout.fillWidth: true
                placeholderText: "Title"
                font.pixelSize: 20
            }

            TextField {
                id: tagsField
                objectName: "tagsField"
                Layout.fillWidth: true
                placeholderText: "Tags, separated by commas"
            }

            TextArea {
                id: bodyArea
                objectName: "bodyArea"
                Layout.fillWidth: true
                Layout.fillHeight: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
            }

            RowLayout {
                Layout.fillWidth: true

                Button {
                    objectName: "newButton"
                    text: "New"
                    onClicked: gameWindow.newNote()
                }

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    objectName: "deleteButton"
                    text: "Delete"
                    enabled: gameWindow.currentNoteId !== -1
                    onClicked: gameWindow.deleteNote()
                }

                Button {
                    objectName: "saveButton"
                    text: "Save"
                    enabled: titleField.text.trim() !== "" || bodyArea.text.trim() !== ""
                    onClicked: gameWindow.saveNote()
                }
            }
        }
    }
}

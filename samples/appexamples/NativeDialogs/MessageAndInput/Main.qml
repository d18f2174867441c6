import QtQuick 2.5
import QtQml 2.2
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0

// The platform's own dialogs through nativeUtils: a message box with OK, a
// question with OK and Cancel, and a text input. Each call returns at once
// in QML terms; the answer comes back as a signal, shown in the log below.
GameWindow {
    id: gameWindow

    property string userName: "friend"
    // What the last opened dialog was for, so one handler can tell answers apart.
    property string _asking: ""

    function log(line) {
        answers.insert(0, { "line": line })
    }

    function ask(what) {
        _asking = what
        if (what === "notice")
            nativeUtils.displayMessageBox("Saved", "Your changes are saved.")
        else if (what === "question")
            nativeUtils.displayMessageBox("Delete the draft?", "This cannot be undone.", 2)
        else
            nativeUtils.displayTextInput("Your name", "What shall the app call you?", "Your name", "")
    }

    title: "Message Box and Text Input"
    width: 480
    height: 640
    color: Theme.backgroundColor

    Connections {
        target: nativeUtils
        function onMessageBoxFinished(accepted) {
            if (gameWindow._asking === "question")
                gameWindow.log(accepted ? "The draft is deleted." : "The draft is kept.")
            else if (gameWindow._asking === "notice")
                gameWindow.log("Message seen.")
            gameWindow._asking = ""
        }
        function onTextInputFinished(accepted, enteredText) {
            if (gameWindow._asking !== "name")
                return
            gameWindow._asking = ""
            var name = enteredText.trim()
            if (accepted && name !== "") {
                gameWindow.userName = name
                gameWindow.log("Hello " + name + "!")
            } else {
                gameWindow.log("The name stays " + gameWindow.userName + ".")
            }
        }
    }

    ListModel {
        id: answers
        objectName: "answers"
    }

    ColumnLayout {
        anchors { fill: parent; margins: 16 }
        spacing: 12

        Label {
            objectName: "greeting"
            text: "Hello " + gameWindow.userName
            color: Theme.textColor
            font.pixelSize: 24
        }
        Button { objectName: "noticeButton"; Layout.fillWidth: true; text: "Show a message"; onClicked: gameWindow.ask("notice") }
        Button { objectName: "questionButton"; Layout.fillWidth: true; text: "Ask OK or Cancel"; onClicked: gameWindow.ask("question") }
        Button { objectName: "nameButton"; Layout.fillWidth: true; text: "Ask for a name"; onClicked: gameWindow.ask("name") }

        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.dividerColor }
        Label { text: "Answers"; color: Theme.tintColor; font.pixelSize: 18 }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: answers
            delegate: Label {
                width: ListView.view.width
                height: 32
                text: line
                color: index === 0 ? Theme.textColor : Theme.secondaryTextColor
                font.pixelSize: Theme.fontPixelSize
            }
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Theme.secondaryTextColor
            text: "The dialogs are modal: while one is open the app keeps running, but waits for your answer."
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0
import "../common"

// A dialogue box that types its lines with a TypeWriterItem: the text
// element binds to typeWriterText, which grows by one character every
// typeDelay milliseconds. Pause stops the typing where it is and Resume
// goes on from there; Skip shows the rest of the line at once (a delay of 0
// publishes the whole text), and once a line is complete it goes on to the
// next one, which starts typing from the beginning.
MovementWindow {
    id: root

    property int line: 0
    readonly property int typeDelay: 45 // milliseconds per character
    readonly property var lines: [
        { "speaker": "Captain", "text": "Engines are warm. We leave the harbour at first light, so stow everything that rolls." },
        { "speaker": "Navigator", "text": "The wind turns north after noon. If we hold this course we reach the lighthouse by dusk." },
        { "speaker": "Captain", "text": "Then hold it. And somebody wake the cook: nobody crosses the bay on an empty stomach." }
    ]

    function skip() {
        if (!typeWriter.finished) {
            typeWriter.typeDelay = 0
            typeWriter.typeDelay = root.typeDelay
        } else {
            line = (line + 1) % lines.length
            typeWriter.start()
        }
    }

    function pauseOrResume() {
        if (typeWriter.running)
            typeWriter.pause()
        else if (!typeWriter.finished)
            typeWriter.start()
    }

    title: "Type-Writer Dialogue"
    hint: "Space or Skip: the rest of the line, then the next; P pauses and resumes"

    onSceneKeyPressed: {
        if (event.key === Qt.Key_Space) {
            skip()
            event.accepted = true
        } else if (event.key === Qt.Key_P) {
            pauseOrResume()
            event.accepted = true
        }
    }

    TypeWriterItem {
        id: typeWriter
        objectName: "typeWriter"
        typeDelay: root.typeDelay
        textSource: root.lines[root.line].text
    }

    // The harbour at dawn.
    Rectangle {
        y: 40
        width: parent.width
        height: 300
        gradient: Gradient {
            GradientStop { position: 0; color: "#37474f" }
            GradientStop { position: 1; color: "#ffab91" }
        }
    }
    Rectangle {
        y: 340
        width: parent.width
        height: 260
        color: "#1a3a4a"
    }
    Rectangle {
        x: 560; y: 180; width: 26; height: 160
        color: "#eceff1"
        Rectangle { x: -6; y: -18; width: 38; height: 22; radius: 4; color: "#fff59d" }
    }
    // The two speakers: the one talking stands taller.
    Repeater {
        model: ["Captain", "Navigator"]
        Item {
            readonly property bool talking: root.lines[root.line].speaker === modelData
            x: 120 + index * 200
            y: talking ? 232 : 246
            Behavior on y { NumberAnimation { duration: 150 } }
            Rectangle { x: 10; width: 44; height: 44; radius: 22; color: index === 0 ? "#ffcc80" : "#bcaaa4" }
            Rectangle { y: 48; width: 64; height: 70; radius: 10; color: index === 0 ? "#1565c0" : "#6a1b9a" }
        }
    }

    Rectangle {
        x: 40
        y: 380
        width: parent.width - 80
        height: 150
        radius: 10
        color: "#ee263238"
        border.color: "#90a4ae"
        border.width: 2

        Text {
            x: 20
            y: 14
            color: "#ffcc80"
            font.pixelSize: 18
            font.bold: true
            text: root.lines[root.line].speaker
        }
        Text {
            objectName: "dialogueText"
            x: 20
            y: 46
            width: parent.width - 40
            color: "#eceff1"
            font.pixelSize: 20
            wrapMode: Text.WordWrap
            text: typeWriter.typeWriterText
        }
        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 14
            color: "#90a4ae"
            font.pixelSize: 14
            text: typeWriter.running ? "typing…" : typeWriter.finished ? "▼ Space for the next line" : "paused"
        }
    }

    Row {
        x: 40
        y: 544
        spacing: 12

        ExampleButton {
            objectName: "pauseButton"
            text: typeWriter.running || typeWriter.finished ? "Pause (P)" : "Resume (P)"
            onClicked: root.pauseOrResume()
        }
        ExampleButton {
            objectName: "skipButton"
            text: typeWriter.finished ? "Next line (Space)" : "Skip (Space)"
            onClicked: root.skip()
        }
    }
}

import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0

// A StackView: pick a planet and its page is pushed on top of the list, with
// the toolbar's back arrow (or Backspace) popping it again. Each page knows
// only its own content; the stack keeps the way back.
GameWindow {
    id: gameWindow

    readonly property var planets: [
        { "name": "Mercury", "moons": 0, "day": "59 days", "note": "The smallest planet and the closest to the Sun." },
        { "name": "Venus", "moons": 0, "day": "243 days", "note": "Turns backwards, so the Sun rises in the west." },
        { "name": "Earth", "moons": 1, "day": "24 hours", "note": "The only planet known to have liquid water on its surface." },
        { "name": "Mars", "moons": 2, "day": "24.6 hours", "note": "Home of Olympus Mons, the tallest volcano of the solar system." },
        { "name": "Jupiter", "moons": 95, "day": "10 hours", "note": "More than twice as heavy as all other planets together." },
        { "name": "Saturn", "moons": 146, "day": "10.7 hours", "note": "Light enough to float on water, if there were a big enough sea." }
    ]

    title: "Stack Navigation"
    width: 480
    height: 640
    color: Theme.backgroundColor

    Rectangle {
        id: toolBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: Theme.tintColor

        Label {
            objectName: "backButton"
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            visible: stack.depth > 1
            text: "\u2190"
            color: "#ffffff"
            font.pixelSize: 28

            MouseArea {
                anchors.fill: parent
                anchors.margins: -12
                onClicked: stack.pop()
            }
        }

        Label {
            anchors.centerIn: parent
            text: stack.currentItem ? stack.currentItem.title : ""
            color: "#ffffff"
            font.pixelSize: 20
        }

        Label {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            text: "depth " + stack.depth
            color: "#ffffff"
            opacity: 0.8
        }
    }

    StackView {
        id: stack
        objectName: "stack"
        anchors { left: parent.left; right: parent.right; top: toolBar.bottom; bottom: parent.bottom }
        focus: true
        initialItem: listPage

        Keys.onReleased: {
            if (event.key === Qt.Key_Backspace && stack.depth > 1) {
                stack.pop()
                event.accepted = true
            }
        }
    }

    Component {
        id: listPage

        ListView {
            property string title: "Planets"

            model: gameWindow.planets
            delegate: Rectangle {
                width: ListView.view.width
                height: 64
                color: mouse.pressed ? Theme.dividerColor : Theme.backgroundColor

                Column {
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    Label { text: modelData.name; color: Theme.textColor; font.pixelSize: Theme.fontPixelSize }
                    Label { text: modelData.moons + (modelData.moons === 1 ? " moon" : " moons"); color: Theme.secondaryTextColor }
                }
                Label {
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    text: "\u203a"
                    color: Theme.secondaryTextColor
                    font.pixelSize: 28
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.dividerColor }

                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    onClicked: stack.push({ item: detailPage, properties: { planet: modelData } })
                }
            }
        }
    }

    Component {
        id: detailPage

        Item {
            property var planet
            property string title: planet.name

            ColumnLayout {
                anchors { fill: parent; margins: 24 }
                spacing: 16

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 120
                    height: 120
                    radius: 60
                    color: Theme.tintColor
                    Label { anchors.centerIn: parent; text: planet.name.charAt(0); color: "#ffffff"; font.pixelSize: 56 }
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: planet.note
                    color: Theme.textColor
                    font.pixelSize: Theme.fontPixelSize
                }
                Label { text: "A day lasts " + planet.day + "."; color: Theme.secondaryTextColor }
                Label { text: "Moons: " + planet.moons; color: Theme.secondaryTextColor }
                Item { Layout.fillHeight: true }
                Button {
                    text: "Back to the list"
                    onClicked: stack.pop()
                }
            }
        }
    }
}

import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0

// A light and a dark look from the same Theme singleton: the switch writes
// all of Theme's colours at once, and every item here only binds to them.
// The choice is kept in the window's settings and applied at the next start.
GameWindow {
    id: gameWindow

    property bool dark: false

    function applyLook() {
        // The tint stays: it is the app's own colour in both looks.
        Theme.backgroundColor = dark ? "#121212" : "#ffffff"
        Theme.textColor = dark ? "#eeeeee" : "#171717"
        Theme.secondaryTextColor = dark ? "#a0a0a0" : "#757575"
        Theme.dividerColor = dark ? "#333333" : "#dddddd"
    }

    title: "Light and Dark"
    width: 480
    height: 640

    onDarkChanged: {
        applyLook()
        settings.setValue("themeExampleDark", dark)
    }

    Component.onCompleted: {
        dark = settings.getValue("themeExampleDark") === true
        applyLook()
    }
    // The Theme outlives this window; the next app should not start dark.
    Component.onDestruction: Theme.reset()

    Rectangle {
        objectName: "page"
        anchors.fill: parent
        color: Theme.backgroundColor
        Behavior on color { ColorAnimation { duration: 150 } }

        ColumnLayout {
            anchors { fill: parent; margins: 16 }
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                Label { Layout.fillWidth: true; text: gameWindow.dark ? "Dark" : "Light"
                        color: Theme.textColor; font.pixelSize: 28 }
                Switch {
                    objectName: "darkSwitch"
                    checked: gameWindow.dark
                    onClicked: gameWindow.dark = checked
                }
            }

            Repeater {
                model: [
                    { "name": "Morning run", "detail": "5 km along the river", "done": true },
                    { "name": "Read", "detail": "Two chapters", "done": false },
                    { "name": "Call grandma", "detail": "After dinner", "done": false }
                ]
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 72
                    radius: 6
                    color: Theme.backgroundColor
                    border.color: Theme.dividerColor

                    Rectangle {
                        id: mark
                        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                        width: 24; height: 24; radius: 12
                        color: modelData.done ? Theme.tintColor : "transparent"
                        border.color: Theme.tintColor
                        border.width: 2
                    }
                    Column {
                        anchors { left: mark.right; leftMargin: 16; verticalCenter: parent.verticalCenter }
                        Label { text: modelData.name; color: Theme.textColor; font.pixelSize: Theme.fontPixelSize }
                        Label { text: modelData.detail; color: Theme.secondaryTextColor }
                    }
                }
            }

            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: Theme.secondaryTextColor
                text: "Background, texts and lines are bindings to Theme.backgroundColor, Theme.textColor, "
                      + "Theme.secondaryTextColor and Theme.dividerColor; the tint is the same in both looks."
            }
            Item { Layout.fillHeight: true }
        }
    }
}

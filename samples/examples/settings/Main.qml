import QtQuick 2.5
import Nimbo 2.0

// The game window's settings survive a restart: change the switches, count
// up, close the window and start the sample again.
GameWindow {
    id: gameWindow

    property int counter: 0

    title: "Settings"
    color: "#263238"

    Component.onCompleted: {
        // A first start has no counter yet; that is no error worth showing.
        var stored = settings.getValue("counter")
        counter = stored === undefined ? 0 : stored
        activeScene = scene
    }

    onCounterChanged: settings.setValue("counter", counter)

    Scene {
        id: scene
        objectName: "scene"

        Rectangle {
            anchors.fill: scene.gameWindowAnchorItem
            color: "#37474f"
        }

        Column {
            anchors.centerIn: parent
            spacing: 14

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"
                font.pixelSize: 22
                font.bold: true
                text: "Counter: " + gameWindow.counter
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                SettingsButton { text: "+1"; onClicked: ++gameWindow.counter }
                SettingsButton { text: "Reset"; onClicked: gameWindow.counter = 0 }
            }

            SettingsSwitch {
                text: "Sound"
                checked: gameWindow.settings.soundEnabled
                onToggled: gameWindow.settings.soundEnabled = !gameWindow.settings.soundEnabled
            }
            SettingsSwitch {
                text: "Music"
                checked: gameWindow.settings.musicEnabled
                onToggled: gameWindow.settings.musicEnabled = !gameWindow.settings.musicEnabled
            }
            SettingsSwitch {
                text: "Particles"
                checked: gameWindow.settings.particlesEnabled
                onToggled: gameWindow.settings.particlesEnabled = !gameWindow.settings.particlesEnabled
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#b0bec5"
                font.pixelSize: 12
                text: "stored in database \"" + gameWindow.settings._databaseIdentity + "\""
            }
        }
    }
}

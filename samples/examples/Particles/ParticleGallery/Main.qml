import QtQuick 2.15
import Nimbo 2.0

// Three effects described in definition files: fire, smoke and rain. Each
// ParticleNimbo names its file with fileName; a value set in QML would win
// over the file's. The button flips the game window's
// settings.particlesEnabled, which switches every effect off and on again.
GameWindow {
    id: root

    width: 800
    height: 600
    title: "Particle Gallery"
    activeScene: scene

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#0b1020" }
                GradientStop { position: 1; color: "#1f2a40" }
            }
        }

        Repeater {
            model: ["Fire", "Smoke", "Rain"]
            Text {
                x: 20 + index * 260; y: 540; width: 240
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: "#e0e6f0"
                font.pixelSize: 22
            }
        }

        // A campfire: logs and the flames above them.
        Item {
            x: 140; y: 470
            Rectangle { x: -40; y: 0; width: 80; height: 12; radius: 6; color: "#5d4037"; rotation: 12 }
            Rectangle { x: -40; y: 0; width: 80; height: 12; radius: 6; color: "#4e342e"; rotation: -12 }
            ParticleNimbo {
                objectName: "fire"
                fileName: "../common/effects/fire.json"
                autoStart: true
            }
        }

        // A chimney that smokes.
        Item {
            x: 400; y: 380
            Rectangle { x: -20; y: 0; width: 40; height: 140; color: "#6d4c41" }
            ParticleNimbo {
                objectName: "smoke"
                fileName: "../common/effects/smoke.json"
                autoStart: true
            }
        }

        // A cloud letting the rain go.
        Item {
            x: 660; y: 110
            ParticleNimbo {
                objectName: "rain"
                fileName: "../common/effects/rain.json"
                autoStart: true
            }
            Repeater {
                model: [Qt.point(-110, -30), Qt.point(-50, -50), Qt.point(20, -45), Qt.point(80, -30)]
                Rectangle {
                    x: modelData.x - 45; y: modelData.y - 25; width: 90; height: 50; radius: 25
                    color: "#8a94a6"
                }
            }
        }

        StyledButton {
            objectName: "particlesSwitch"
            x: 20; y: 20; width: 200; height: 40
            text: root.settings.particlesEnabled ? "Particles off" : "Particles on"
            onClicked: root.settings.particlesEnabled = !root.settings.particlesEnabled
        }
    }
}

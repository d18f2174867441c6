import QtQuick 2.15
import QtMultimedia 5.15
import Nimbo 2.0

// Music and sound effects that follow the player's settings: the switches
// write settings.musicEnabled and settings.soundEnabled, which every
// BackgroundMusic and SoundEffectNimbo of the game obeys, and which are
// stored for the next start. All sounds are the kit's own, made by
// tools/synth-sounds.
GameWindow {
    id: root

    width: 800
    height: 600
    title: "Music and Sound Effects"
    activeScene: scene

    BackgroundMusic {
        id: music
        source: "sounds/music.wav"
        autoPlay: true
    }
    SoundEffectNimbo { id: jump; source: "sounds/jump.wav" }
    SoundEffectNimbo { id: pickup; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: explosion; source: "sounds/explosion.wav" }
    SoundEffectNimbo { id: engine; source: "sounds/engine.wav"; loops: SoundEffect.Infinite }

    Scene {
        id: scene
        width: 800
        height: 600

        Rectangle { anchors.fill: parent; color: "#1a237e" }

        Column {
            anchors.centerIn: parent
            spacing: 14

            Text {
                color: "white"; font.pixelSize: 26
                text: "Music " + (music.playing ? "playing" : music.playbackState === Audio.PausedState ? "paused" : "stopped")
            }
            Row {
                spacing: 10
                StyledButton {
                    objectName: "musicSwitch"
                    text: root.settings.musicEnabled ? "Music: on" : "Music: off"
                    width: 170; height: 44
                    color: root.settings.musicEnabled ? "#aed581" : "#ccc"
                    onClicked: root.settings.musicEnabled = !root.settings.musicEnabled
                }
                StyledButton {
                    objectName: "soundSwitch"
                    text: root.settings.soundEnabled ? "Sound: on" : "Sound: off"
                    width: 170; height: 44
                    color: root.settings.soundEnabled ? "#aed581" : "#ccc"
                    onClicked: root.settings.soundEnabled = !root.settings.soundEnabled
                }
                StyledButton {
                    text: music.playing ? "Pause music" : "Play music"
                    width: 170; height: 44
                    onClicked: music.playing ? music.pause() : music.play()
                }
            }
            Text { color: "#c5cae9"; font.pixelSize: 18; text: "Effects" }
            Row {
                spacing: 10
                SimpleButton { text: "Jump"; width: 120; height: 44; color: "#3949ab"; onClicked: jump.play() }
                SimpleButton { text: "Pickup"; width: 120; height: 44; color: "#3949ab"; onClicked: pickup.play() }
                SimpleButton { text: "Explosion"; width: 120; height: 44; color: "#3949ab"; onClicked: explosion.play() }
                SimpleButton {
                    text: engine.playing ? "Engine off" : "Engine on"
                    width: 140; height: 44; color: "#3949ab"
                    onClicked: engine.playing ? engine.stop() : engine.play()
                }
            }
            Text {
                width: 600
                wrapMode: Text.WordWrap
                color: "#9fa8da"; font.pixelSize: 15
                text: "Switching sound off stops the looping engine and it comes back when sound is on again; "
                      + "a one-shot effect does not. Music paused with the button stays paused across the music switch."
            }
        }
    }
}

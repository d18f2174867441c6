import QtQuick 2.5
import QtMultimedia 5.5
import QtTest 1.1
import Nimbo 2.0

// Music and sound effects with the real players, following the settings of
// a real game window. Audio goes to the test run's sound server (a null sink
// where the machine has no sound card).
TestCase {
    id: testCase
    name: "Audio"
    when: windowShown

    Component {
        id: gameComponent
        GameWindow {
            id: game
            property alias music: music
            property alias shot: shot
            property alias engine: engine
            width: 200; height: 100
            BackgroundMusic { id: music; source: Qt.resolvedUrl("data/music.wav"); autoPlay: true }
            SoundEffectNimbo { id: shot; source: Qt.resolvedUrl("data/jump.wav") }
            SoundEffectNimbo { id: engine; source: Qt.resolvedUrl("data/pickup.wav"); loops: SoundEffect.Infinite }
        }
    }

    property var game: null

    function openGame() {
        game = gameComponent.createObject(null)
        verify(game)
        tryVerify(function() { return game.settings.fullyCompleted }, 5000)
        return game
    }

    function cleanup() {
        if (game) {
            game.settings.musicEnabled = true
            game.settings.soundEnabled = true
            game.destroy()
            game = null
        }
        wait(0)
    }

    function test_autoPlayFollowsTheStoredSwitch() {
        openGame()
        tryCompare(game.music, "playing", true, 5000)
        game.settings.musicEnabled = false
        verify(!game.music.playing)
        game.destroy()
        game = null
        wait(0)

        // The next start reads musicEnabled false back: autoPlay stays silent.
        game = gameComponent.createObject(null)
        tryVerify(function() { return game.settings.fullyCompleted }, 5000)
        verify(!game.settings.musicEnabled)
        wait(300)
        verify(!game.music.playing)
        compare(game.music.playbackState, Audio.StoppedState)
        game.music.play()
        verify(!game.music.playing, "play() asks the settings too")
    }

    function test_switchingMusicOffAndOn() {
        openGame()
        tryCompare(game.music, "playing", true, 5000)
        game.settings.musicEnabled = false
        tryCompare(game.music, "playbackState", Audio.PausedState, 2000)
        game.settings.musicEnabled = true
        tryCompare(game.music, "playing", true, 2000)

        // Music the game paused itself stays paused across the switch.
        game.music.pause()
        tryCompare(game.music, "playbackState", Audio.PausedState, 2000)
        game.settings.musicEnabled = false
        game.settings.musicEnabled = true
        wait(200)
        compare(game.music.playbackState, Audio.PausedState)
    }

    function test_desktopIgnoresTheApplicationPause() {
        openGame()
        verify(system.desktopPlatform)
        tryCompare(game.music, "playing", true, 5000)
        game.engine.play()
        tryCompare(game.engine, "playing", true, 3000)
        game.gameWindow.applicationPaused()
        wait(100)
        verify(game.music.playing)
        verify(game.engine.playing)
    }

    function test_effectsAcrossTheSoundSwitch() {
        openGame()
        tryVerify(function() { return game.shot.isLoaded() && game.engine.isLoaded() }, 5000)
        compare(game.shot.status, SoundEffect.Ready)

        game.engine.play()
        game.shot.play()
        tryCompare(game.engine, "playing", true, 3000)
        game.settings.soundEnabled = false
        tryCompare(game.engine, "playing", false, 2000)
        compare(game.shot.playing, false)
        game.shot.play()
        verify(!game.shot.playing, "no effect plays while sound is off")

        game.settings.soundEnabled = true
        tryCompare(game.engine, "playing", true, 2000, "an endless effect comes back")
        wait(100)
        verify(!game.shot.playing, "a one-shot one does not")
    }
}

import QtQuick 2.5
import QtMultimedia 5.5

// One looping music track that follows the player's `settings.musicEnabled`
// and, off the desktop, the application going to the background. The player
// never starts by itself: `autoPlay` is this component's, and it plays only
// once the settings are loaded and allow music.
Item {
    id: root

    property bool autoPauseInBackground: !system.desktopPlatform
    readonly property bool playing: audio.playbackState === Audio.PlayingState
    property bool autoPlay: false
    property alias loops: audio.loops
    property alias source: audio.source
    property alias muted: audio.muted
    property alias volume: audio.volume
    property alias status: audio.status
    property alias autoLoad: audio.autoLoad
    property alias availability: audio.availability
    property alias bufferProgress: audio.bufferProgress
    property alias duration: audio.duration
    property alias error: audio.error
    property alias errorString: audio.errorString
    property alias hasAudio: audio.hasAudio
    property alias hasVideo: audio.hasVideo
    property alias metaData: audio.metaData
    property alias playbackRate: audio.playbackRate
    property alias playbackState: audio.playbackState
    property alias position: audio.position
    property alias seekable: audio.seekable

    property bool wasAutoPausedBefore: false
    property bool explicitlyStoppedOrPaused: false
    property bool playWhenSettingsCompleted: false

    // The game window's, found by name in the context; null without one.
    readonly property var __settings: typeof settings !== "undefined" ? settings : null
    readonly property var __gameWindow: typeof gameWindow !== "undefined" ? gameWindow : null
    property bool __settingsHandled: false

    signal started()
    signal paused()
    signal stopped()

    function play() {
        wasAutoPausedBefore = true
        explicitlyStoppedOrPaused = false
        if (!__settings) {
            console.log("BackgroundMusic: Warning: no settings known, i.e. there is no GameWindow as root item - thus the musicEnabled property could not be found")
            audio.play()
        } else if (!__settings.fullyCompleted) {
            playWhenSettingsCompleted = true
        } else if (__settings.musicEnabled) {
            audio.play()
        } else {
            console.debug("BackgroundMusic: did not play sound because it is disabled in GameWindow.settings")
        }
    }

    function pause() {
        wasAutoPausedBefore = false
        playWhenSettingsCompleted = false
        explicitlyStoppedOrPaused = true
        audio.pause()
    }

    function stop() {
        wasAutoPausedBefore = false
        playWhenSettingsCompleted = false
        explicitlyStoppedOrPaused = true
        audio.stop()
    }

    function seek(offset) {
        audio.seek(offset)
    }

    // Runs once, when the settings are loaded, or at completion when they
    // were loaded before this music existed.
    function __settingsCompleted() {
        if (__settingsHandled)
            return
        __settingsHandled = true
        if (playWhenSettingsCompleted) {
            playWhenSettingsCompleted = false
            play()
        } else if (autoPlay && __settings.musicEnabled) {
            play()
        } else if (autoPlay) {
            console.debug("BackgroundMusic: the BackgroundMusic was intended to autoPlay, but settings.musicEnabled is false (so the user did set the musicEnabled settings property in a previous app launch) ... thus do not play this music source:", source)
            audio.stop()
        }
    }

    Audio {
        id: audio
        loops: Audio.Infinite
        autoPlay: false
        onPlaying: root.started()
        onPaused: root.paused()
        onStopped: root.stopped()
        onError: console.debug("ERROR: BackgroundMusic.onError received - error enum:", error, ", errorString:", errorString,
                               " - for source:", source)
    }

    Connections {
        target: root.__settings
        ignoreUnknownSignals: true
        function onFullyCompletedChanged() {
            if (root.__settings.fullyCompleted)
                root.__settingsCompleted()
        }
        function onMusicEnabledChanged() {
            if (!root.__settings.fullyCompleted)
                return
            if (!root.__settings.musicEnabled) {
                if (root.playing) {
                    root.wasAutoPausedBefore = true
                    audio.pause()
                }
            } else if (root.wasAutoPausedBefore || (root.autoPlay && !root.explicitlyStoppedOrPaused)) {
                console.debug("BackgroundMusic: play this audio file again after musicEnabled got true:", root.source)
                root.wasAutoPausedBefore = false
                audio.play()
            }
        }
    }

    Connections {
        target: root.__gameWindow
        ignoreUnknownSignals: true
        function onApplicationPaused() {
            if (root.__settings && root.__settings.musicEnabled && root.playing && root.autoPauseInBackground) {
                root.wasAutoPausedBefore = true
                audio.pause()
            }
        }
        function onApplicationResumed() {
            if (root.__settings && root.__settings.musicEnabled && root.wasAutoPausedBefore)
                audio.play()
        }
    }

    Component.onCompleted: {
        if (__settings && __settings.fullyCompleted)
            __settingsCompleted()
        else if (!__settings && autoPlay)
            play()
    }
}

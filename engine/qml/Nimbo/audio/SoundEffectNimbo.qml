import QtQuick 2.5
import QtMultimedia 5.5
import "soundkeeper.js" as SoundKeeper

// A short sound effect that plays only while `settings.soundEnabled` allows
// it and, off the desktop, stops while the application is in the background.
Item {
    id: root

    property alias loops: effect.loops
    property alias source: effect.source
    readonly property alias playing: effect.playing
    property alias muted: effect.muted
    property alias volume: effect.volume
    readonly property alias status: effect.status
    property alias category: effect.category
    readonly property alias loopsRemaining: effect.loopsRemaining
    property bool autoPlay: false
    property bool autoPauseInBackground: !system.desktopPlatform
    property bool wasAutoPausedBefore: false

    readonly property var __settings: typeof settings !== "undefined" ? settings : null
    readonly property var __gameWindow: typeof gameWindow !== "undefined" ? gameWindow : null

    // Qt's SoundEffect has no such call: loaded means ready to play.
    function isLoaded() {
        return effect.status === SoundEffect.Ready
    }

    function play() {
        wasAutoPausedBefore = true
        if (!__settings || (__settings.soundEnabled && __settings.fullyCompleted))
            effect.play()
    }

    function stop() {
        wasAutoPausedBefore = false
        effect.stop()
    }

    function __loopsForever() {
        return effect.loops === SoundEffect.Infinite
    }

    SoundEffect {
        id: effect
        onSourceChanged: SoundKeeper.keep(source)
        // Automatic play goes through play(), which asks the settings.
        onStatusChanged: {
            if (status === SoundEffect.Ready && root.autoPlay)
                root.play()
        }
    }

    Connections {
        target: root.__settings
        ignoreUnknownSignals: true
        function onSoundEnabledChanged() {
            if (!root.__settings.soundEnabled) {
                if (effect.playing) {
                    root.wasAutoPausedBefore = true
                    effect.stop()
                }
            } else if (root.__loopsForever() && root.wasAutoPausedBefore) {
                root.wasAutoPausedBefore = false
                effect.play()
            }
        }
    }

    Connections {
        target: root.__gameWindow
        ignoreUnknownSignals: true
        function onApplicationPaused() {
            if (root.__settings && root.__settings.soundEnabled && effect.playing && root.autoPauseInBackground) {
                root.wasAutoPausedBefore = true
                effect.stop()
            }
        }
        function onApplicationResumed() {
            if (root.__settings && root.__settings.soundEnabled && root.__loopsForever() && root.wasAutoPausedBefore)
                effect.play()
        }
    }
}

.pragma library

// Qt 5's sample cache waits for its loading thread whenever the last effect
// of a sound goes away, and that wait can block for good when it meets the
// thread between loads (seen closing a game just after it started). One
// effect per sound, kept for the engine's lifetime, means no effect a game
// destroys is ever the last of its sound. The kit's effects are short, so
// keeping them loaded costs little.
var kept = {}

function keep(source) {
    var key = source.toString()
    if (key === "" || kept[key] !== undefined)
        return
    var keeper = Qt.createQmlObject("import QtMultimedia 5.5; SoundEffect {}", Qt.application, "soundkeeper.js")
    keeper.source = source
    kept[key] = keeper
}

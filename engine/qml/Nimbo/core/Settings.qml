import QtQuick 2.5

// The game's persistent settings. Every game window makes one; the listed
// properties are read back at start, or stored with their defaults on the
// first start, and stored again whenever they change.
Storage {
    id: root

    property bool soundEnabled: true
    property bool musicEnabled: true
    property bool particlesEnabled: true
    property int maximumHighscore: 0
    property string username
    property string language
    property var customData: ({})
    property var ignoredPropertiesForStoring
    property bool fullyCompleted: false
    property QtObject style: _defaultStyle
    readonly property QtObject nimboStyle: _defaultStyle

    // Stands in for the framework's default style.
    property QtObject _defaultStyle: QtObject {
        objectName: "NimboDefaultStyle"
    }
    readonly property var _storedProperties: ["soundEnabled", "musicEnabled", "particlesEnabled",
        "customData", "maximumHighscore", "username"]
    // Assigning a value read back must not write it again.
    property bool _loading: false

    function _isIgnored(name) {
        var ignored = ignoredPropertiesForStoring
        return !!ignored && Array.prototype.indexOf.call(ignored, name) >= 0
    }

    function _storeChanged(name) {
        if (!fullyCompleted || _loading || _isIgnored(name))
            return
        setValue(name, root[name])
    }

    function _storageCompleted() {
        _loading = true
        for (var i = 0; i < _storedProperties.length; ++i) {
            var name = _storedProperties[i]
            if (_isIgnored(name)) {
                console.debug("Settings: this property is ignored for storing:", name)
                continue
            }
            var stored = getValue(name)
            if (stored !== undefined)
                root[name] = stored
            else if (root[name] !== undefined)
                setValue(name, root[name])
        }
        _loading = false
        fullyCompleted = true
    }

    databaseName: "settings"

    onSoundEnabledChanged: _storeChanged("soundEnabled")
    onMusicEnabledChanged: _storeChanged("musicEnabled")
    onParticlesEnabledChanged: _storeChanged("particlesEnabled")
    onMaximumHighscoreChanged: _storeChanged("maximumHighscore")
    onUsernameChanged: _storeChanged("username")
    onCustomDataChanged: _storeChanged("customData")
}

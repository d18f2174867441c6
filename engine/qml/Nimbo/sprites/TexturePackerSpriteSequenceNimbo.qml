import QtQuick 2.15
import QtQml 2.15
import "spritesequence.js" as SpriteSequence

// Plays TexturePackerSpriteNimbo children one loop at a time: when the
// current one finishes a loop, its `to` weights pick the next. As large as
// the current animation.
Item {
    id: root

    property bool running: true
    property string currentSprite: ""
    // The TexturePackerSpriteNimbo children, in child order.
    property var sprites: []
    readonly property var currentSpriteObject: _currentObject

    property var _currentObject: null
    // Animations whose `to` map was reported as unusable.
    property var _warned: ({})

    function jumpTo(name) {
        currentSprite = name
    }

    // Picks the animation after the current one; `random` in [0, 1).
    function _chooseNext(random) {
        var current = _currentObject
        var choice = SpriteSequence.chooseNext(currentSprite, current ? current.to : null, random)
        if (choice.error)
            console.log(choice.error)
        if (choice.warning && !_warned[currentSprite]) {
            _warned[currentSprite] = true
            console.warn(choice.warning)
        }
        return choice.name
    }

    function _collectSprites() {
        var found = []
        for (var i = 0; i < children.length; ++i) {
            if (children[i].objectName === "texturePackerSpriteNimbo")
                found.push(children[i])
        }
        sprites = found
        var first = found.length > 0 ? found[0].name : ""
        if (currentSprite === first)
            _switchTo(first)
        else
            currentSprite = first
    }

    function _spriteNamed(name) {
        for (var i = 0; i < sprites.length; ++i) {
            if (sprites[i].name === name)
                return sprites[i]
        }
        return null
    }

    function _switchTo(name) {
        _currentObject = _spriteNamed(name)
        _updateRunning()
    }

    function _playOneLoop(sprite) {
        sprite.loops = 1
        sprite.sprite.restart()
        sprite.running = root.running
    }

    function _updateRunning() {
        for (var i = 0; i < sprites.length; ++i) {
            var sprite = sprites[i]
            if (sprite === _currentObject) {
                sprite.visible = true
                _playOneLoop(sprite)
            } else {
                sprite.visible = false
                sprite.running = false
            }
        }
    }

    function _loopFinished() {
        var next = _chooseNext(Math.random())
        if (next === currentSprite)
            _playOneLoop(_currentObject)
        else
            currentSprite = next
    }

    implicitWidth: _currentObject ? _currentObject.implicitWidth : 0
    implicitHeight: _currentObject ? _currentObject.implicitHeight : 0
    // Children take their own settings (invisible, stopped) while the tree is
    // built, so the collection that decides who runs is redone at completion.
    onChildrenChanged: _collectSprites()
    Component.onCompleted: _collectSprites()
    onCurrentSpriteChanged: _switchTo(currentSprite)
    onRunningChanged: {
        if (_currentObject)
            _currentObject.running = running
    }

    Connections {
        target: root._currentObject ? root._currentObject.sprite : null
        function onLoopFinished() { root._loopFinished() }
    }

    Binding {
        target: root._currentObject
        property: "width"
        value: root.width
        when: root._currentObject !== null && root.width > 0
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: root._currentObject
        property: "height"
        value: root.height
        when: root._currentObject !== null && root.height > 0
        restoreMode: Binding.RestoreBindingOrValue
    }
}

import QtQuick 2.15

// A Qt SpriteSequence of SpriteNimbo children, sized and placed in the
// units of the plain picture. It is as large as the current animation's
// frame.
Item {
    id: root

    property url spriteSheetSource: ""
    readonly property url defaultSource: spriteSheetSource
    // SpriteNimbo children, in child order.
    property var sprites: []
    property real contentScaleFactor: internalContentScaleFactorForImages
    property alias sequence: sequence
    property alias goalSprite: sequence.goalSprite
    property alias running: sequence.running
    property alias interpolate: sequence.interpolate
    property alias currentSprite: sequence.currentSprite
    readonly property var currentSpriteObject: _spriteNamed(currentSprite)
    property bool mirrorX: false
    property bool mirrorY: false

    function jumpTo(name) {
        sequence.jumpTo(name)
    }

    function _spriteNamed(name) {
        for (var i = 0; i < sprites.length; ++i) {
            if (sprites[i].name === name)
                return sprites[i]
        }
        return null
    }

    function _collectSprites() {
        var found = []
        // The inner sequence is the first child.
        for (var i = 1; i < children.length; ++i) {
            if (children[i].objectName === "spriteNimbo")
                found.push(children[i])
        }
        sprites = found
        var inner = []
        for (var j = 0; j < found.length; ++j)
            inner.push(found[j].sprite)
        sequence.sprites = inner
        if (found.length > 0)
            contentScaleFactor = found[0].contentScaleFactor
    }

    implicitWidth: currentSpriteObject ? currentSpriteObject.frameWidth : 0
    implicitHeight: currentSpriteObject ? currentSpriteObject.frameHeight : 0
    interpolate: false
    onChildrenChanged: _collectSprites()

    SpriteSequence {
        id: sequence
        width: root.width / root.contentScaleFactor
        height: root.height / root.contentScaleFactor
        interpolate: false
        transform: [
            Scale {
                origin.x: sequence.width / 2
                origin.y: sequence.height / 2
                xScale: root.mirrorX ? -1 : 1
                yScale: root.mirrorY ? -1 : 1
            },
            Scale {
                xScale: root.contentScaleFactor
                yScale: root.contentScaleFactor
            }
        ]
    }
}

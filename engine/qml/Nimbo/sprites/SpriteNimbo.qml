import QtQuick 2.15
import "variants.js" as Variants

// One animation of a SpriteSequenceNimbo, with its frame rectangle in the
// units of the plain picture. Its source defaults to the sequence's
// spriteSheetSource.
Item {
    id: root
    objectName: "spriteNimbo"

    property int frameWidth: 0
    property int frameHeight: 0
    property int startFrameColumn: 1
    property int startFrameRow: 1
    property int frameX: (startFrameColumn - 1) * frameWidth
    property int frameY: (startFrameRow - 1) * frameHeight
    property url source: parent && parent.defaultSource !== undefined ? parent.defaultSource : ""
    property real contentScaleFactor: String(source) === ""
        ? internalContentScaleFactorForImages : Variants.factorForSource(source)

    property alias sprite: sprite
    property alias duration: sprite.duration
    property alias durationVariation: sprite.durationVariation
    property alias frameCount: sprite.frameCount
    property alias frameDuration: sprite.frameDuration
    property alias frameDurationVariation: sprite.frameDurationVariation
    property alias frameRate: sprite.frameRate
    property alias frameRateVariation: sprite.frameRateVariation
    property alias frameSync: sprite.frameSync
    property alias name: sprite.name
    property alias randomStart: sprite.randomStart
    property alias reverse: sprite.reverse
    property alias to: sprite.to

    property bool _complete: false

    function _rebuildSequence() {
        if (!_complete || !parent || !parent.sequence)
            return
        system.recreateSprite(parent.sequence)
    }

    onSourceChanged: {
        if (_complete && parent && parent.contentScaleFactor !== undefined)
            parent.contentScaleFactor = contentScaleFactor
        _rebuildSequence()
    }
    onFrameXChanged: _rebuildSequence()
    onFrameYChanged: _rebuildSequence()
    Component.onCompleted: _complete = true

    Sprite {
        id: sprite
        source: root.source
        frameX: root.frameX / root.contentScaleFactor
        frameY: root.frameY / root.contentScaleFactor
        frameWidth: root.frameWidth / root.contentScaleFactor
        frameHeight: root.frameHeight / root.contentScaleFactor
    }
}

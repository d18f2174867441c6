import QtQuick 2.15
import "variants.js" as Variants

// One animation out of a sprite sheet (Qt's AnimatedSprite), with its frame
// rectangle in the units of the plain picture. As large as one frame.
Item {
    id: root

    property int frameWidth: 0
    property int frameHeight: 0
    property int startFrameColumn: 1
    property int startFrameRow: 1
    property int frameX: (startFrameColumn - 1) * frameWidth
    property int frameY: (startFrameRow - 1) * frameHeight
    property real contentScaleFactor: String(source) === ""
        ? internalContentScaleFactorForImages : Variants.factorForSource(source)
    property bool mirror: false
    property alias mirrorX: root.mirror
    property bool mirrorY: false

    property alias sprite: sprite
    property alias currentFrame: sprite.currentFrame
    property alias frameCount: sprite.frameCount
    property alias frameDuration: sprite.frameDuration
    property alias frameRate: sprite.frameRate
    property alias frameSync: sprite.frameSync
    property alias interpolate: sprite.interpolate
    property alias loops: sprite.loops
    property alias paused: sprite.paused
    property alias reverse: sprite.reverse
    property alias running: sprite.running
    property alias source: sprite.source

    function advance() { sprite.advance() }
    function pause() { sprite.pause() }
    function restart() { sprite.restart() }
    function resume() { sprite.resume() }

    // A stopped sprite shows a new frame position only once it runs again.
    function _showFramePosition() {
        if (sprite.running)
            return
        sprite.running = true
        sprite.running = false
    }

    implicitWidth: frameWidth
    implicitHeight: frameHeight
    onFrameXChanged: _showFramePosition()
    onFrameYChanged: _showFramePosition()

    AnimatedSprite {
        id: sprite
        width: root.width / root.contentScaleFactor
        height: root.height / root.contentScaleFactor
        frameX: root.frameX / root.contentScaleFactor
        frameY: root.frameY / root.contentScaleFactor
        frameWidth: root.frameWidth / root.contentScaleFactor
        frameHeight: root.frameHeight / root.contentScaleFactor
        interpolate: false
        transform: [
            Scale {
                origin.x: sprite.width / 2
                origin.y: sprite.height / 2
                xScale: root.mirror ? -1 : 1
                yScale: root.mirrorY ? -1 : 1
            },
            Scale {
                xScale: root.contentScaleFactor
                yScale: root.contentScaleFactor
            }
        ]
    }
}

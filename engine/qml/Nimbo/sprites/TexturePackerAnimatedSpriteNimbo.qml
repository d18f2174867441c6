import QtQuick 2.15
import Nimbo 2.0

// One animation out of a texture-packer atlas, sized in scene units: the
// atlas sprite's sheet pixels times its textureScale. Without a size it is
// as large as its current frame.
Item {
    id: root

    property alias sprite: sprite
    property alias frameNames: sprite.frameNames
    property alias source: sprite.source
    property alias fillMode: sprite.fillMode
    property alias frameRate: sprite.frameRate
    property alias loops: sprite.loops
    property alias running: sprite.running
    property alias paused: sprite.paused
    property alias reverse: sprite.reverse
    property alias currentFrame: sprite.currentFrame
    property alias interpolate: sprite.interpolate
    property alias scale: sprite.scale
    property alias smooth: sprite.smooth
    property bool mirrorX: false
    property bool mirrorY: false

    // Empties the atlas caches of the whole process.
    signal clearCache()

    function start() { sprite.start() }
    function stop() { sprite.stop() }
    function restart() { sprite.restart() }
    function pause() { sprite.pause() }
    function resume() { sprite.resume() }
    function advance() { sprite.advance() }

    function _passSize() {
        sprite.setWidthScaled(width)
        sprite.setHeightScaled(height)
    }

    // The current frame's size, in scene units.
    implicitWidth: sprite.implicitWidth * sprite.textureScale
    implicitHeight: sprite.implicitHeight * sprite.textureScale
    onWidthChanged: _passSize()
    onHeightChanged: _passSize()
    onClearCache: sprite.clearCache()

    TexturePackerSprite {
        id: sprite
        onTextureScaleChanged: root._passSize()
        transform: Scale {
            origin.x: root.width / 2
            origin.y: root.height / 2
            xScale: root.mirrorX ? -1 : 1
            yScale: root.mirrorY ? -1 : 1
        }
    }
}

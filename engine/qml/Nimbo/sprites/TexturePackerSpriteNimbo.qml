import QtQuick 2.15
import Nimbo 2.0

// One animation of a TexturePackerSpriteSequenceNimbo. `to` maps the names
// of the animations that may follow this one to their weights; without it
// the animation repeats. The sequence shows and runs it.
TexturePackerAnimatedSpriteNimbo {
    objectName: "texturePackerSpriteNimbo"

    property string name: ""
    property var to: null

    visible: false
    running: false
    loops: TexturePackerSprite.Infinite
}

import QtQuick 2.15
import Nimbo 2.0
import "../common"

// Two thousand animated atlas sprites: one sheet, parsed once and uploaded
// once, one small node per sprite, frames advanced by the game loop.
SpritesWindow {
    id: root
    title: "Sprite Stress Test"
    hint: count + " animated atlas sprites from one sheet"

    property int count: 2000

    function coinFrames(offset) {
        var names = []
        for (var i = 0; i < 8; ++i)
            names.push("coin_" + ((i + offset) % 8))
        return names
    }

    Item {
        id: field
        objectName: "field"
        x: 10; y: 40
        width: 780; height: 520

        Repeater {
            model: root.count

            TexturePackerAnimatedSpriteNimbo {
                // 50 columns of 40 rows, every coin a little out of step.
                x: (index % 50) * 15.6
                y: Math.floor(index / 50) * 12.9
                width: 14; height: 14
                source: root.atlas
                frameNames: root.coinFrames(index % 8)
                frameRate: 8 + index % 7
            }
        }
    }

    FPSDisplay {
        color: "#ffeb3b"
    }
}

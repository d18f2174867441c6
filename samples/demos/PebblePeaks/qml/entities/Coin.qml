import QtQuick 2.15
import Nimbo 2.0

// A spinning coin: a static sensor, picked up by touching it. Pooled.
EntityBase {
    id: coin

    entityType: "coin"
    poolingEnabled: true
    width: 28
    height: 28

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: "../art/peaks.json"
        frameNames: ["coin_0", "coin_1", "coin_2", "coin_3", "coin_4", "coin_5", "coin_6", "coin_7"]
        frameRate: 12
        running: coin.visible
    }

    CircleCollider {
        radius: coin.width / 2
        bodyType: Body.Static
        sensor: true
    }
}

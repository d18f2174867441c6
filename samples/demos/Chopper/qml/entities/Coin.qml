import QtQuick 2.15
import Nimbo 2.0

// A spinning coin to fly through; taken, it goes to the pool for the next.
EntityBase {
    id: coin

    entityType: "coin"
    poolingEnabled: true
    width: 32
    height: 32

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: Qt.resolvedUrl("../atlas/chopper.json")
        frameNames: ["coin_0", "coin_1", "coin_2", "coin_3", "coin_4", "coin_5", "coin_6", "coin_7"]
        frameRate: 12
    }

    CircleCollider {
        radius: 14
        x: 2; y: 2
        bodyType: Body.Static
        sensor: true
        categories: Box.Category3
    }
}

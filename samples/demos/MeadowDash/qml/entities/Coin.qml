import QtQuick 2.15
import Nimbo 2.0

// A spinning coin on the runner's way: a kinematic sensor, so the runner
// passes through it and the contact only tells that it was picked up. Pooled.
EntityBase {
    id: coin

    property real speed: 0 // pixels per second to the left
    property alias collider: collider

    entityType: "coin"
    poolingEnabled: true
    width: 28
    height: 28


    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: "../art/runner.json"
        frameNames: ["coin_0", "coin_1", "coin_2", "coin_3", "coin_4", "coin_5", "coin_6", "coin_7"]
        frameRate: 12
        running: coin.visible
    }

    CircleCollider {
        id: collider
        radius: coin.width / 2
        bodyType: Body.Kinematic
        linearVelocity: Qt.point(-coin.speed, 0)
        sensor: true
        categories: Box.Category3
        collidesWith: Box.Category1
    }
}

import QtQuick 2.15
import Nimbo 2.0

// A power-up drifting left, its kind the variation: "spread" (three shots at
// once for a while), "shield" (nothing hurts for a while) or "life".
EntityBase {
    id: powerUp

    property url atlas
    property alias collider: collider

    entityType: "powerup"
    variationType: "spread"
    poolingEnabled: true
    width: 28
    height: 28

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: powerUp.atlas
        frameNames: ["power_" + powerUp.variationType]
    }

    CircleCollider {
        id: collider
        radius: 13
        x: 1; y: 1
        density: 0.002
        gravityScale: 0
        sensor: true
        categories: Box.Category5
        collidesWith: Box.Category1
    }
}

import QtQuick 2.15
import Nimbo 2.0

// A shot in flight, pooled. Laser.qml, the player's, hits enemies; Orb.qml,
// the enemies', hits the player. Both fly straight on.
EntityBase {
    id: shot

    property url atlas
    property alias collider: collider
    readonly property bool isLaser: entityType === "laser"

    poolingEnabled: true
    width: isLaser ? 20 : 14
    height: isLaser ? 8 : 14

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: shot.atlas
        frameNames: [shot.isLaser ? "laser" : "orb"]
    }

    CircleCollider {
        id: collider
        x: shot.width / 2 - radius; y: shot.height / 2 - radius
        radius: 4
        density: 0.002
        gravityScale: 0
        bullet: true
        sensor: true
        categories: shot.isLaser ? Box.Category3 : Box.Category4
        collidesWith: shot.isLaser ? Box.Category2 : Box.Category1
    }
}

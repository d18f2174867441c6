import QtQuick 2.15
import Nimbo 2.0

// The player's helicopter: gravity pulls it down, the one button pushes it
// up with an impulse on every step it is held, and it flies on to the right
// at the game's speed. Whatever solid it touches brings it down.
EntityBase {
    id: helicopter

    property alias collider: collider

    entityType: "helicopter"
    width: 72
    height: 40

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        // Nose up while climbing, down while falling.
        rotation: Math.max(-20, Math.min(20, collider.linearVelocity.y / 25))
        source: Qt.resolvedUrl("../atlas/chopper.json")
        frameNames: ["chopper_0", "chopper_1", "chopper_2", "chopper_3"]
        frameRate: 24
    }

    BoxCollider {
        id: collider
        x: 6; y: 8
        width: 62; height: 28
        density: 1
        fixedRotation: true
        friction: 0.6
        sleepingAllowed: false
        categories: Box.Category1
        collidesWith: Box.Category2 | Box.Category3
        fixture.onBeginContact: {
            var entity = other.getBody().target
            if (!entity)
                return
            if (entity.entityType === "coin")
                game.coinTaken(entity)
            else
                game.crash()
        }
    }
}

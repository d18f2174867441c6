import QtQuick 2.15
import Nimbo 2.0

// The ball: a round body that bounces off the walls by itself. A paddle's
// hit and a goal are contacts the game answers; a ball that went into a goal
// waits in the pool for the next serve.
EntityBase {
    id: ball

    property alias collider: collider

    entityType: "ball"
    poolingEnabled: true
    width: 24
    height: 24

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: Qt.resolvedUrl("../atlas/pong.json")
        frameNames: ["ball_0", "ball_1", "ball_2", "ball_3", "ball_4", "ball_5"]
        frameRate: 14
    }

    CircleCollider {
        id: collider
        radius: 11
        x: 1; y: 1
        density: 1
        friction: 0
        restitution: 1
        linearDamping: 0
        gravityScale: 0
        fixedRotation: true
        bullet: true
        fixture.onBeginContact: {
            var entity = other.getBody().target
            if (!entity)
                return
            if (entity.entityType === "paddle")
                game.paddleHit(ball, entity)
            else if (entity.entityType === "goal")
                game.goal(ball, entity)
            else if (entity.entityType === "wall")
                game.wallHit(ball)
        }
    }
}

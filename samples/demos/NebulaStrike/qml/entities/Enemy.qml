import QtQuick 2.15
import Nimbo 2.0

// An enemy in one of two kinds, its variation. A "fighter" flies its wave's
// path and shoots at the player; a "drone" drifts left and steers towards
// the player's height. Both are pooled: a stage reuses a handful of them.
EntityBase {
    id: enemy

    readonly property var healthOf: ({ "fighter": 1, "drone": 2 })
    readonly property var pointsOf: ({ "fighter": 100, "drone": 150 })
    property url atlas
    property var waypoints: []        // a fighter's path, top-left positions
    property real targetY: 0          // where a drone steers to
    property real speed: 150          // pixels per second
    property int health: healthOf[variationType] || 1
    property real fireIn: 1           // seconds to a fighter's next shot
    property string drop: ""          // the power-up it leaves, if any
    property alias collider: collider
    property alias path: path

    entityType: "enemy"
    variationType: "fighter"
    poolingEnabled: true
    width: variationType === "drone" ? 32 : 44
    height: 32

    onEntityCreated: path.running = variationType === "fighter"
    onMovedToPool: path.running = false

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: enemy.atlas
        frameNames: enemy.variationType === "drone" ? ["drone_0", "drone_1", "drone_2", "drone_3"] : ["fighter"]
        frameRate: 10
    }

    BoxCollider {
        id: collider
        x: 4; y: 6
        width: enemy.width - 8; height: 20
        bodyType: Body.Kinematic
        sensor: true
        categories: Box.Category2
        collidesWith: Box.Category1 | Box.Category3
        fixture.onBeginContact: {
            var entity = other.getBody().target
            if (entity && entity.entityType === "laser")
                game.enemyHit(enemy, entity)
        }
    }

    PathMovement {
        id: path
        waypoints: enemy.variationType === "fighter" ? enemy.waypoints : []
        velocity: enemy.speed
        rotationAnimationEnabled: false
        paused: !game.playing
        // A fighter that flew its whole path has left the screen.
        onPathCompleted: game.enemyLeft(enemy)
    }

    // A drone's steering: straight on to the left, and up or down towards
    // the player, no faster than its speed allows.
    MovementAnimation {
        target: enemy
        property: "x"
        velocity: -enemy.speed
        running: enemy.variationType === "drone" && game.playing && enemy.visible
    }
    MovementAnimation {
        target: enemy
        property: "y"
        velocity: Math.max(-enemy.speed * 0.6, Math.min(enemy.speed * 0.6, (enemy.targetY - enemy.y) * 2))
        running: enemy.variationType === "drone" && game.playing && enemy.visible
    }
}

import QtQuick 2.15
import Nimbo 2.0

// The mascot: a dynamic body that never turns. The game sets its velocity
// after every step from the keys and from what it stands on; the hero only
// shows the pose that goes with its motion and reports what it touches.
EntityBase {
    id: hero

    property bool onGround: false
    property real facing: 1 // 1 to the right, -1 to the left
    // Pixels per second sideways that the ground under the hero moves.
    property real groundSpeed: 0
    property alias collider: collider
    property alias controller: controller
    property alias sprite: sprite
    readonly property string pose: {
        var velocity = collider.linearVelocity
        if (!onGround)
            return velocity.y < 0 ? "jump" : "fall"
        return Math.abs(velocity.x - groundSpeed) > 20 ? "run" : "idle"
    }

    signal touched(var entity)

    entityType: "hero"
    width: 28
    height: 50

    onPoseChanged: sprite.jumpTo(pose)

    TexturePackerSpriteSequenceNimbo {
        id: sprite
        // The frame is wider and taller than the body: arms, hair and shoes.
        x: -6; y: -6
        width: 40; height: 56
        transform: Scale { origin.x: 20; xScale: hero.facing }

        TexturePackerSpriteNimbo {
            name: "idle"
            source: "../art/peaks.json"
            frameNames: ["hero_idle_0", "hero_idle_1", "hero_idle_2", "hero_idle_3"]
            frameRate: 5
        }
        TexturePackerSpriteNimbo {
            name: "run"
            source: "../art/peaks.json"
            frameNames: ["hero_run_0", "hero_run_1", "hero_run_2", "hero_run_3",
                         "hero_run_4", "hero_run_5", "hero_run_6", "hero_run_7"]
            frameRate: 14
        }
        TexturePackerSpriteNimbo { name: "jump"; source: "../art/peaks.json"; frameNames: ["hero_jump"]; frameRate: 1 }
        TexturePackerSpriteNimbo { name: "fall"; source: "../art/peaks.json"; frameNames: ["hero_fall"]; frameRate: 1 }
    }

    BoxCollider {
        id: collider
        fixedRotation: true
        bullet: true
        density: 0.002
        friction: 0
        restitution: 0
        sleepingAllowed: false
        fixture.onBeginContact: {
            var entity = other.getBody().target
            if (entity)
                hero.touched(entity)
        }
    }

    TwoAxisController {
        id: controller
        inputActionsToKeyCode: ({ "left": Qt.Key_Left, "right": Qt.Key_Right, "up": Qt.Key_Up, "jump": Qt.Key_Space })
    }
}

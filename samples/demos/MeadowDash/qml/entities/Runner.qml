import QtQuick 2.15
import Nimbo 2.0

// The mascot, running on the spot while the meadow goes by: a dynamic body
// that only moves up and down. It jumps only from the ground, counts its
// contacts with the ground to know when it is there, and shows the run
// cycle or the jump frame of the atlas.
EntityBase {
    id: runner

    // Pixels per second upwards at take-off.
    property real jumpSpeed: 640
    property int groundContacts: 0
    readonly property bool onGround: groundContacts > 0
    property bool running: true
    property alias collider: collider
    property alias sprite: sprite

    signal jumped()
    signal touched(var entity)

    function jump() {
        if (!onGround)
            return false
        collider.linearVelocity = Qt.point(0, -jumpSpeed)
        jumped()
        return true
    }

    entityType: "runner"
    width: 36
    height: 78

    onOnGroundChanged: sprite.jumpTo(onGround ? "run" : "jump")

    TexturePackerSpriteSequenceNimbo {
        id: sprite
        // The frame is wider than the body: arms and legs swing past it.
        x: -12; y: -6
        width: 60; height: 84
        running: runner.running

        TexturePackerSpriteNimbo {
            name: "run"
            source: "../art/runner.json"
            frameNames: ["runner_run_0", "runner_run_1", "runner_run_2", "runner_run_3",
                         "runner_run_4", "runner_run_5", "runner_run_6", "runner_run_7"]
            frameRate: 14
        }
        TexturePackerSpriteNimbo {
            name: "jump"
            source: "../art/runner.json"
            frameNames: ["runner_jump"]
            frameRate: 1
        }
    }

    BoxCollider {
        id: collider
        fixedRotation: true
        bullet: true
        density: 0.01
        friction: 0
        restitution: 0
        sleepingAllowed: false
        categories: Box.Category1
        fixture.onBeginContact: {
            var entity = other.getBody().target
            if (entity && entity.entityType === "ground")
                ++runner.groundContacts
            else if (entity)
                runner.touched(entity)
        }
        fixture.onEndContact: {
            var entity = other.getBody().target
            if (entity && entity.entityType === "ground")
                runner.groundContacts = Math.max(0, runner.groundContacts - 1)
        }
    }
}

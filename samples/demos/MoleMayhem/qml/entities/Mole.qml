import QtQuick 2.15
import Nimbo 2.0

// A mole in one of the holes: it rises, looks about for its `stay`, and
// hides again unless the hammer gets it first. Its variation is its fur,
// "mole" or the rarer and quicker "gold". Pooled, so a round reuses a few.
EntityBase {
    id: mole

    readonly property real riseTime: 0.2 // seconds out of or into the hole
    readonly property real bonkTime: 0.5 // seconds dizzy before it drops
    property int hole: 0
    property real stay: 1         // seconds fully out
    property real age: 0          // seconds in its current state
    property string moleState: "rising" // "rising", "up", "hiding" or "bonked"
    property alias sprite: sprite

    // The mole's clock is the game's: it moves on by `dt` seconds, and
    // tells the game once it is back in its hole, whether it escaped or not.
    function advance(dt) {
        age += dt
        if (moleState === "rising" && age >= riseTime)
            enter("up")
        else if (moleState === "up" && age >= stay)
            enter("hiding")
        else if (moleState === "hiding" && age >= riseTime)
            game.moleGone(mole, true)
        else if (moleState === "bonked" && age >= bonkTime)
            game.moleGone(mole, false)
    }

    function enter(state) {
        moleState = state
        age = 0
    }

    // A function, not a property: reuse from the pool puts the entity's own
    // properties back, and a read-only one would refuse that.
    function isWhackable() {
        return moleState === "rising" || moleState === "up"
    }

    function bonk() {
        enter("bonked")
    }

    entityType: "mole"
    variationType: "mole"
    poolingEnabled: true
    width: 96
    height: 96
    collidersActive: visible && isWhackable()

    onUsedFromPool: sprite.restart()

    TexturePackerAnimatedSpriteNimbo {
        id: sprite
        anchors.fill: parent
        source: Qt.resolvedUrl("../atlas/mole.json")
        readonly property string animation: mole.moleState === "up" ? "look"
                                            : mole.moleState === "bonked" ? "bonk" : "rise"
        frameNames: [0, 1, 2, 3].map(function(i) { return mole.variationType + "_" + animation + "_" + i })
        reverse: mole.moleState === "hiding"
        loops: animation === "rise" ? 1 : TexturePackerSprite.Infinite
        frameRate: animation === "rise" ? 4 / mole.riseTime : animation === "look" ? 5 : 12
        onAnimationChanged: restart()
        onReverseChanged: restart()
    }

    BoxCollider {
        // Only the part above the rim can be hit.
        x: 18; y: 10
        width: 60; height: 80
        sensor: true
        gravityScale: 0
    }
}

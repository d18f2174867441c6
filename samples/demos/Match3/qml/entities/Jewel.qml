import QtQuick 2.15
import Nimbo 2.0

// A jewel on the board. It slides to a neighbour's cell when swapped and
// falls into the gap below when jewels under it are cleared, both by
// movement animations on the engine's loop; the game hears when it comes to
// rest. Pooled: cleared jewels come back as the new ones from above.
EntityBase {
    id: jewel

    property string kind: "ruby"
    property int column: 0
    property int row: 0
    property bool chosen: false
    readonly property bool moving: slideX.running || slideY.running

    // Slides straight to (toX, toY) at a steady pace.
    function slideTo(toX, toY) {
        run(slideX, x, toX, 520, 0)
        run(slideY, y, toY, 520, 0)
    }
    // Falls to toY, faster and faster.
    function fallTo(toY) {
        run(slideY, y, toY, 0, 2600)
    }
    function run(animation, from, to, speed, acceleration) {
        if (from === to)
            return
        var direction = to > from ? 1 : -1
        // The bound on the far side stops it on the spot.
        animation.minPropertyValue = direction > 0 ? -100000 : to
        animation.maxPropertyValue = direction > 0 ? to : 100000
        animation.velocity = direction * speed
        animation.acceleration = direction * acceleration
        animation.running = true
    }

    onMovingChanged: {
        if (!moving)
            game.jewelSettled()
    }

    entityType: "jewel"
    poolingEnabled: true
    width: 64
    height: 64

    MovementAnimation {
        id: slideX
        target: jewel
        property: "x"
        onLimitReached: running = false
    }
    MovementAnimation {
        id: slideY
        target: jewel
        property: "y"
        onLimitReached: running = false
    }

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        visible: jewel.chosen
        source: Qt.resolvedUrl("../atlas/match3.json")
        frameNames: ["ring_0", "ring_1", "ring_2", "ring_3", "ring_2", "ring_1"]
        frameRate: 10
        running: jewel.chosen
    }
    TexturePackerAnimatedSpriteNimbo {
        x: 4; y: 4
        width: 56; height: 56
        source: Qt.resolvedUrl("../atlas/match3.json")
        frameNames: ["jewel_" + jewel.kind]
        running: false
    }

    MouseArea {
        anchors.fill: parent
        onPressed: game.jewelTouched(jewel)
    }
}

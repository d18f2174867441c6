import QtQuick 2.15
import Nimbo 2.0

// A crate let go by the crane. It falls and stacks as a physics body; the
// first thing it lands on tells the game whether it reached the tower, and
// the ground below the tower's base takes every crate that falls past it.
EntityBase {
    id: crate

    property string colour: "amber"
    property bool landed: false
    property bool lost: false
    property alias collider: collider

    entityType: "crate"
    poolingEnabled: true
    width: 80
    height: 40

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: Qt.resolvedUrl("../atlas/towerstack.json")
        frameNames: ["crate_" + crate.colour]
        running: false
    }

    BoxCollider {
        id: collider
        density: 1
        friction: 0.9
        restitution: 0
        fixture.onBeginContact: {
            var entity = other.getBody().target
            if (!entity)
                return
            if (entity.entityType === "ground")
                game.crateLost(crate)
            else if (entity.entityType === "crate" || entity.entityType === "base")
                game.crateLanded(crate)
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0

// The mothership at the end of a stage: it flies in from the right, then
// sweeps up and down, firing fans of shots. It takes many hits.
EntityBase {
    id: boss

    readonly property real stopX: 610
    readonly property bool arrived: x <= stopX + 1
    property url atlas
    property int health: 30
    property int maxHealth: 30
    property real sweep: 90           // pixels per second, up or down
    property real fireIn: 2           // seconds to the next fan
    property alias collider: collider

    entityType: "boss"
    width: 150
    height: 110

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: boss.atlas
        frameNames: ["boss"]
    }

    PolygonCollider {
        id: collider
        bodyType: Body.Kinematic
        sensor: true
        vertices: [Qt.point(4, 55), Qt.point(40, 28), Qt.point(140, 30), Qt.point(148, 55),
                   Qt.point(140, 80), Qt.point(40, 82)]
        categories: Box.Category2
        collidesWith: Box.Category1 | Box.Category3
        fixture.onBeginContact: {
            var entity = other.getBody().target
            if (entity && entity.entityType === "laser")
                game.bossHit(boss, entity)
        }
    }

    // In from the right until it reaches its place, then up and down.
    MovementAnimation {
        target: boss
        property: "x"
        velocity: -120
        minPropertyValue: boss.stopX
        running: game.playing
    }
    MovementAnimation {
        target: boss
        property: "y"
        velocity: boss.arrived ? boss.sweep : 0
        minPropertyValue: 50
        maxPropertyValue: 600 - 50 - boss.height
        running: game.playing
    }
}

import QtQuick 2.15
import Nimbo 2.0

// A tower's shot, homing on its target creep; its first contact with a
// creep is a hit. Pooled, since towers fire all the time.
EntityBase {
    id: shot

    property string targetId: ""
    property real damage: 1
    property alias collider: collider

    entityType: "shot"
    poolingEnabled: true

    Rectangle { x: -4; y: -4; width: 8; height: 8; radius: 4; color: "#263238"; border.color: "#fffde7"; border.width: 1 }

    CircleCollider {
        id: collider
        x: -4; y: -4
        radius: 4
        sensor: true
        bullet: true
        gravityScale: 0
        sleepingAllowed: false
        categories: Box.Category3
        collidesWith: Box.Category2
        fixture.onBeginContact: {
            var creep = other.getBody().target
            if (creep && creep.entityType === "creep")
                game.shotHit(shot, creep)
        }
    }
}

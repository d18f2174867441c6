import QtQuick 2.15
import Nimbo 2.0

// A tower on its pad, centred on its position. Its range is a sensor: the
// creeps whose contacts began and did not end are the ones it can shoot.
// Upgrades raise its level up to three: more range, damage and pace.
EntityBase {
    id: tower

    readonly property var ranges: [110, 135, 160]      // pixels
    readonly property var damages: [1, 1.7, 2.6]
    readonly property var intervals: [0.7, 0.5, 0.35]  // seconds between shots
    property int level: 1
    property int spent: 0          // gold put into it, half of which a sale gives back
    property int pad: -1
    property real cooldown: 0      // seconds until the next shot
    property bool selected: false
    property var inRange: []       // entity ids of the creeps in range
    readonly property real range: ranges[level - 1]

    entityType: "tower"

    Rectangle {
        visible: tower.selected
        x: -tower.range; y: -tower.range
        width: tower.range * 2; height: width; radius: width / 2
        color: "#2290caf9"; border.color: "#90caf9"; border.width: 2
    }
    Rectangle {
        x: -18; y: -18; width: 36; height: 36; radius: 8
        color: ["#78909c", "#5c6bc0", "#ffb300"][tower.level - 1]
        border.color: tower.selected ? "white" : "#263238"; border.width: 3
        Repeater {
            // A pip per level.
            model: tower.level
            Rectangle { x: 6 + index * 9; y: 26; width: 6; height: 6; radius: 3; color: "white" }
        }
    }
    Rectangle {
        // The barrel, turned to the last target.
        id: barrel
        x: 0; y: -4; width: 22; height: 8; radius: 3
        color: "#263238"
        transformOrigin: Item.Left
    }
    function aimAt(point) {
        barrel.rotation = Math.atan2(point.y - y, point.x - x) * 180 / Math.PI
    }

    CircleCollider {
        x: -tower.range; y: -tower.range
        radius: tower.range
        sensor: true
        bodyType: Body.Static
        categories: Box.Category1
        collidesWith: Box.Category2
        fixture.onBeginContact: {
            var creep = other.getBody().target
            if (creep && creep.entityType === "creep" && tower.inRange.indexOf(creep.entityId) < 0)
                tower.inRange = tower.inRange.concat([creep.entityId])
        }
        fixture.onEndContact: {
            var creep = other.getBody().target
            if (creep)
                tower.inRange = tower.inRange.filter(function(id) { return id !== creep.entityId })
        }
    }
}

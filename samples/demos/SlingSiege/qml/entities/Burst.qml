import QtQuick 2.15
import Nimbo 2.0

// Splinters, chips or shards where a block broke, or a puff where a critter
// was knocked out: a pooled entity the game puts back once its particles
// have died.
EntityBase {
    id: root

    property color colour: "#c8874a"
    property real age: 0 // seconds

    entityType: "burst"
    poolingEnabled: true

    onEntityCreated: {
        age = 0
        particles.start()
    }

    ParticleNimbo {
        id: particles
        fileName: "../particles/burst.json"
        gravity: Qt.point(0, 300)
        startColor: root.colour
        finishColor: Qt.rgba(root.colour.r, root.colour.g, root.colour.b, 0)
    }
}

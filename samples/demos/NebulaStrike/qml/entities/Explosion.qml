import QtQuick 2.15
import Nimbo 2.0

// A burst of fire where something blew up, from the demo's particle file.
// Pooled; the game puts it back once its particles have died.
EntityBase {
    id: explosion

    property real age: 0 // seconds
    property real size: 1

    entityType: "explosion"
    poolingEnabled: true

    onEntityCreated: {
        age = 0
        burst.start()
    }

    ParticleNimbo {
        id: burst
        fileName: "../particles/explosion.json"
        startParticleSize: 26 * explosion.size
        speed: 110 * explosion.size
    }
}

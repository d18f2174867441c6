import QtQuick 2.15
import Nimbo 2.0

// The shreds of a popped balloon in its colour. Pooled: a burst returns to
// the pool once its particles have faded, and the next pop reuses it.
EntityBase {
    id: burst

    property color colour: "#e63946"
    property real age: 0 // seconds, counted on the world's steps
    readonly property real lifetime: 0.9

    entityType: "burst"
    poolingEnabled: true

    onUsedFromPool: particles.start()

    ParticleNimbo {
        id: particles
        maxParticles: 40
        particleLifespan: 0.6
        particleLifespanVariance: 0.2
        duration: 0.08
        speed: 220
        speedVariance: 80
        angleVariance: 180
        gravity: Qt.point(0, -500)
        startParticleSize: 12
        startParticleSizeVariance: 4
        finishParticleSize: 3
        rotationStartVariance: 180
        rotationEndVariance: 360
        startColor: burst.colour
        finishColor: Qt.rgba(burst.colour.r, burst.colour.g, burst.colour.b, 0)
    }
}

import QtQuick 2.15
import Nimbo 2.0

// A burst where the snake ate an apple or crashed. Pooled: it returns to the
// pool once it has faded.
EntityBase {
    id: sparkle

    property color colour: "#ffd60a"
    property real age: 0 // seconds, counted on the world's steps
    readonly property real lifetime: 0.7

    entityType: "sparkle"
    poolingEnabled: true

    onUsedFromPool: burst.start()

    ParticleNimbo {
        id: burst
        maxParticles: 36
        particleLifespan: 0.5
        particleLifespanVariance: 0.2
        duration: 0.08
        angleVariance: 180
        speed: 150
        speedVariance: 60
        startParticleSize: 9
        finishParticleSize: 2
        startColor: sparkle.colour
        finishColor: Qt.rgba(sparkle.colour.r, sparkle.colour.g, sparkle.colour.b, 0)
    }
}

import QtQuick 2.15
import Nimbo 2.0

// Stars where a mole was hit. Pooled: it returns to the pool once they have faded.
EntityBase {
    id: stars

    property real age: 0 // seconds, counted on the game's clock
    readonly property real lifetime: 0.7

    entityType: "stars"
    poolingEnabled: true

    onUsedFromPool: burst.start()

    ParticleNimbo {
        id: burst
        maxParticles: 30
        particleLifespan: 0.5
        particleLifespanVariance: 0.2
        duration: 0.08
        angle: 270
        angleVariance: 80
        speed: 200
        speedVariance: 60
        gravity: Qt.point(0, -400)
        startParticleSize: 12
        finishParticleSize: 4
        rotationEndVariance: 360
        startColor: "#ffffd60a"
        finishColor: "#00ffd60a"
    }
}

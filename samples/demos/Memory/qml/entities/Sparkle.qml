import QtQuick 2.15
import Nimbo 2.0

// A glitter over a pair found. Pooled: it returns to the pool once it has
// faded, so the cards carry no particle system of their own.
EntityBase {
    id: sparkle

    property real age: 0 // seconds, counted on the round's clock
    readonly property real lifetime: 0.8

    entityType: "sparkle"
    poolingEnabled: true

    onUsedFromPool: glitter.start()

    ParticleNimbo {
        id: glitter
        maxParticles: 40
        particleLifespan: 0.6
        particleLifespanVariance: 0.2
        duration: 0.15
        sourcePositionVariance: Qt.point(40, 50)
        angle: 270
        angleVariance: 40
        speed: 80
        speedVariance: 30
        startParticleSize: 10
        finishParticleSize: 2
        startColor: "#fff3b0ff"
        finishColor: "#00ffd166"
    }
}

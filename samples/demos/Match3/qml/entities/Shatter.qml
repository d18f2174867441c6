import QtQuick 2.15
import Nimbo 2.0

// Splinters of a cleared jewel in its colour. Pooled: it returns to the pool
// once they have faded.
EntityBase {
    id: shatter

    property color colour: "#e63946"
    property real age: 0 // seconds, counted on the game's clock
    readonly property real lifetime: 0.7

    entityType: "shatter"
    poolingEnabled: true

    onUsedFromPool: splinters.start()

    ParticleNimbo {
        id: splinters
        maxParticles: 18
        particleLifespan: 0.5
        particleLifespanVariance: 0.2
        duration: 0.06
        sourcePositionVariance: Qt.point(14, 14)
        angleVariance: 180
        speed: 140
        speedVariance: 50
        gravity: Qt.point(0, -300)
        startParticleSize: 10
        finishParticleSize: 3
        rotationEndVariance: 360
        startColor: shatter.colour
        finishColor: Qt.rgba(shatter.colour.r, shatter.colour.g, shatter.colour.b, 0)
    }
}

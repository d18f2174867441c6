import QtQuick 2.15
import Nimbo 2.0

// Sparks where the ball meets a paddle, in the paddle's colour. Pooled: it
// returns to the pool once its sparks are out.
EntityBase {
    id: spark

    property color colour: "#4cc9f0"
    property real angle: 0    // where the sparks fly, in degrees
    property real age: 0      // seconds, counted on the world's steps
    readonly property real lifetime: 0.6

    entityType: "spark"
    poolingEnabled: true

    onUsedFromPool: sparks.start()

    ParticleNimbo {
        id: sparks
        maxParticles: 30
        particleLifespan: 0.35
        particleLifespanVariance: 0.15
        duration: 0.06
        angle: spark.angle
        angleVariance: 50
        speed: 260
        speedVariance: 90
        startParticleSize: 8
        finishParticleSize: 2
        startColor: spark.colour
        finishColor: Qt.rgba(spark.colour.r, spark.colour.g, spark.colour.b, 0)
    }
}

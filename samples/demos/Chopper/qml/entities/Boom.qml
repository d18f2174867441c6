import QtQuick 2.15
import Nimbo 2.0

// Fire and smoke where the helicopter came down; or a glitter where a coin
// was taken. Pooled: it returns to the pool once it has faded.
EntityBase {
    id: boom

    property bool big: true
    property real age: 0 // seconds, counted on the world's steps
    readonly property real lifetime: big ? 1.4 : 0.5

    entityType: "boom"
    poolingEnabled: true

    onUsedFromPool: flames.start()

    ParticleNimbo {
        id: flames
        maxParticles: boom.big ? 120 : 24
        particleLifespan: boom.big ? 1 : 0.4
        particleLifespanVariance: 0.3
        duration: boom.big ? 0.25 : 0.06
        angleVariance: 180
        speed: boom.big ? 160 : 120
        speedVariance: 70
        gravity: Qt.point(0, boom.big ? 60 : 0)
        startParticleSize: boom.big ? 26 : 8
        startParticleSizeVariance: 8
        finishParticleSize: boom.big ? 40 : 2
        startColor: boom.big ? "#ffffb703" : "#ffffe066"
        startColorVariance: Qt.rgba(0.1, 0.2, 0, 0)
        finishColor: boom.big ? "#00606060" : "#00ffe066"
    }
}

import QtQuick 2.15
import Nimbo 2.0

// A puff of dust where a crate lands; a perfect landing adds a twinkling
// star. Pooled: it goes back to the pool once it has faded.
EntityBase {
    id: dust

    property bool perfect: false
    property real age: 0 // seconds, counted on the world's steps
    readonly property real lifetime: 0.8

    entityType: "dust"
    poolingEnabled: true

    onUsedFromPool: {
        puff.start()
        if (perfect)
            star.restart()
    }

    ParticleNimbo {
        id: puff
        maxParticles: 30
        particleLifespan: 0.6
        particleLifespanVariance: 0.2
        duration: 0.1
        sourcePositionVariance: Qt.point(40, 2)
        speed: 60
        speedVariance: 30
        angle: 270 // upwards
        angleVariance: 75
        startParticleSize: 14
        startParticleSizeVariance: 4
        finishParticleSize: 26
        startColor: "#c0d6c3a7"
        finishColor: "#00d6c3a7"
    }

    TexturePackerAnimatedSpriteNimbo {
        id: star
        x: -24; y: -60
        width: 48; height: 48
        visible: dust.perfect && running
        source: Qt.resolvedUrl("../atlas/towerstack.json")
        frameNames: ["star_0", "star_1", "star_2", "star_3", "star_4", "star_5"]
        frameRate: 10
        loops: 1
        running: dust.perfect
    }
}

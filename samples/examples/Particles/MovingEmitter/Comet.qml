import QtQuick 2.15
import Nimbo 2.0

// A ball that bounces around the box for ever, with a tail. The tail's
// positionType decides whether particles stay where they were born (Free)
// or travel with the ball (Relative).
EntityBase {
    id: root

    property alias tail: tail
    property alias positionType: tail.positionType
    property color color: "white"
    // Pixels per second.
    property point startVelocity: Qt.point(0, 0)

    entityType: "comet"
    width: 24
    height: 24

    CircleCollider {
        id: collider
        radius: root.width / 2
        density: 1
        friction: 0
        restitution: 1
        fixedRotation: true
        linearVelocity: root.startVelocity
    }

    ParticleNimbo {
        id: tail
        x: root.width / 2
        y: root.height / 2
        maxParticles: 120
        particleLifespan: 1.2
        particleLifespanVariance: 0.3
        speed: 20
        speedVariance: 10
        angleVariance: 180
        startParticleSize: 18
        startParticleSizeVariance: 4
        finishParticleSize: 4
        startColor: root.color
        startColorVariance: Qt.rgba(0.15, 0.15, 0.15, 0)
        finishColor: Qt.rgba(root.color.r, root.color.g, root.color.b, 0)
        autoStart: true
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.lighter(root.color, 1.4)
    }
}

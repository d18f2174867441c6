import QtQuick 2.15
import Nimbo 2.0

// Radius mode: particles do not fly off, they circle the emitter. Each one
// starts at minRadius and ends at maxRadius, turning rotatePerSecond degrees
// a second from its start angle (angle ± angleVariance). Equal radii make an
// orbit, a shrinking radius a swirl into the centre, a growing one a spiral
// out. The slider turns the swirl faster or slower while it runs.
GameWindow {
    id: root

    width: 800
    height: 600
    title: "Radius Mode"
    activeScene: scene

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600

        Rectangle { anchors.fill: parent; color: "#0d0d1a" }

        ParticleNimbo {
            objectName: "orbit"
            x: 150; y: 260
            emitterType: ParticleNimbo.Radius
            maxParticles: 120
            particleLifespan: 4
            particleLifespanVariance: 0.5
            angleVariance: 180
            minRadius: 90
            maxRadius: 90
            minRadiusVariance: 6
            rotatePerSecond: 60
            startParticleSize: 12
            finishParticleSize: 12
            startColor: "#ff80d8ff"
            finishColor: "#0080d8ff"
            autoStart: true
        }

        ParticleNimbo {
            id: swirl
            objectName: "swirl"
            x: 400; y: 260
            emitterType: ParticleNimbo.Radius
            maxParticles: 300
            particleLifespan: 2.5
            particleLifespanVariance: 0.5
            angleVariance: 180
            minRadius: 120
            minRadiusVariance: 10
            maxRadius: 0
            rotatePerSecond: speedSlider.value
            rotatePerSecondVariance: 20
            startParticleSize: 10
            finishParticleSize: 2
            startColor: "#ffff9040"
            startColorVariance: Qt.rgba(0, 0.3, 0.2, 0)
            finishColor: "#ffffff80"
            autoStart: true
        }

        ParticleNimbo {
            objectName: "spiral"
            x: 650; y: 260
            emitterType: ParticleNimbo.Radius
            maxParticles: 250
            particleLifespan: 3
            particleLifespanVariance: 0.3
            angleVariance: 10
            minRadius: 0
            maxRadius: 130
            maxRadiusVariance: 10
            rotatePerSecond: 140
            startParticleSize: 6
            finishParticleSize: 16
            startColor: "#ffa0ff80"
            finishColor: "#0040ff80"
            autoStart: true
        }

        Repeater {
            model: ["Orbit", "Swirl", "Spiral"]
            Text {
                x: [150, 400, 650][index] - 100; y: 430; width: 200
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: "#e0e0f0"
                font.pixelSize: 22
            }
        }

        // A slider of the kit's own parts: drag the knob along the bar.
        Item {
            id: speedSlider
            objectName: "speedSlider"
            property real value: 40 + knob.x / (bar.width - knob.width) * 360
            x: 250; y: 500; width: 300; height: 30
            Rectangle { id: bar; anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 6; radius: 3; color: "#445" }
            Rectangle {
                id: knob
                x: (bar.width - width) * 0.3
                width: 30; height: 30; radius: 15; color: "#ff9040"
                MouseArea {
                    anchors.fill: parent
                    drag.target: knob
                    drag.axis: Drag.XAxis
                    drag.minimumX: 0
                    drag.maximumX: bar.width - knob.width
                }
            }
            Text {
                anchors.top: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter
                text: "Swirl: " + Math.round(speedSlider.value) + " degrees per second"
                color: "#c0c0d0"; font.pixelSize: 14
            }
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0

// Particles on moving objects. Two balls bounce in a physics world: the
// orange one's tail is Free, so its particles stay where they were born and
// draw its path; the blue one's is Relative, so they travel along with it.
// "Burst" starts a firework with a duration of half a second; "Stop" lets
// living particles finish their lives, "Stop living" removes them at once;
// "Export" writes the orange tail as a property list for other particle tools.
GameWindow {
    id: root

    property string exportedFile: ""

    width: 800
    height: 600
    title: "Moving Emitter"
    activeScene: scene

    EntityManager {
        id: entityManager
        entityContainer: scene
    }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600

        Rectangle { anchors.fill: parent; color: "#101828" }

        PhysicsWorld {
            id: world
            debugDrawVisible: false
        }

        // Walls all around keep the balls in the box.
        Repeater {
            model: [Qt.rect(0, 60, 800, 20), Qt.rect(0, 600, 800, 20), Qt.rect(-20, 0, 20, 600), Qt.rect(800, 0, 20, 600)]
            EntityBase {
                entityType: "wall"
                x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
                BoxCollider { bodyType: Body.Static }
            }
        }
        Rectangle { x: 0; y: 60; width: 800; height: 20; color: "#34405a" }

        Comet {
            id: freeComet
            objectName: "freeComet"
            x: 200; y: 300
            color: "#ff9800"
            positionType: ParticleNimbo.Free
            startVelocity: Qt.point(270, 180)
        }

        Comet {
            id: relativeComet
            objectName: "relativeComet"
            x: 560; y: 200
            color: "#4fc3f7"
            positionType: ParticleNimbo.Relative
            startVelocity: Qt.point(-210, 240)
        }

        ParticleNimbo {
            id: burst
            objectName: "burst"
            x: 400; y: 330
            maxParticles: 400
            particleLifespan: 1
            particleLifespanVariance: 0.4
            duration: 0.5
            speed: 180
            speedVariance: 60
            angleVariance: 180
            gravity: Qt.point(0, -120)
            startParticleSize: 10
            finishParticleSize: 2
            startColor: "#ffffff60"
            startColorVariance: Qt.rgba(0.4, 0.4, 0.4, 0)
            finishColor: "#00ff4080"
        }

        Row {
            x: 10; y: 10
            spacing: 10
            StyledButton { objectName: "burstButton"; text: "Burst"; width: 110; height: 40; onClicked: burst.start() }
            StyledButton {
                objectName: "stopButton"; text: "Stop"; width: 110; height: 40
                onClicked: { freeComet.tail.stop(); relativeComet.tail.stop() }
            }
            StyledButton {
                objectName: "stopLivingButton"; text: "Stop living"; width: 110; height: 40
                onClicked: { freeComet.tail.stopLivingParticles(); relativeComet.tail.stopLivingParticles() }
            }
            StyledButton {
                objectName: "startButton"; text: "Start"; width: 110; height: 40
                onClicked: { freeComet.tail.start(); relativeComet.tail.start() }
            }
            StyledButton {
                objectName: "exportButton"; text: "Export"; width: 110; height: 40
                onClicked: {
                    root.exportedFile = fileUtils.getDataStorageUrl("comet-tail.plist")
                    freeComet.tail.saveAsPList(root.exportedFile)
                }
            }
        }

        Text {
            x: 10; y: 575
            color: "#c0c8d8"
            font.pixelSize: 14
            text: root.exportedFile === "" ? "Free tail (orange) and Relative tail (blue)"
                                           : "Exported to " + root.exportedFile
        }
    }
}

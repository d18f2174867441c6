import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Parking: drive the yellow car into the free bay before the clock runs
// out. Click or hold the mouse where the car should go and it steers there
// by itself, reversing when the point is behind it; the arrow keys drive it
// too. Every bump into a parked car or the kerb is a dent, and three dents
// end the game. Each level parks more cars and gives less time; the best
// score is kept. Cars and bays are bodies of a physics world, parked cars
// are pooled entities, and the clock is the world's steps.
GameWindow {
    id: game

    readonly property url parkedCarUrl: Qt.resolvedUrl("entities/ParkedCar.qml")
    readonly property var colours: ["#8e24aa", "#e53935", "#43a047", "#1e88e5", "#6d4c41", "#546e7a", "#00897b"]
    readonly property int maxDents: 3
    readonly property point startPoint: Qt.point(70, 300)
    readonly property real parkTime: 0.6   // seconds standing in the bay to count
    readonly property real dentCooldown: 0.6 // seconds in which one crash is one dent

    property string phase: "title" // "title", "playing" or "over"
    property int score: 0
    property int best: 0
    property int level: 0
    property int dents: 0
    property real timeLeft: 0
    property real parkedFor: 0
    property real sinceDent: dentCooldown
    property int freeBay: 0

    property alias world: world
    property alias entityManager: entityManager
    property alias scene: scene
    property alias car: car
    property alias bays: bays

    function start() {
        score = 0
        dents = 0
        level = 0
        phase = "playing"
        nextLevel()
        car.controller.forceActiveFocus()
    }

    function finish() {
        phase = "over"
        car.stop()
        endSound.play()
        scene.forceActiveFocus()
        if (score > best) {
            best = score
            var data = settings.customData || {}
            data.parkingBest = best
            settings.customData = data
        }
    }

    // A new lot: one free bay, the others taken more often each level.
    function nextLevel() {
        ++level
        timeLeft = Math.max(15, 37 - level * 2)
        parkedFor = 0
        entityManager.removeEntitiesByFilter(["parkedCar"])
        freeBay = Math.floor(Math.random() * bays.count)
        var taken = Math.min(1, 0.45 + level * 0.1)
        for (var i = 0; i < bays.count; ++i) {
            var bay = bays.itemAt(i)
            bay.free = i === freeBay
            if (!bay.free && Math.random() < taken)
                parkCar(bay)
        }
        car.stop()
        car.x = startPoint.x
        car.y = startPoint.y
        car.rotation = 0
        car.freeBayContacts = 0
    }

    function parkCar(bay) {
        // Either way round, and never quite straight.
        entityManager.createEntityFromUrlWithProperties(parkedCarUrl, {
            x: bay.x, y: bay.y, rotation: bay.rotation + (Math.random() < 0.5 ? 0 : 180) + (Math.random() - 0.5) * 8,
            colour: colours[Math.floor(Math.random() * colours.length)]
        })
    }

    // Lined up with the bay, either way round, within a few degrees.
    function isAligned() {
        var bayRotation = bays.itemAt(freeBay).rotation
        var off = (((car.rotation - bayRotation) % 180) + 180) % 180
        return off < 20 || off > 160
    }

    function dent() {
        if (phase !== "playing" || sinceDent < dentCooldown)
            return
        sinceDent = 0
        ++dents
        crashSound.play()
        sparks.x = car.x
        sparks.y = car.y
        sparks.start()
        if (dents >= maxDents)
            finish()
    }

    function afterStep() {
        var dt = world.timeStep
        sinceDent += dt
        timeLeft = Math.max(0, timeLeft - dt)
        car.drive(dt)
        var standing = Math.abs(car.speed) < 15
        parkedFor = car.inFreeBay && standing && isAligned() ? parkedFor + dt : 0
        if (parkedFor >= parkTime) {
            score += 100 + 5 * Math.ceil(timeLeft)
            parkSound.play()
            nextLevel()
        } else if (timeLeft === 0) {
            finish()
        }
    }

    width: 800
    height: 600
    title: "Parking"
    activeScene: scene

    Component.onCompleted: {
        var data = settings.customData || {}
        best = data.parkingBest || 0
    }

    SoundEffectNimbo { id: crashSound; source: "sounds/hit.wav" }
    SoundEffectNimbo { id: parkSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: endSound; source: "sounds/drain.wav" }

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: true
    }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600
        focus: true

        Keys.onSpacePressed: {
            if (game.phase !== "playing")
                game.start()
        }

        Rectangle { anchors.fill: parent; color: "#455a64" }
        Repeater {
            // The lane's dashed middle line.
            model: 16
            Rectangle { x: 20 + index * 50; y: 298; width: 26; height: 4; color: "#cfd8dc" }
        }

        PhysicsWorld {
            id: world
            debugDrawVisible: false
            running: game.phase === "playing"
            onStepped: game.afterStep()
        }

        Repeater {
            // The kerbs round the lot, and the islands behind the bays.
            model: [Qt.rect(0, 0, 800, 40), Qt.rect(0, 560, 800, 40), Qt.rect(0, 40, 12, 520), Qt.rect(788, 40, 12, 520)]
            EntityBase {
                entityType: "kerb"
                x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
                Rectangle { anchors.fill: parent; color: "#8d9a5b"; border.color: "#cfd8dc"; border.width: 2 }
                BoxCollider { bodyType: Body.Static }
            }
        }

        Repeater {
            id: bays
            // Two rows of nine, across the lot from each other.
            model: 18
            Bay {
                x: 120 + (index % 9) * 70
                y: index < 9 ? 92 : 508
                rotation: 90
            }
        }

        PlayerCar {
            id: car
            objectName: "car"
            x: game.startPoint.x; y: game.startPoint.y
            z: 1
            controller.enabled: game.phase === "playing"
            onBumped: game.dent()
        }

        ParticleNimbo {
            id: sparks
            z: 2
            maxParticles: 80
            particleLifespan: 0.4
            particleLifespanVariance: 0.15
            duration: 0.08
            speed: 160
            speedVariance: 60
            angleVariance: 180
            startParticleSize: 7
            finishParticleSize: 2
            startColor: "#ffecb3"
            finishColor: "#00ff6f00"
        }

        Rectangle {
            // Where the car is heading.
            visible: car.driving && game.phase === "playing"
            x: car.steering.targetPoint.x - 12; y: car.steering.targetPoint.y - 12
            z: 2
            width: 24; height: 24; radius: 12
            color: "transparent"; border.color: "#ffb300"; border.width: 3
        }

        MouseArea {
            anchors.fill: parent
            z: 3
            onPressed: {
                if (game.phase !== "playing")
                    game.start()
                else
                    car.driveTo(Qt.point(mouse.x, mouse.y))
            }
            onPositionChanged: if (game.phase === "playing") car.driveTo(Qt.point(mouse.x, mouse.y))
        }

        Row {
            x: 16; y: 8
            z: 4
            spacing: 24
            Text { objectName: "scoreText"; color: "white"; font.pixelSize: 20; font.bold: true; text: "Score " + game.score }
            Text { color: "#ffe082"; font.pixelSize: 20; font.bold: true; text: "Level " + game.level }
            Text { color: game.timeLeft < 6 ? "#ff8a80" : "#b3e5fc"; font.pixelSize: 20; font.bold: true; text: "Time " + Math.ceil(game.timeLeft) }
            Text { color: "#ffab91"; font.pixelSize: 20; font.bold: true; text: "Dents " + game.dents + "/" + game.maxDents }
            Text { color: "#c5e1a5"; font.pixelSize: 20; font.bold: true; text: "Best " + game.best }
        }

        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            z: 4
            width: 540; height: 240; radius: 16
            color: "#dd263238"
            Column {
                anchors.centerIn: parent
                spacing: 14
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "#ffb300"; font.pixelSize: 50; font.bold: true
                    text: game.phase === "over" ? "Game Over" : "Parking"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: game.phase === "over"
                    color: "#c5e1a5"; font.pixelSize: 22
                    text: "Score " + game.score + "   Level " + game.level + "   Best " + game.best
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "white"; font.pixelSize: 17
                    horizontalAlignment: Text.AlignHCenter
                    text: "Click or hold where the car should go, or drive with the arrow keys.\n"
                          + "Stop straight in the green bay; three dents and the game is over.\n"
                          + "Press Space or click to " + (game.phase === "over" ? "play again" : "start")
                }
            }
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Mole Mayhem: moles pop out of nine holes; whack them with the mouse or the
// number keys (laid out like a keypad) before they hide. Hits in a row raise
// the combo, a golden mole is worth five, and the round ends when its clock
// runs out. The best score is kept. Moles are pooled entities animated from
// an atlas, the hammer finds them through the physics world, and the clock
// is the world's steps.
GameWindow {
    id: game

    readonly property url moleUrl: Qt.resolvedUrl("entities/Mole.qml")
    readonly property real roundLength: 40 // seconds
    readonly property int maxCombo: 5
    // Hole centres and rims, row by row from the top.
    readonly property var holes: {
        var list = []
        for (var row = 0; row < 3; ++row)
            for (var column = 0; column < 3; ++column)
                list.push(Qt.point(220 + column * 180, 270 + row * 115))
        return list
    }
    // Keypad layout: 7 8 9 is the top row.
    readonly property var holeOfKey: ({ "7": 0, "8": 1, "9": 2, "4": 3, "5": 4, "6": 5, "1": 6, "2": 7, "3": 8 })

    property string phase: "title" // "title", "playing" or "over"
    property int score: 0
    property int best: 0
    property int combo: 1
    property int hits: 0
    property real timeLeft: roundLength
    property real nextMoleIn: 0

    property alias world: world
    property alias entityManager: entityManager
    property alias scene: scene
    property alias hammer: hammer

    function start() {
        entityManager.removeEntitiesByFilter(["mole"])
        score = 0
        combo = 1
        hits = 0
        timeLeft = roundLength
        nextMoleIn = 0.5
        phase = "playing"
        scene.forceActiveFocus()
    }

    function finish() {
        phase = "over"
        entityManager.removeEntitiesByFilter(["mole"])
        endSound.play()
        if (score > best) {
            best = score
            var data = settings.customData || {}
            data.moleMayhemBest = best
            settings.customData = data
        }
    }

    // 0 at the start of a round, 1 at its end: moles come faster and stay
    // shorter as the clock runs down.
    function progress() { return 1 - timeLeft / roundLength }

    function freeHoles() {
        var taken = {}
        var moles = entityManager.getEntityArrayByType("mole")
        for (var i = 0; i < moles.length; ++i)
            taken[moles[i].hole] = true
        var free = []
        for (var h = 0; h < holes.length; ++h)
            if (!taken[h])
                free.push(h)
        return free
    }

    function spawnMole() {
        var free = freeHoles()
        var allowed = 2 + Math.floor(progress() * 3)
        if (holes.length - free.length >= allowed || free.length === 0)
            return
        var hole = free[Math.floor(Math.random() * free.length)]
        var gold = Math.random() < 0.12
        var stay = (1.3 - 0.6 * progress()) * (gold ? 0.6 : 1)
        createMole(hole, gold ? "gold" : "mole", stay)
    }

    function createMole(hole, fur, stay) {
        var id = entityManager.createEntityFromUrlWithProperties(moleUrl, {
            variationType: fur, hole: hole, stay: stay, age: 0, moleState: "rising",
            x: holes[hole].x - 48, y: holes[hole].y - 94
        })
        popSound.play()
        return entityManager.getEntityById(id)
    }

    function moleGone(mole, escaped) {
        if (escaped)
            combo = 1
        entityManager.removeEntityById(mole.entityId)
    }

    // A blow at a point of the scene: the world tells what is under it.
    function whack(point) {
        if (phase !== "playing")
            return
        hammer.x = point.x
        hammer.y = point.y
        hammer.swing = 1
        var body = world.bodyAt(point)
        var mole = body ? body.target : null
        if (!mole || mole.entityType !== "mole" || !mole.isWhackable()) {
            combo = 1
            missSound.play()
            return
        }
        mole.bonk()
        ++hits
        score += (mole.variationType === "gold" ? 50 : 10) * combo
        combo = Math.min(maxCombo, combo + 1)
        bonkSound.play()
        var effect = mole.variationType === "gold" ? goldBurst : burst
        effect.burstAt(point)
    }

    function whackHole(hole) {
        whack(Qt.point(holes[hole].x, holes[hole].y - 40))
    }

    // The round's clock is the world's: every step ages the moles and may
    // bring a new one.
    function afterStep() {
        var dt = world.timeStep
        hammer.swing = Math.max(0, hammer.swing - dt * 6)
        timeLeft = Math.max(0, timeLeft - dt)
        var moles = entityManager.getEntityArrayByType("mole")
        for (var i = 0; i < moles.length; ++i)
            moles[i].advance(dt)
        if (timeLeft === 0) {
            finish()
            return
        }
        nextMoleIn -= dt
        if (nextMoleIn <= 0) {
            spawnMole()
            nextMoleIn = 0.9 - 0.5 * progress()
        }
    }

    width: 800
    height: 600
    title: "Mole Mayhem"
    activeScene: scene

    Component.onCompleted: {
        var data = settings.customData || {}
        best = data.moleMayhemBest || 0
    }

    SoundEffectNimbo { id: popSound; source: "sounds/jump.wav" }
    SoundEffectNimbo { id: bonkSound; source: "sounds/hit.wav" }
    SoundEffectNimbo { id: missSound; source: "sounds/pickup.wav"; volume: 0.3 }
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

        Keys.onPressed: {
            if (event.key === Qt.Key_Space && game.phase !== "playing") {
                game.start()
                event.accepted = true
            } else if (game.phase === "playing" && game.holeOfKey[event.text] !== undefined) {
                game.whackHole(game.holeOfKey[event.text])
                event.accepted = true
            }
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#9bd4f5" }
                GradientStop { position: 0.25; color: "#d8f0fb" }
                GradientStop { position: 0.26; color: "#7cb342" }
                GradientStop { position: 1; color: "#4e8a2a" }
            }
        }
        Repeater {
            // Tufts of grass in fixed places.
            model: 40
            Rectangle {
                x: (index * 173) % 780 + 10; y: 170 + (index * 97 + index * index * 3) % 420
                width: 14; height: 4; radius: 2
                color: "#8bc34a"
            }
        }

        PhysicsWorld {
            id: world
            debugDrawVisible: false
            running: game.phase === "playing"
            onStepped: game.afterStep()
        }

        Repeater {
            model: game.holes
            Hole { centreX: modelData.x; rimY: modelData.y }
        }
        Repeater {
            model: game.holes
            Hole { centreX: modelData.x; rimY: modelData.y; front: true }
        }
        Repeater {
            // The key of each hole on the lawn beside it.
            model: game.holes
            Text {
                x: modelData.x + 50; y: modelData.y + 6
                z: 2
                color: "#c5e1a5"; font.pixelSize: 14; font.bold: true
                text: ["7", "8", "9", "4", "5", "6", "1", "2", "3"][index]
            }
        }

        ParticleNimbo {
            id: burst
            function burstAt(point) { x = point.x; y = point.y; start() }
            z: 4
            maxParticles: 120
            particleLifespan: 0.5
            particleLifespanVariance: 0.2
            duration: 0.1
            speed: 220
            speedVariance: 80
            angleVariance: 180
            gravity: Qt.point(0, 500)
            startParticleSize: 10
            finishParticleSize: 3
            startColor: "#fff176"
            finishColor: "#00ff8f00"
        }
        ParticleNimbo {
            id: goldBurst
            function burstAt(point) { x = point.x; y = point.y; start() }
            z: 4
            maxParticles: 200
            particleLifespan: 0.8
            particleLifespanVariance: 0.3
            duration: 0.15
            speed: 300
            speedVariance: 100
            angleVariance: 180
            gravity: Qt.point(0, 300)
            startParticleSize: 14
            finishParticleSize: 4
            startColor: "#ffd23f"
            finishColor: "#00ffffff"
        }

        Hammer {
            id: hammer
            x: 400; y: 330
            visible: game.phase === "playing"
        }

        MouseArea {
            anchors.fill: parent
            z: 5
            hoverEnabled: true
            onPositionChanged: if (game.phase === "playing") { hammer.x = mouse.x; hammer.y = mouse.y }
            onPressed: {
                if (game.phase === "playing")
                    game.whack(Qt.point(mouse.x, mouse.y))
                else
                    game.start()
            }
        }

        Row {
            x: 16; y: 12
            z: 6
            spacing: 28
            Text { objectName: "scoreText"; color: "#1a237e"; font.pixelSize: 22; font.bold: true; text: "Score " + game.score }
            Text { color: "#b71c1c"; font.pixelSize: 22; font.bold: true; text: "Time " + Math.ceil(game.timeLeft) }
            Text { color: "#4a148c"; font.pixelSize: 22; font.bold: true; text: "Combo x" + game.combo }
            Text { color: "#33691e"; font.pixelSize: 22; font.bold: true; text: "Best " + game.best }
        }
        Rectangle {
            // The round's clock as a bar that empties.
            x: 16; y: 46; z: 6
            width: (scene.width - 32) * game.timeLeft / game.roundLength; height: 8; radius: 4
            color: game.timeLeft < 10 ? "#e53935" : "#1e88e5"
        }

        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            z: 6
            width: 560; height: 250; radius: 16
            color: "#cc1b2a12"
            Column {
                anchors.centerIn: parent
                spacing: 14
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "#ffd23f"; font.pixelSize: 52; font.bold: true
                    text: game.phase === "over" ? "Time's Up" : "Mole Mayhem"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: game.phase === "over"
                    color: "#c5e1a5"; font.pixelSize: 24
                    text: "Score " + game.score + "   Moles " + game.hits + "   Best " + game.best
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "white"; font.pixelSize: 18
                    horizontalAlignment: Text.AlignHCenter
                    text: "Click a mole or press its number key before it hides.\n"
                          + "Hits in a row raise the combo; golden moles are worth five.\n"
                          + "Press Space or click to " + (game.phase === "over" ? "play again" : "start")
                }
            }
        }
    }
}

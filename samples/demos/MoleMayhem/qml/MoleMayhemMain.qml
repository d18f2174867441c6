import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Mole Mayhem: moles look out of nine holes; touch them before they duck
// again. A round lasts 45 seconds, and the moles come quicker and stay out
// less the further it goes. The best score is kept. The moles are pooled
// entities with atlas animations, and the round's clock is a movement
// animation on the engine's loop, so the game's pause stops it.
GameWindow {
    id: game

    readonly property url moleUrl: Qt.resolvedUrl("entities/Mole.qml")
    readonly property url starsUrl: Qt.resolvedUrl("entities/Stars.qml")
    readonly property real roundLength: 45 // seconds
    readonly property int holes: 9

    property string phase: "title"    // "title", "playing" or "over"
    property int score: 0
    property int missed: 0
    property real untilNextMole: 0
    property real lastTick: 0
    readonly property real elapsed: clock.x
    readonly property real timeLeft: Math.max(0, roundLength - elapsed)
    readonly property real moleInterval: Math.max(0.3, 0.95 - elapsed * 0.015)
    readonly property real upTime: Math.max(0.55, 1.3 - elapsed * 0.018)
    readonly property int best: settings.customData.moleMayhemBest || 0

    property alias entityManager: entityManager
    property alias scene: scene
    property alias clock: clock

    function start() {
        entityManager.removeEntitiesByFilter(["mole", "stars"])
        score = 0
        missed = 0
        clock.x = 0
        lastTick = 0
        untilNextMole = 0.5
        phase = "playing"
    }

    function holeX(hole) { return 150 + (hole % 3) * 190 }
    function holeY(hole) { return 150 + Math.floor(hole / 3) * 140 }

    function moles() { return entityManager.getEntityArrayByType("mole") }

    function spawnMole(hole) {
        var id = entityManager.createEntityFromUrlWithProperties(moleUrl, {
            hole: hole, age: 0, hitAt: -1, upTime: upTime, x: holeX(hole) + 15, y: holeY(hole) - 60
        })
        return entityManager.getEntityById(id)
    }

    function freeHole() {
        var taken = moles().map(function(mole) { return mole.hole })
        var free = []
        for (var h = 0; h < holes; ++h) {
            if (taken.indexOf(h) < 0)
                free.push(h)
        }
        return free.length ? free[Math.floor(Math.random() * free.length)] : -1
    }

    function whack(mole) {
        if (phase !== "playing" || mole.hit)
            return
        mole.hitAt = mole.age
        score++
        entityManager.createEntityFromUrlWithProperties(starsUrl, { age: 0, x: mole.x + 40, y: mole.y + 20 })
        hitSound.play()
    }

    // Everything here runs on the round's clock.
    function tick(now) {
        var dt = Math.max(0, now - lastTick)
        lastTick = now
        var effects = entityManager.getEntityArrayByType("stars")
        for (var e = 0; e < effects.length; ++e) {
            effects[e].age += dt
            if (effects[e].age > effects[e].lifetime)
                entityManager.removeEntityById(effects[e].entityId)
        }
        if (phase !== "playing")
            return
        var up = moles()
        for (var i = 0; i < up.length; ++i) {
            up[i].age += dt
            if (!up[i].done)
                continue
            if (!up[i].hit) {
                missed++
                duckSound.play()
            }
            entityManager.removeEntityById(up[i].entityId)
        }
        if (elapsed >= roundLength) {
            endRound()
            return
        }
        untilNextMole -= dt
        if (untilNextMole <= 0) {
            untilNextMole = moleInterval
            var hole = freeHole()
            if (hole >= 0)
                spawnMole(hole)
        }
    }

    function endRound() {
        phase = "over"
        overSound.play()
        if (score > best) {
            var data = Object.assign({}, settings.customData)
            data.moleMayhemBest = score
            settings.customData = data
        }
    }

    width: 800
    height: 600
    title: "Mole Mayhem"
    activeScene: scene

    // The round's clock: a hidden item's x moves one per second of the engine's loop.
    Item {
        id: clock
        visible: false
        onXChanged: game.tick(x)
    }
    MovementAnimation {
        target: clock
        property: "x"
        velocity: 1
        running: true
    }

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: true
    }

    SoundEffectNimbo { id: hitSound; source: "sounds/hit.wav" }
    SoundEffectNimbo { id: duckSound; source: "sounds/pop.wav"; volume: 0.4 }
    SoundEffectNimbo { id: overSound; source: "sounds/gameover.wav" }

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

        Rectangle {
            anchors.fill: scene.gameWindowAnchorItem
            gradient: Gradient {
                GradientStop { position: 0; color: "#90be6d" }
                GradientStop { position: 1; color: "#43aa8b" }
            }
        }
        Repeater {
            model: game.holes
            TexturePackerAnimatedSpriteNimbo {
                x: game.holeX(index); y: game.holeY(index) - 20
                width: 110; height: 40
                source: Qt.resolvedUrl("atlas/molemayhem.json")
                frameNames: ["hole"]
                running: false
            }
        }

        Row {
            x: 16; y: 12
            spacing: 28
            Text { objectName: "scoreText"; color: "white"; font.pixelSize: 26; font.bold: true; text: "Score " + game.score }
            Text { color: "#fefae0"; font.pixelSize: 26; text: "Time " + Math.ceil(game.timeLeft) }
            Text { color: "#fefae0"; font.pixelSize: 26; text: "Missed " + game.missed }
            Text { color: "#ffd60a"; font.pixelSize: 26; text: "Best " + game.best }
        }

        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            z: 5
            width: titleColumn.width + 48; height: titleColumn.height + 40
            radius: 16
            color: "#e0283618"
        }
        Column {
            id: titleColumn
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            z: 5
            spacing: 16
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"; font.pixelSize: 52; font.bold: true
                text: game.phase === "over" ? "Time's up!" : "Mole Mayhem"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: game.phase === "over"
                color: "#ffd60a"; font.pixelSize: 24
                text: "Score " + game.score + "   Best " + game.best
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#fefae0"; font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                text: "Touch the moles before they duck. " + game.roundLength + " seconds a round.\nTouch or press Space to "
                      + (game.phase === "over" ? "play again" : "start")
            }
        }

        MouseArea {
            anchors.fill: parent
            z: 5
            enabled: game.phase !== "playing"
            onClicked: game.start()
        }

        SimpleButton {
            objectName: "soundButton"
            x: scene.width - width - 12; y: 10
            z: 3
            width: 110; height: 36
            color: "#2d6a4f"
            text: game.settings.soundEnabled ? "Sound on" : "Sound off"
            onClicked: game.settings.soundEnabled = !game.settings.soundEnabled
        }
    }
}

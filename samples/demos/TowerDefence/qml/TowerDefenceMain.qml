import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Tower Defence: waves of creeps walk the road from the left to the right;
// build towers on the pads beside it (click a pad), upgrade or sell the
// selected tower with the buttons, and let no more than ten creeps through.
// Kills pay gold and score; a cleared wave pays a bonus, and calling the
// next wave early pays more. The best score is kept. Creeps walk waypoints
// with PathMovement, creeps and shots are pooled entities, towers see their
// range and shots hit through contacts in the physics world, and the game's
// clock is the world's steps.
GameWindow {
    id: game

    readonly property url creepUrl: Qt.resolvedUrl("entities/Creep.qml")
    readonly property url towerUrl: Qt.resolvedUrl("entities/Tower.qml")
    readonly property url shotUrl: Qt.resolvedUrl("entities/Shot.qml")
    readonly property var waypoints: [Qt.point(-30, 140), Qt.point(200, 140), Qt.point(200, 440), Qt.point(420, 440),
                                      Qt.point(420, 220), Qt.point(640, 220), Qt.point(640, 480), Qt.point(830, 480)]
    readonly property var pads: [Qt.point(110, 215), Qt.point(290, 200), Qt.point(290, 360), Qt.point(120, 380),
                                 Qt.point(510, 300), Qt.point(510, 130), Qt.point(330, 520), Qt.point(560, 380),
                                 Qt.point(730, 380), Qt.point(730, 140)]
    readonly property int buildCost: 50
    readonly property var upgradeCosts: [60, 90]    // to level 2 and to level 3
    readonly property real shotSpeed: 420            // pixels per second
    readonly property real waveBreak: 6              // seconds between waves
    readonly property int startLives: 10

    property string phase: "title" // "title", "playing" or "over"
    property int score: 0
    property int best: 0
    property int gold: 0
    property int lives: 0
    property int wave: 0
    property int toSpawn: 0        // creeps of this wave still to come
    property real spawnIn: 0       // seconds to the next creep
    property real nextWaveIn: 0    // seconds of the break left; 0 while a wave runs
    property var selectedTower: null
    property var builtPads: []     // the pads with a tower on them
    property int serial: 0         // for entity ids that are never used twice

    // The manager's own ids count the live entities, which a long game of
    // pooled ones would repeat.
    function nextId(kind) {
        return kind + "_" + (++serial)
    }

    property alias world: world
    property alias entityManager: entityManager
    property alias scene: scene

    function start() {
        entityManager.removeEntitiesByFilter(["creep", "shot", "tower"])
        select(null)
        builtPads = []
        score = 0
        gold = 120
        lives = startLives
        wave = 0
        toSpawn = 0
        nextWaveIn = 3
        phase = "playing"
        scene.forceActiveFocus()
    }

    function finish() {
        phase = "over"
        select(null)
        endSound.play()
        if (score > best) {
            best = score
            var data = settings.customData || {}
            data.towerDefenceBest = best
            settings.customData = data
        }
    }

    function towerOnPad(pad) {
        var towers = entityManager.getEntityArrayByType("tower")
        for (var i = 0; i < towers.length; ++i)
            if (towers[i].pad === pad)
                return towers[i]
        return null
    }

    // A click on a pad builds there, or selects the tower on it.
    function padClicked(pad) {
        if (phase !== "playing")
            return
        var tower = towerOnPad(pad)
        if (!tower && gold >= buildCost) {
            gold -= buildCost
            var id = entityManager.createEntityFromUrlWithProperties(towerUrl, {
                entityId: nextId("tower"), x: pads[pad].x, y: pads[pad].y, pad: pad, spent: buildCost
            })
            tower = entityManager.getEntityById(id)
            builtPads = builtPads.concat([pad])
            buildSound.play()
        }
        select(tower)
    }

    function select(tower) {
        if (selectedTower)
            selectedTower.selected = false
        selectedTower = tower
        if (tower)
            tower.selected = true
    }

    function upgradeCost(tower) {
        return tower && tower.level < 3 ? upgradeCosts[tower.level - 1] : 0
    }

    function upgrade() {
        var tower = selectedTower
        var cost = upgradeCost(tower)
        if (!tower || cost === 0 || gold < cost)
            return
        gold -= cost
        tower.spent += cost
        ++tower.level
        buildSound.play()
    }

    function sell() {
        var tower = selectedTower
        if (!tower)
            return
        gold += Math.floor(tower.spent / 2)
        builtPads = builtPads.filter(function(pad) { return pad !== tower.pad })
        select(null)
        entityManager.removeEntityById(tower.entityId)
    }

    // Early calls pay the seconds of break they skip.
    function callNextWave() {
        if (phase !== "playing" || nextWaveIn <= 0)
            return
        gold += Math.ceil(nextWaveIn) * 2
        nextWaveIn = 0
        beginWave()
    }

    function beginWave() {
        ++wave
        toSpawn = 5 + wave * 2
        spawnIn = 0
        nextWaveIn = 0
    }

    function spawnCreep(kind) {
        var brute = kind === "brute"
        var hp = brute ? 8 + wave * 2.5 : 3 + wave
        var id = entityManager.createEntityFromUrlWithProperties(creepUrl, {
            entityId: nextId(kind), variationType: kind, hp: hp, maxHp: hp, speed: brute ? 45 : 70 + wave * 3
        })
        var creep = entityManager.getEntityById(id)
        creep.launch(waypoints)
        return creep
    }

    function creepEscaped(creep) {
        if (!creep.visible)
            return
        entityManager.removeEntityById(creep.entityId)
        if (phase !== "playing")
            return
        --lives
        leakSound.play()
        if (lives <= 0)
            finish()
    }

    // Contacts arrive after the world's step, so entities may go here.
    function shotHit(shot, creep) {
        if (!shot.visible || !creep.visible || creep.hp <= 0)
            return
        entityManager.removeEntityById(shot.entityId)
        creep.hp -= shot.damage
        if (creep.hp > 0) {
            hitSound.play()
            return
        }
        var brute = creep.variationType === "brute"
        gold += brute ? 12 : 6
        score += brute ? 25 : 10
        boom.x = creep.x
        boom.y = creep.y
        boom.start()
        killSound.play()
        entityManager.removeEntityById(creep.entityId)
    }

    // The creep ahead of the others among those in the tower's range.
    function targetOf(tower) {
        var best = null
        for (var i = 0; i < tower.inRange.length; ++i) {
            var creep = entityManager.getEntityById(tower.inRange[i])
            if (creep && creep.visible && creep.hp > 0 && (!best || creep.walked * creep.speed > best.walked * best.speed))
                best = creep
        }
        return best
    }

    function fire(tower, creep) {
        tower.aimAt(Qt.point(creep.x, creep.y))
        entityManager.createEntityFromUrlWithProperties(shotUrl, {
            entityId: nextId("shot"), x: tower.x, y: tower.y, targetId: creep.entityId, damage: tower.damages[tower.level - 1]
        })
        tower.cooldown = tower.intervals[tower.level - 1]
        shotSound.play()
    }

    function afterStep() {
        var dt = world.timeStep
        if (nextWaveIn > 0) {
            nextWaveIn = Math.max(0, nextWaveIn - dt)
            if (nextWaveIn === 0)
                beginWave()
        } else if (toSpawn > 0) {
            spawnIn -= dt
            if (spawnIn <= 0) {
                // Every third creep from the third wave on is a brute.
                spawnCreep(wave >= 3 && toSpawn % 3 === 0 ? "brute" : "runner")
                --toSpawn
                spawnIn = Math.max(0.45, 1 - wave * 0.05)
            }
        }

        var creeps = entityManager.getEntityArrayByType("creep")
        for (var c = 0; c < creeps.length; ++c)
            creeps[c].walked += dt
        if (nextWaveIn === 0 && toSpawn === 0 && creeps.length === 0 && phase === "playing") {
            score += 50 * wave
            nextWaveIn = waveBreak
        }

        var towers = entityManager.getEntityArrayByType("tower")
        for (var t = 0; t < towers.length; ++t) {
            var tower = towers[t]
            tower.cooldown = Math.max(0, tower.cooldown - dt)
            var target = tower.cooldown === 0 ? targetOf(tower) : null
            if (target)
                fire(tower, target)
        }

        // Shots home in on their creep, and go when it has gone.
        var shots = entityManager.getEntityArrayByType("shot")
        for (var s = 0; s < shots.length; ++s) {
            var shot = shots[s]
            var aim = entityManager.getEntityById(shot.targetId)
            if (!aim || !aim.visible || aim.hp <= 0) {
                entityManager.removeEntityById(shot.entityId)
                continue
            }
            var dx = aim.x - shot.x, dy = aim.y - shot.y
            var length = Math.max(1, Math.sqrt(dx * dx + dy * dy))
            shot.collider.linearVelocity = Qt.point(dx / length * shotSpeed, dy / length * shotSpeed)
        }
    }

    width: 800
    height: 600
    title: "Tower Defence"
    activeScene: scene

    Component.onCompleted: {
        var data = settings.customData || {}
        best = data.towerDefenceBest || 0
    }

    SoundEffectNimbo { id: shotSound; source: "sounds/shot.wav"; volume: 0.25 }
    SoundEffectNimbo { id: hitSound; source: "sounds/hit.wav"; volume: 0.3 }
    SoundEffectNimbo { id: killSound; source: "sounds/explosion.wav"; volume: 0.5 }
    SoundEffectNimbo { id: buildSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: leakSound; source: "sounds/drain.wav"; volume: 0.6 }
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
            else
                game.callNextWave()
        }

        Rectangle { anchors.fill: parent; color: "#7cb342" }
        Repeater {
            model: 50
            Rectangle {
                x: (index * 151) % 790; y: 50 + (index * 83 + index * index * 5) % 540
                width: 10; height: 10; radius: 5
                color: "#689f38"
            }
        }
        Road { anchors.fill: parent; waypoints: game.waypoints }

        PhysicsWorld {
            id: world
            debugDrawVisible: false
            running: game.phase === "playing"
            onStepped: game.afterStep()
        }

        Repeater {
            id: padItems
            model: game.pads
            Rectangle {
                objectName: "pad" + index
                x: modelData.x - 24; y: modelData.y - 24
                width: 48; height: 48; radius: 10
                color: "#a1887f"; border.color: "#5d4037"; border.width: 2
                Text {
                    anchors.centerIn: parent
                    visible: game.phase === "playing" && game.builtPads.indexOf(index) < 0
                    color: game.gold >= game.buildCost ? "#fffde7" : "#6d4c41"
                    font.pixelSize: 13; font.bold: true
                    text: "+" + game.buildCost
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: game.padClicked(index)
                }
            }
        }

        ParticleNimbo {
            id: boom
            z: 3
            maxParticles: 120
            particleLifespan: 0.5
            particleLifespanVariance: 0.2
            duration: 0.1
            speed: 140
            speedVariance: 60
            angleVariance: 180
            startParticleSize: 12
            finishParticleSize: 2
            startColor: "#ffcc80"
            finishColor: "#00e65100"
        }

        Rectangle {
            // The top bar.
            width: parent.width; height: 40; z: 4
            color: "#cc263238"
            Row {
                x: 14; anchors.verticalCenter: parent.verticalCenter
                spacing: 22
                Text { objectName: "scoreText"; color: "white"; font.pixelSize: 19; font.bold: true; text: "Score " + game.score }
                Text { color: "#ffd54f"; font.pixelSize: 19; font.bold: true; text: "Gold " + game.gold }
                Text { color: "#ef9a9a"; font.pixelSize: 19; font.bold: true; text: "Lives " + game.lives }
                Text { color: "#b3e5fc"; font.pixelSize: 19; font.bold: true; text: "Wave " + game.wave }
                Text { color: "#c5e1a5"; font.pixelSize: 19; font.bold: true; text: "Best " + game.best }
            }
        }

        Row {
            // The tower's buttons, and the call for the next wave.
            x: parent.width - width - 12; y: parent.height - height - 12; z: 4
            spacing: 10
            visible: game.phase === "playing"
            SimpleButton {
                objectName: "upgradeButton"
                visible: game.selectedTower !== null
                enabled: game.upgradeCost(game.selectedTower) > 0 && game.gold >= game.upgradeCost(game.selectedTower)
                activeFocusOnPress: false
                width: 150; height: 40
                color: enabled ? "#3949ab" : "#78909c"
                text: game.upgradeCost(game.selectedTower) > 0 ? "Upgrade " + game.upgradeCost(game.selectedTower) : "Top level"
                onClicked: game.upgrade()
            }
            SimpleButton {
                objectName: "sellButton"
                visible: game.selectedTower !== null
                activeFocusOnPress: false
                width: 110; height: 40
                color: "#8d6e63"
                text: game.selectedTower ? "Sell +" + Math.floor(game.selectedTower.spent / 2) : ""
                onClicked: game.sell()
            }
            SimpleButton {
                objectName: "nextWaveButton"
                visible: game.nextWaveIn > 0
                activeFocusOnPress: false
                width: 170; height: 40
                color: "#2e7d32"
                text: "Next wave in " + Math.ceil(game.nextWaveIn)
                onClicked: game.callNextWave()
            }
        }

        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            z: 5
            width: 560; height: 250; radius: 16
            color: "#dd263238"
            Column {
                anchors.centerIn: parent
                spacing: 14
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "#ffd54f"; font.pixelSize: 50; font.bold: true
                    text: game.phase === "over" ? "Game Over" : "Tower Defence"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: game.phase === "over"
                    color: "#c5e1a5"; font.pixelSize: 22
                    text: "Score " + game.score + "   Wave " + game.wave + "   Best " + game.best
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "white"; font.pixelSize: 17
                    horizontalAlignment: Text.AlignHCenter
                    text: "Click a pad to build a tower; select one to upgrade or sell it.\n"
                          + "Let no more than ten creeps through. Space calls the next wave early.\n"
                          + "Press Space or click to " + (game.phase === "over" ? "play again" : "start")
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: game.start()
            }
        }
    }
}

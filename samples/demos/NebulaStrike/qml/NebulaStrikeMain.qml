import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Nebula Strike: a side-scrolling shooter in three stages. Fly with the
// arrow keys or the joystick and hold Space or Fire to shoot. Waves of
// fighters fly their paths and shoot back, drones steer towards you; some
// leave power-ups behind: spread shots, a shield, an extra life. Every stage
// ends with its mothership. Cleared stages stay open, the best score is
// kept.
//
// Everything that moves is an entity with a collider: enemies, shots,
// power-ups and explosions are pooled, every hit is a contact of the
// physics world, and the stage's clock is the world's steps.
GameWindow {
    id: game

    readonly property url stagesFile: Qt.resolvedUrl("stages.json")
    readonly property url atlas: Qt.resolvedUrl("atlas/nebula-strike.json")
    readonly property var entityUrls: ({
        "enemy": Qt.resolvedUrl("entities/Enemy.qml"),
        "boss": Qt.resolvedUrl("entities/Boss.qml"),
        "laser": Qt.resolvedUrl("entities/Laser.qml"),
        "orb": Qt.resolvedUrl("entities/Orb.qml"),
        "powerup": Qt.resolvedUrl("entities/PowerUp.qml"),
        "explosion": Qt.resolvedUrl("entities/Explosion.qml")
    })
    readonly property int startLives: 3
    readonly property int maxLives: 5
    readonly property real playerSpeed: 260   // pixels per second
    readonly property real laserSpeed: 620
    readonly property real orbSpeed: 210
    readonly property real powerUpDrift: 70
    readonly property real fireInterval: 0.16 // seconds between the player's shots
    readonly property real spreadTime: 12     // seconds of spread shots from a power-up
    readonly property real shieldTime: 6      // seconds of shield from a power-up
    readonly property real respawnShield: 2   // seconds untouchable after a hit
    readonly property real hudHeight: 36

    property string phase: "title"            // "title", "playing", "cleared", "over" or "won"
    readonly property bool playing: phase === "playing"
    property var stages: []
    property var stage: null                  // the stage being played
    property int stageIndex: 0
    property int reached: 1                   // stages open
    property int score: 0
    property int lives: startLives
    property int best: 0
    property real stageTime: 0                // seconds of the stage played
    property var spawns: []                   // the stage's enemies, in the order they come
    property int nextSpawn: 0
    property real distance: 0                 // pixels scrolled
    property real spreadLeft: 0
    property real shieldLeft: 0
    property real fireCooldown: 0
    property var boss: null

    property alias world: world
    property alias scene: scene
    property alias player: player
    property alias entityManager: entityManager

    function loadStages() {
        try {
            stages = JSON.parse(fileUtils.readFile(stagesFile))
        } catch (error) {
            console.warn("Nebula Strike: cannot read the stages file " + stagesFile + ": " + error)
            stages = []
        }
    }

    function newGame(index) {
        if (index < 0 || index >= stages.length)
            return
        score = 0
        lives = startLives
        spreadLeft = 0
        playStage(stages[index], index)
    }

    function newestStage() { return Math.min(reached, stages.length) - 1 }

    // The stage's waves become one list of enemies by the time they come.
    function playStage(data, index) {
        clearField()
        stage = data
        stageIndex = index
        stageTime = 0
        distance = 0
        var list = []
        for (var w = 0; w < data.waves.length; ++w) {
            var wave = data.waves[w]
            for (var k = 0; k < wave.count; ++k)
                list.push({ "time": wave.at + k * wave.gap, "wave": wave, "index": k })
        }
        list.sort(function(a, b) { return a.time - b.time })
        spawns = list
        nextSpawn = 0
        resetPlayer()
        phase = "playing"
        player.controller.forceActiveFocus()
    }

    function resetPlayer() {
        player.x = 80
        player.y = scene.height / 2 - player.height / 2
        player.collider.linearVelocity = Qt.point(0, 0)
        shieldLeft = respawnShield
        fireCooldown = 0
    }

    function spawn(entry) {
        var wave = entry.wave
        var properties = { "atlas": atlas, "variationType": wave.type, "health": wave.type === "drone" ? 2 : 1,
                           "speed": wave.speed || (wave.type === "drone" ? 130 : 170),
                           "drop": wave.drop && entry.index === wave.count - 1 ? wave.drop : "",
                           "fireIn": 0.8 + Math.random() * 1.5 }
        if (wave.type === "fighter") {
            var waypoints = []
            for (var i = 0; i < wave.path.length; ++i)
                waypoints.push(Qt.point(wave.path[i][0], wave.path[i][1]))
            properties.waypoints = waypoints
            properties.x = waypoints[0].x
            properties.y = waypoints[0].y
        } else {
            var heights = wave.y
            properties.x = 820
            properties.y = heights[entry.index % heights.length]
            properties.targetY = properties.y
        }
        return entityManager.getEntityById(entityManager.createEntityFromUrlWithProperties(entityUrls.enemy, properties))
    }

    function spawnBoss() {
        var data = stage.boss
        boss = entityManager.getEntityById(entityManager.createEntityFromUrlWithProperties(entityUrls.boss, {
            "atlas": atlas, "x": 820, "y": scene.height / 2 - 55, "health": data.health, "maxHealth": data.health,
            "sweep": data.sweep, "fireIn": 2
        }))
    }

    function fire(type, x, y, vx, vy) {
        var shot = entityManager.getEntityById(entityManager.createEntityFromUrlWithProperties(entityUrls[type], {
            "atlas": atlas, "x": x, "y": y
        }))
        shot.collider.linearVelocity = Qt.point(vx, vy)
        return shot
    }

    function shoot() {
        var x = player.x + player.width - 6, y = player.y + player.height / 2 - 4
        fire("laser", x, y, laserSpeed, 0)
        if (spreadLeft > 0) {
            fire("laser", x - 8, y - 6, laserSpeed * 0.97, -laserSpeed * 0.22)
            fire("laser", x - 8, y + 6, laserSpeed * 0.97, laserSpeed * 0.22)
        }
        shotSound.play()
    }

    // A fan of `count` orbs from a point, the middle one aimed at the player.
    function fireAtPlayer(from, count) {
        var aim = Math.atan2(player.y + player.height / 2 - from.y, player.x + player.width / 2 - from.x)
        for (var i = 0; i < count; ++i) {
            var angle = aim + (i - (count - 1) / 2) * 0.2
            fire("orb", from.x - 7, from.y - 7, Math.cos(angle) * orbSpeed, Math.sin(angle) * orbSpeed)
        }
    }

    function explode(x, y, size) {
        entityManager.createEntityFromUrlWithProperties(entityUrls.explosion, { "x": x, "y": y, "size": size })
        explosionSound.play()
    }

    // Contacts arrive after the world's step, so entities may come and go here.
    function enemyHit(enemy, laser) {
        if (!playing || !enemy.visible || !laser.visible)
            return
        entityManager.removeEntityById(laser.entityId)
        if (--enemy.health > 0)
            return
        score += enemy.pointsOf[enemy.variationType]
        explode(enemy.x + enemy.width / 2, enemy.y + enemy.height / 2, 1)
        if (enemy.drop !== "")
            dropPowerUp(enemy.drop, enemy.x + enemy.width / 2 - 14, enemy.y + enemy.height / 2 - 14)
        entityManager.removeEntityById(enemy.entityId)
    }

    function enemyLeft(enemy) {
        if (enemy.visible)
            entityManager.removeEntityById(enemy.entityId)
    }

    function dropPowerUp(kind, x, y) {
        var powerUp = entityManager.getEntityById(entityManager.createEntityFromUrlWithProperties(entityUrls.powerup, {
            "atlas": atlas, "variationType": kind, "x": x, "y": y
        }))
        powerUp.collider.linearVelocity = Qt.point(-powerUpDrift, 0)
        return powerUp
    }

    // The mothership cannot be hurt before it has flown in to its place.
    function bossHit(target, laser) {
        if (!playing || !laser.visible)
            return
        entityManager.removeEntityById(laser.entityId)
        if (!target.arrived)
            return
        if (--target.health > 0)
            return
        score += 1000 * (stageIndex + 1)
        for (var i = 0; i < 3; ++i)
            explode(target.x + 40 + i * 35, target.y + 30 + (i % 2) * 50, 2)
        entityManager.removeEntityById(target.entityId)
        boss = null
        stageCleared()
    }

    function playerTouched(entity) {
        if (!playing || !entity.visible)
            return
        if (entity.entityType === "powerup") {
            take(entity.variationType)
            entityManager.removeEntityById(entity.entityId)
            return
        }
        if (entity.entityType === "orb")
            entityManager.removeEntityById(entity.entityId)
        hurt()
    }

    function take(kind) {
        if (kind === "spread")
            spreadLeft = spreadTime
        else if (kind === "shield")
            shieldLeft = Math.max(shieldLeft, shieldTime)
        else if (kind === "life")
            lives = Math.min(maxLives, lives + 1)
        pickupSound.play()
    }

    function hurt() {
        if (shieldLeft > 0)
            return
        explode(player.x + player.width / 2, player.y + player.height / 2, 1.4)
        hitSound.play()
        spreadLeft = 0
        if (--lives > 0) {
            resetPlayer()
            return
        }
        phase = "over"
        endSound.play()
        keepBest()
        scene.forceActiveFocus()
    }

    function stageCleared() {
        entityManager.removeEntitiesByFilter(["orb", "laser"])
        if (stageIndex >= 0)
            reached = Math.min(stages.length, Math.max(reached, stageIndex + 2))
        phase = stageIndex + 1 < stages.length ? "cleared" : "won"
        endSound.play()
        keepBest()
        scene.forceActiveFocus()
    }

    function keepBest() {
        best = Math.max(best, score)
        var data = settings.customData || {}
        data.nebulaStrike = { "reached": reached, "best": best }
        settings.customData = data
    }

    // Space or a click after a stage: the next stage, the same stage again
    // after a game over, or the title after the last.
    function proceed() {
        if (phase === "title")
            newGame(newestStage())
        else if (phase === "cleared")
            playStage(stages[stageIndex + 1], stageIndex + 1)
        else if (phase === "over")
            newGame(stageIndex)
        else if (phase === "won")
            toTitle()
    }

    function clearField() {
        entityManager.removeEntitiesByFilter(["enemy", "boss", "laser", "orb", "powerup", "explosion"])
        boss = null
    }

    function toTitle() {
        clearField()
        phase = "title"
        scene.forceActiveFocus()
    }

    // The game's clock: the stage's waves, the player's flight and guns,
    // enemy fire and everything that has left the screen, once per step.
    function afterStep() {
        if (!playing)
            return
        var dt = world.timeStep
        stageTime += dt
        distance += stage.scroll * dt
        spreadLeft = Math.max(0, spreadLeft - dt)
        shieldLeft = Math.max(0, shieldLeft - dt)
        while (nextSpawn < spawns.length && spawns[nextSpawn].time <= stageTime)
            spawn(spawns[nextSpawn++])
        var enemies = entityManager.getEntityArrayByType("enemy")
        if (!boss && nextSpawn >= spawns.length && enemies.length === 0)
            spawnBoss()

        flyPlayer()
        fireCooldown -= dt
        if (player.firing && fireCooldown <= 0) {
            shoot()
            fireCooldown = fireInterval
        }

        for (var i = 0; i < enemies.length; ++i) {
            var enemy = enemies[i]
            if (enemy.variationType === "drone") {
                enemy.targetY = player.y
                if (enemy.x < -60)
                    entityManager.removeEntityById(enemy.entityId)
            } else if (enemy.x > 80 && enemy.x < 760 && (enemy.fireIn -= dt) <= 0) {
                fireAtPlayer(Qt.point(enemy.x, enemy.y + enemy.height / 2), 1)
                enemy.fireIn = 1.8 + Math.random() * 1.6
            }
        }
        if (boss && boss.arrived && (boss.fireIn -= dt) <= 0) {
            fireAtPlayer(Qt.point(boss.x + 20, boss.y + 50), stage.boss.fan)
            boss.fireIn = stage.boss.fireEvery
        }
        if (boss && (boss.y <= 51 || boss.y >= scene.height - 51 - boss.height))
            boss.sweep = boss.y <= 51 ? Math.abs(boss.sweep) : -Math.abs(boss.sweep)
        removeGone()
    }

    function flyPlayer() {
        var ax = player.controller.xAxis !== 0 ? player.controller.xAxis : joystick.controllerXPosition
        var ay = player.controller.yAxis !== 0 ? player.controller.yAxis : joystick.controllerYPosition
        player.collider.linearVelocity = Qt.point(ax * playerSpeed, -ay * playerSpeed)
        // The screen's edges hold the ship in.
        player.x = Math.max(0, Math.min(scene.width - player.width, player.x))
        player.y = Math.max(hudHeight, Math.min(scene.height - player.height, player.y))
    }

    function removeGone() {
        var gone = function(type, test) {
            var list = entityManager.getEntityArrayByType(type)
            for (var i = 0; i < list.length; ++i) {
                if (test(list[i]))
                    entityManager.removeEntityById(list[i].entityId)
            }
        }
        gone("laser", function(e) { return e.x > scene.width + 20 || e.y < -20 || e.y > scene.height + 20 })
        gone("orb", function(e) { return e.x < -20 || e.x > scene.width + 20 || e.y < -20 || e.y > scene.height + 20 })
        gone("powerup", function(e) { return e.x < -40 })
        gone("explosion", function(e) { e.age += world.timeStep; return e.age > 1.2 })
    }

    width: 800
    height: 600
    title: "Nebula Strike"
    activeScene: scene

    Component.onCompleted: {
        loadStages()
        var data = (settings.customData || {}).nebulaStrike || {}
        reached = Math.max(1, Math.min(stages.length, data.reached || 1))
        best = data.best || 0
    }

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: true
    }

    SoundEffectNimbo { id: shotSound; source: "sounds/shot.wav"; volume: 0.35 }
    SoundEffectNimbo { id: explosionSound; source: "sounds/explosion.wav"; volume: 0.7 }
    SoundEffectNimbo { id: hitSound; source: "sounds/hit.wav" }
    SoundEffectNimbo { id: pickupSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: endSound; source: "sounds/drain.wav" }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600
        focus: true

        Keys.onSpacePressed: {
            if (!game.playing)
                game.proceed()
        }

        Background {
            anchors.fill: parent
            distance: game.distance
        }

        PhysicsWorld {
            id: world
            debugDrawVisible: false
            gravity: Qt.point(0, 0)
            updatesPerSecondForPhysics: 60
            running: game.playing
            onStepped: game.afterStep()
        }

        Player {
            id: player
            objectName: "player"
            atlas: game.atlas
            visible: game.phase !== "title"
            opacity: game.shieldLeft > 0 && game.shieldLeft <= game.respawnShield
                     && Math.floor(game.shieldLeft * 8) % 2 ? 0.4 : 1
            shielded: game.shieldLeft > 0
            controller.enabled: game.playing
            onTouched: game.playerTouched(entity)
        }

        // Entities are made later, so they would land above what follows:
        // the bar, the touch controls and the screens stay on top by z.
        Hud {
            z: 1
            width: parent.width
            height: game.hudHeight
        }

        JoystickControllerHUD {
            id: joystick
            z: 1
            visible: game.playing
            enabled: visible
            joystickRadius: 55
            opacity: 0.6
            x: 24; y: scene.height - height - 24
        }
        SimpleButton {
            id: fireButton
            z: 1
            visible: game.playing
            activeFocusOnPress: false
            text: "Fire"
            color: "#c62828"
            width: 90; height: 90
            opacity: 0.7
            x: scene.width - width - 30; y: scene.height - height - 30
            onPressedChanged: player.firing = pressed
        }

        Screens {
            z: 2
            anchors.fill: parent
        }
    }
}

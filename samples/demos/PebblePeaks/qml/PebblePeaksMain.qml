import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Pebble Peaks: run and jump the mascot through ten levels to the flag.
// Coins score, landing on a beetle flattens it, touching one any other way
// or falling into a gorge costs a life. Ledges let the hero up through them
// from below, lifts carry it along their paths, and the camera follows it
// inside the level's bounds. The levels are files of the kit's level
// editor, loaded through a LevelEditor; a cleared level unlocks the next,
// and the levels unlocked, each level's best coins and time and the best
// score are kept in the settings.
GameWindow {
    id: game

    // The folder of the level files; a test gives levels of its own.
    property url levelsFolder: Qt.resolvedUrl("../levels/")
    readonly property var levelTypes: ["ground", "ledge", "lift", "beetle", "coin", "goal"]
    readonly property real runSpeed: 220       // pixels per second
    readonly property real jumpSpeed: 620      // pixels per second upwards at take-off
    readonly property real stompBounce: 420
    readonly property real jumpBuffer: 0.15    // seconds a jump press waits for the ground
    readonly property real safeTime: 1.5       // seconds without harm after a respawn
    readonly property int startLives: 3
    readonly property int coinPoints: 10
    readonly property int stompPoints: 50
    readonly property int clearPoints: 200

    property string phase: "title"             // "title", "select", "playing", "cleared" or "over"
    property int levelNumber: 1
    readonly property int levelCount: levelEditor.applicationJSONLevels.length
    readonly property string levelName: levelCount >= levelNumber ? levelEditor.applicationJSONLevels[levelNumber - 1].levelName : ""
    property int lives: startLives
    property int score: 0
    property int levelCoins: 0
    property real levelTime: 0                 // seconds of play in this level
    property real levelWidth: 800
    property real levelHeight: 480
    property point startPoint: Qt.point(60, 300)
    // Kept in the settings.
    property int unlocked: 1
    property int bestScore: 0
    property var records: ({})                 // level number: { coins, time }

    // Gathered during a physics step and acted on after it.
    property var touches: []
    property var groundOfStep: null
    property real jumpPressedAt: -1
    property real safeUntil: 0
    // Where the hero's feet were and whether it fell before the step: a
    // stomp is judged by how the hero came, since a long step may already
    // have stopped it on the ground under the beetle.
    property real feetBeforeStep: 0
    property bool fallingBeforeStep: false

    property alias hero: hero
    property alias world: world
    property alias entityManager: entityManager
    property alias levelEditor: levelEditor
    property alias scene: scene
    property alias level: level
    property alias camera: camera

    function loadProgress() {
        var saved = (settings.customData || {}).pebblePeaks || {}
        unlocked = saved.unlocked || 1
        bestScore = saved.bestScore || 0
        records = saved.records || {}
    }

    function saveProgress() {
        var data = settings.customData || {}
        data.pebblePeaks = { unlocked: unlocked, bestScore: bestScore, records: records }
        settings.customData = data
    }

    function showLevels() {
        phase = "select"
        scene.forceActiveFocus()
    }

    function newGame(number) {
        lives = startLives
        score = 0
        playLevel(number)
    }

    // The level's entities and size, from its file; the title shows the
    // newest open level behind it.
    function loadLevel(number) {
        levelNumber = number
        entityManager.removeEntitiesByFilter(levelTypes)
        levelEditor.loadSingleLevel({ storageLocation: levelEditor.applicationJSONLevelsLocation, levelId: number })
        var custom = levelEditor.levelData.customData
        levelWidth = custom.levelWidth
        levelHeight = custom.levelHeight
        startPoint = Qt.point(custom.startX, custom.startY)
    }

    function playLevel(number) {
        loadLevel(number)
        levelCoins = 0
        levelTime = 0
        touches = []
        respawn()
        phase = "playing"
        hero.controller.forceActiveFocus()
    }

    function respawn() {
        hero.x = startPoint.x
        hero.y = startPoint.y
        hero.facing = 1
        hero.collider.linearVelocity = Qt.point(0, 0)
        feetBeforeStep = hero.y + hero.height
        fallingBeforeStep = false
        jumpPressedAt = -1
        safeUntil = levelTime + safeTime
    }

    function loseLife() {
        --lives
        hitSound.play()
        if (lives > 0) {
            respawn()
            return
        }
        phase = "over"
        overSound.play()
        keepBestScore()
        saveProgress()
        scene.forceActiveFocus()
    }

    function keepBestScore() {
        bestScore = Math.max(bestScore, score)
    }

    function clearLevel() {
        phase = "cleared"
        score += clearPoints
        clearSound.play()
        var record = records[levelNumber] || { coins: 0, time: 0 }
        var time = Math.round(levelTime * 10) / 10
        var updated = {}
        for (var key in records)
            updated[key] = records[key]
        updated[levelNumber] = { coins: Math.max(record.coins, levelCoins),
                                 time: record.time > 0 ? Math.min(record.time, time) : time }
        records = updated
        unlocked = Math.min(levelCount, Math.max(unlocked, levelNumber + 1))
        keepBestScore()
        saveProgress()
        scene.forceActiveFocus()
    }

    function continueAfterClear() {
        if (levelNumber < levelCount)
            playLevel(levelNumber + 1)
        else
            showLevels()
    }

    function pressJump() {
        jumpPressedAt = levelTime
    }

    // Letting go early makes a short hop.
    function releaseJump() {
        var velocity = hero.collider.linearVelocity
        if (phase === "playing" && velocity.y < 0)
            hero.collider.linearVelocity = Qt.point(velocity.x, velocity.y * 0.45)
    }

    function burst(emitter, x, y) {
        emitter.x = x
        emitter.y = y
        emitter.start()
    }

    function touched(entity) {
        if (phase === "playing")
            touches.push(entity)
    }

    function handleTouch(entity) {
        if (!entity.visible || phase !== "playing")
            return
        if (entity.entityType === "coin") {
            ++levelCoins
            score += coinPoints
            pickupSound.play()
            burst(sparkle, entity.x + entity.width / 2, entity.y + entity.height / 2)
            entityManager.removeEntityById(entity.entityId)
        } else if (entity.entityType === "beetle") {
            var falling = fallingBeforeStep || hero.collider.linearVelocity.y > 0
                          || hero.y + hero.height > feetBeforeStep + 0.5
            if (falling && feetBeforeStep <= entity.y + 16) {
                score += stompPoints
                stompSound.play()
                burst(dust, entity.x + entity.width / 2, entity.y + entity.height)
                entityManager.removeEntityById(entity.entityId)
                hero.collider.linearVelocity = Qt.point(hero.collider.linearVelocity.x, -stompBounce)
            } else if (levelTime >= safeUntil) {
                loseLife()
            }
        } else if (entity.entityType === "goal") {
            clearLevel()
        }
    }

    function isHeroContact(contact) {
        return contact.fixtureA.getBody().target === hero || contact.fixtureB.getBody().target === hero
    }

    // One-way ledges: a contact counts only for a hero coming down onto the
    // ledge's top. Any contact that stays on under the hero's feet is the
    // ground it stands on.
    function preSolve(contact) {
        if (!isHeroContact(contact))
            return
        var other = contact.fixtureA.getBody().target === hero ? contact.fixtureB.getBody().target
                                                                : contact.fixtureA.getBody().target
        if (!other)
            return
        var feet = hero.y + hero.height
        if (other.entityType === "ledge" && (hero.collider.linearVelocity.y < -1 || feet > other.y + 8)) {
            contact.enabled = false
            return
        }
        if (feet <= other.y + 8)
            groundOfStep = other
    }

    // The game's clock is the world's: lifts and beetles move, touches are
    // taken up and the hero's velocity is set once per physics step.
    function afterStep() {
        if (phase !== "playing")
            return
        var dt = world.timeStep
        levelTime += dt
        var lifts = entityManager.getEntityArrayByType("lift")
        for (var l = 0; l < lifts.length; ++l)
            lifts[l].advance(dt)
        var beetles = entityManager.getEntityArrayByType("beetle")
        for (var b = 0; b < beetles.length; ++b)
            beetles[b].advance()

        var ground = groundOfStep
        groundOfStep = null
        hero.onGround = ground !== null
        var carried = ground && ground.entityType === "lift" ? ground.collider.linearVelocity : Qt.point(0, 0)
        hero.groundSpeed = carried.x
        var axis = hero.controller.xAxis
        if (axis !== 0)
            hero.facing = axis
        var vy = hero.collider.linearVelocity.y
        if (ground && ground.entityType === "lift")
            vy = carried.y
        if (ground && jumpPressedAt >= 0 && levelTime - jumpPressedAt <= jumpBuffer) {
            jumpPressedAt = -1
            vy = -jumpSpeed
            hero.onGround = false
            jumpSound.play()
        }
        hero.collider.linearVelocity = Qt.point(axis * runSpeed + carried.x, vy)

        var list = touches
        touches = []
        for (var t = 0; t < list.length; ++t)
            handleTouch(list[t])
        if (phase === "playing" && hero.y > levelHeight + 60)
            loseLife()
        feetBeforeStep = hero.y + hero.height
        fallingBeforeStep = hero.collider.linearVelocity.y > 0
    }

    width: 800
    height: 480
    title: "Pebble Peaks"
    activeScene: scene

    Component.onCompleted: {
        loadProgress()
        if (levelCount > 0)
            loadLevel(Math.min(unlocked, levelCount))
    }

    EntityManager {
        id: entityManager
        entityContainer: level
        poolingEnabled: true
        dynamicCreationEntityList: [Qt.resolvedUrl("entities/Ground.qml"), Qt.resolvedUrl("entities/Ledge.qml"),
                                    Qt.resolvedUrl("entities/Lift.qml"), Qt.resolvedUrl("entities/Beetle.qml"),
                                    Qt.resolvedUrl("entities/Coin.qml"), Qt.resolvedUrl("entities/Goal.qml")]
    }

    LevelEditor {
        id: levelEditor
        applicationJSONLevelsDirectory: game.levelsFolder
        toStoreEntityTypes: game.levelTypes
        toRemoveEntityTypes: game.levelTypes
    }

    BackgroundMusic { id: music; source: "sounds/music.wav"; autoPlay: true }
    SoundEffectNimbo { id: jumpSound; source: "sounds/jump.wav"; volume: 0.5 }
    SoundEffectNimbo { id: pickupSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: stompSound; source: "sounds/bounce.wav" }
    SoundEffectNimbo { id: hitSound; source: "sounds/hit.wav" }
    SoundEffectNimbo { id: overSound; source: "sounds/gameover.wav" }
    SoundEffectNimbo { id: clearSound; source: "sounds/pickup.wav" }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 480
        clip: true
        focus: true

        Keys.onPressed: {
            if (event.isAutoRepeat || event.key !== Qt.Key_Space)
                return
            event.accepted = true
            if (game.phase === "title")
                game.showLevels()
            else if (game.phase === "select")
                game.newGame(game.unlocked)
            else if (game.phase === "cleared")
                game.continueAfterClear()
            else if (game.phase === "over")
                game.newGame(game.levelNumber)
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#64b5f6" }
                GradientStop { position: 1; color: "#e3f2fd" }
            }
        }

        Item {
            id: level
            width: game.levelWidth
            height: game.levelHeight

            // Far layers: they stay at the bottom of the view and pass by
            // slower than the level.
            ParallaxItem {
                ratio: Qt.point(0.1, 0)
                ParallaxScrollingBackground {
                    objectName: "clouds"
                    y: 30
                    sourceImage: "art/clouds.png"
                    movementVelocity: Qt.point(-12, 0)
                    running: game.phase === "playing"
                }
            }
            ParallaxItem {
                ratio: Qt.point(0.25, 0)
                ParallaxScrollingBackground {
                    objectName: "mountains"
                    y: scene.height - 300
                    sourceImage: "art/mountains.png"
                    running: false
                }
            }

            PhysicsWorld {
                id: world
                gravity.y: 30
                updatesPerSecondForPhysics: 60
                debugDrawVisible: false
                running: game.phase === "playing"
                onPreSolve: game.preSolve(contact)
                onStepped: game.afterStep()
            }

            // The level's sides: nothing walks out of it.
            EntityBase {
                entityType: "wall"
                x: -40; y: -400
                width: 40; height: game.levelHeight + 400
                BoxCollider { bodyType: Body.Static; friction: 0 }
            }
            EntityBase {
                entityType: "wall"
                x: game.levelWidth; y: -400
                width: 40; height: game.levelHeight + 400
                BoxCollider { bodyType: Body.Static; friction: 0 }
            }

            Hero {
                id: hero
                objectName: "hero"
                x: game.startPoint.x; y: game.startPoint.y
                z: 2
                visible: game.phase !== "title" && game.phase !== "select"
                // Blinks while it cannot be hurt.
                opacity: game.phase === "playing" && game.levelTime < game.safeUntil
                         && Math.floor(game.levelTime * 8) % 2 === 0 ? 0.4 : 1
                controller.enabled: game.phase === "playing"
                onTouched: game.touched(entity)
            }

            Connections {
                target: hero.controller
                function onInputActionPressed(actionName) {
                    if (actionName === "jump" || actionName === "up")
                        game.pressJump()
                }
                function onInputActionReleased(actionName) {
                    if (actionName === "jump" || actionName === "up")
                        game.releaseJump()
                }
            }

            ParticleNimbo {
                id: sparkle
                z: 3
                maxParticles: 40
                particleLifespan: 0.45
                particleLifespanVariance: 0.1
                duration: 0.08
                speed: 120
                speedVariance: 40
                angleVariance: 180
                startParticleSize: 9
                finishParticleSize: 2
                startColor: "#ffffe082"
                finishColor: "#00ffca28"
            }
            ParticleNimbo {
                id: dust
                z: 3
                maxParticles: 40
                particleLifespan: 0.5
                particleLifespanVariance: 0.1
                duration: 0.1
                speed: 100
                speedVariance: 30
                angle: 90
                angleVariance: 60
                startParticleSize: 12
                finishParticleSize: 3
                startColor: "#ffce93d8"
                finishColor: "#00ab47bc"
            }
        }

        CameraNimbo {
            id: camera
            gameWindowSize: Qt.size(scene.width, scene.height)
            entityContainer: level
            focusedObject: hero
            focusOffset: Qt.point(0.4, 0.55)
            mouseAreaEnabled: false
            limitLeft: 0
            limitRight: game.levelWidth
            limitTop: 0
            limitBottom: game.levelHeight
        }

        Row {
            x: 14; y: 10
            spacing: 22
            visible: game.phase !== "title" && game.phase !== "select"
            Text { objectName: "levelText"; color: "white"; style: Text.Outline; styleColor: "#1a237e"; font.pixelSize: 20; font.bold: true; text: game.levelNumber + ". " + game.levelName }
            Text { objectName: "scoreText"; color: "white"; style: Text.Outline; styleColor: "#1a237e"; font.pixelSize: 20; text: "Score " + game.score }
            Text { color: "#fff59d"; style: Text.Outline; styleColor: "#795548"; font.pixelSize: 20; text: "Coins " + game.levelCoins }
            Text { color: "#ffcdd2"; style: Text.Outline; styleColor: "#b71c1c"; font.pixelSize: 20; text: "Lives " + game.lives }
            Text { color: "white"; style: Text.Outline; styleColor: "#1a237e"; font.pixelSize: 20; text: game.levelTime.toFixed(1) + " s" }
        }

        // Title: a click anywhere, or Space, goes on to the levels.
        MouseArea {
            anchors.fill: parent
            enabled: game.phase === "title"
            onClicked: game.showLevels()
        }

        Rectangle {
            visible: game.phase === "title"
            anchors.centerIn: parent
            width: 560; height: 250; radius: 18
            color: "#b31a237e"
            border.color: "#ffffff"; border.width: 2
        }
        Column {
            visible: game.phase === "title"
            anchors.centerIn: parent
            spacing: 14
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"; style: Text.Outline; styleColor: "#1a237e"
                font.pixelSize: 60; font.bold: true
                text: "Pebble Peaks"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#e8eaf6"; font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                text: "Left and right run, Space or Up jumps.\nCollect the coins, land on the beetles and reach the flag.\n"
                      + "Press Space or click to choose a level"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#fff59d"; style: Text.Outline; styleColor: "#795548"; font.pixelSize: 22
                text: "Best score " + game.bestScore
            }
        }

        Rectangle {
            objectName: "levelSelect"
            visible: game.phase === "select"
            anchors.fill: parent
            color: "#cc1a237e"
            Column {
                anchors.centerIn: parent
                spacing: 16
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "white"; font.pixelSize: 34; font.bold: true
                    text: "Choose a level"
                }
                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 5
                    spacing: 12
                    Repeater {
                        model: game.levelCount
                        MenuButton {
                            readonly property int number: index + 1
                            readonly property var record: game.records[number]
                            objectName: "levelButton" + number
                            width: 136; height: 62
                            locked: number > game.unlocked
                            text: number + ". " + levelEditor.applicationJSONLevels[index].levelName
                            detail: locked ? "locked" : record ? record.coins + " coins, " + record.time + " s" : "not cleared yet"
                            onClicked: game.newGame(number)
                        }
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "#e8eaf6"; font.pixelSize: 16
                    text: "A cleared level unlocks the next. Space plays level " + game.unlocked + "."
                          + "   Best score " + game.bestScore
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    MenuButton {
                        objectName: "musicSwitch"
                        text: game.settings.musicEnabled ? "Music: on" : "Music: off"
                        onClicked: game.settings.musicEnabled = !game.settings.musicEnabled
                    }
                    MenuButton {
                        objectName: "soundSwitch"
                        text: game.settings.soundEnabled ? "Sound: on" : "Sound: off"
                        onClicked: game.settings.soundEnabled = !game.settings.soundEnabled
                    }
                }
            }
        }

        Rectangle {
            visible: game.phase === "cleared" || game.phase === "over"
            anchors.centerIn: parent
            width: 460; height: 230; radius: 16
            color: "#cc1a237e"
            Column {
                anchors.centerIn: parent
                spacing: 12
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "white"; font.pixelSize: 40; font.bold: true
                    text: game.phase === "over" ? "Game Over"
                        : game.levelNumber < game.levelCount ? "Level Cleared" : "All Peaks Climbed"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "#fff59d"; font.pixelSize: 20
                    text: "Score " + game.score + "   Coins " + game.levelCoins
                          + (game.phase === "cleared" ? "   Time " + game.levelTime.toFixed(1) + " s" : "")
                          + "\nBest score " + game.bestScore
                    horizontalAlignment: Text.AlignHCenter
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    MenuButton {
                        objectName: "nextButton"
                        text: game.phase === "over" ? "Try again"
                            : game.levelNumber < game.levelCount ? "Next level" : "Levels"
                        onClicked: {
                            if (game.phase === "over")
                                game.newGame(game.levelNumber)
                            else
                                game.continueAfterClear()
                        }
                    }
                    MenuButton {
                        objectName: "levelsButton"
                        text: "Levels"
                        visible: game.phase === "over" || game.levelNumber < game.levelCount
                        onClicked: game.showLevels()
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "#e8eaf6"; font.pixelSize: 14
                    text: "Space: " + (game.phase === "over" ? "try again" : "go on")
                }
            }
        }
    }
}

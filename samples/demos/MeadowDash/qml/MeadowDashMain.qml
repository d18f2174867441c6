import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Meadow Dash: the mascot runs through an endless meadow; jump over the
// crates with Space, Up or a click and pick up the coins on the way. The
// run speeds up; one crate ends it, and the best score is kept. The
// runner is a physics body that only jumps, crates and coins are pooled
// kinematic entities sliding towards it, the camera follows the jumps
// inside the level's limits, and the landscape scrolls by itself in three
// parallax layers.
GameWindow {
    id: game

    readonly property url crateUrl: Qt.resolvedUrl("entities/Crate.qml")
    readonly property url coinUrl: Qt.resolvedUrl("entities/Coin.qml")
    readonly property real startSpeed: 260      // pixels per second
    readonly property real topSpeed: 520
    readonly property real speedUp: 6           // pixels per second, each second
    readonly property real groundTop: 400       // level pixels
    readonly property real spawnX: 820          // just beyond the right edge
    readonly property int coinPoints: 20
    readonly property int pixelsPerPoint: 50    // pixels run for one point

    property string phase: "title"              // "title", "playing" or "over"
    property real speed: startSpeed
    property real distance: 0                   // pixels run
    property int coins: 0
    readonly property int score: Math.floor(distance / pixelsPerPoint) + coins * coinPoints
    property int best: 0
    // Distance at which the next crate and the next row of coins come.
    property real nextCrateAt: 0
    property real nextCoinsAt: 0

    property alias runner: runner
    property alias world: world
    property alias entityManager: entityManager
    property alias scene: scene
    property alias level: level
    property alias camera: camera
    property alias jumpSound: jumpSound
    property alias pickupSound: pickupSound
    property alias hitSound: hitSound
    property alias music: music

    function start() {
        entityManager.removeEntitiesByFilter(["crate", "coin"])
        speed = startSpeed
        distance = 0
        coins = 0
        // The first crate comes late enough to see the game first.
        nextCrateAt = 500
        nextCoinsAt = 60
        runner.y = groundTop - runner.height
        runner.collider.linearVelocity = Qt.point(0, 0)
        phase = "playing"
        scene.forceActiveFocus()
    }

    // Space, Up and a click: start, jump, or run again.
    function action() {
        if (phase !== "playing") {
            start()
            return
        }
        if (runner.jump())
            jumpSound.play()
    }

    function spawn(url, properties) {
        properties.speed = speed
        return entityManager.getEntityById(entityManager.createEntityFromUrlWithProperties(url, properties))
    }

    function spawnCrates() {
        var stack = distance > 3000 && Math.random() < 0.3 ? 2 : 1
        for (var i = 0; i < stack; ++i)
            spawn(crateUrl, { x: spawnX, y: groundTop - 40 * (i + 1) })
        // Far enough apart to land between two crates at any speed.
        nextCrateAt = distance + speed * (1.6 + Math.random() * 1.4)
    }

    function spawnCoins() {
        // A low row to run through or an arc to jump along.
        var arc = Math.random() < 0.5
        var count = 3 + Math.floor(Math.random() * 3)
        for (var i = 0; i < count; ++i) {
            var lift = arc ? Math.sin(i / (count - 1) * Math.PI) * 120 + 70 : 40
            spawn(coinUrl, { x: spawnX + i * 40, y: groundTop - 28 - lift })
        }
        nextCoinsAt = distance + speed * (1.2 + Math.random() * 1.5)
    }

    function movingEntities() {
        return entityManager.getEntityArrayByType("crate").concat(entityManager.getEntityArrayByType("coin"))
    }

    function touched(entity) {
        if (phase !== "playing" || !entity.visible)
            return
        if (entity.entityType === "coin") {
            ++coins
            pickupSound.play()
            entityManager.removeEntityById(entity.entityId)
        } else if (entity.entityType === "crate") {
            gameOver()
        }
    }

    function gameOver() {
        phase = "over"
        hitSound.play()
        runner.collider.linearVelocity = Qt.point(0, 0)
        var moving = movingEntities()
        for (var i = 0; i < moving.length; ++i)
            moving[i].speed = 0
        if (score > best) {
            best = score
            var data = settings.customData || {}
            data.meadowDashBest = best
            settings.customData = data
        }
    }

    // The game's clock is the world's: distance, speed, what comes next and
    // what has gone by are reckoned once per physics step.
    function afterStep() {
        if (phase !== "playing")
            return
        var dt = world.timeStep
        distance += speed * dt
        speed = Math.min(topSpeed, speed + speedUp * dt)
        var moving = movingEntities()
        for (var m = 0; m < moving.length; ++m) {
            if (moving[m].x + moving[m].width < -20)
                entityManager.removeEntityById(moving[m].entityId)
            else
                moving[m].speed = speed
        }
        if (distance >= nextCrateAt)
            spawnCrates()
        if (distance >= nextCoinsAt)
            spawnCoins()
    }

    width: 800
    height: 480
    title: "Meadow Dash"
    activeScene: scene

    Component.onCompleted: {
        var data = settings.customData || {}
        best = data.meadowDashBest || 0
    }

    EntityManager {
        id: entityManager
        entityContainer: level
        poolingEnabled: true
    }

    BackgroundMusic {
        id: music
        source: "sounds/music.wav"
        autoPlay: true
    }
    SoundEffectNimbo { id: jumpSound; source: "sounds/jump.wav" }
    SoundEffectNimbo { id: pickupSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: hitSound; source: "sounds/hit.wav" }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 480
        clip: true
        focus: true

        Keys.onPressed: {
            if (event.isAutoRepeat)
                return
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Up) {
                event.accepted = true
                game.action()
            }
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#4fa3e0" }
                GradientStop { position: 1; color: "#d8f0fb" }
            }
        }

        // The level is the view, with room above it up to the camera's top
        // limit: the camera rests while the runner is on the ground and
        // rises with a jump.
        Item {
            id: level
            width: 800
            height: 480

            // Far layers rise with the camera by less than the level does.
            ParallaxItem {
                ratio: Qt.point(1, 0.2)
                ParallaxScrollingBackground {
                    objectName: "clouds"
                    y: 40
                    sourceImage: "art/clouds.png"
                    movementVelocity: Qt.point(-game.speed, 0)
                    ratio: Qt.point(0.08, 1)
                    running: game.phase !== "over"
                }
            }
            ParallaxItem {
                ratio: Qt.point(1, 0.4)
                ParallaxScrollingBackground {
                    objectName: "mountains"
                    y: game.groundTop - 250
                    sourceImage: "art/mountains.png"
                    movementVelocity: Qt.point(-game.speed, 0)
                    ratio: Qt.point(0.2, 1)
                    running: game.phase !== "over"
                }
            }
            ParallaxItem {
                ratio: Qt.point(1, 0.7)
                ParallaxScrollingBackground {
                    objectName: "hills"
                    y: game.groundTop - 160
                    sourceImage: "art/hills.png"
                    movementVelocity: Qt.point(-game.speed, 0)
                    ratio: Qt.point(0.5, 1)
                    running: game.phase !== "over"
                }
            }

            PhysicsWorld {
                id: world
                gravity.y: 30
                // Sixty steps a second: the crates and coins slide as smoothly
                // as the scrolling landscape.
                updatesPerSecondForPhysics: 60
                debugDrawVisible: false
                running: game.phase === "playing"
                onStepped: game.afterStep()
            }

            EntityBase {
                id: ground
                entityType: "ground"
                x: -200; y: game.groundTop
                width: level.width + 400; height: level.height - game.groundTop
                BoxCollider { bodyType: Body.Static; friction: 0 }
                Rectangle { anchors.fill: parent; color: "#6d4c2f" }
                Rectangle { width: parent.width; height: 14; color: "#5aa83a" }
                Repeater {
                    // Tufts that pass at the ground's speed.
                    model: 14
                    Rectangle {
                        property real offset: index * 80
                        x: 200 + ((offset - game.distance) % 1120 + 1120) % 1120 - 120
                        y: 14
                        width: 14; height: 5; radius: 2
                        color: "#4a8f30"
                    }
                }
            }

            Runner {
                id: runner
                objectName: "runner"
                x: 150
                y: game.groundTop - height
                running: game.phase === "playing"
                onTouched: game.touched(entity)
            }
        }

        CameraNimbo {
            id: camera
            gameWindowSize: Qt.size(scene.width, scene.height)
            entityContainer: level
            focusedObject: runner
            focusOffset: Qt.point(0.3, 0.62)
            mouseAreaEnabled: false
            limitLeft: 0
            limitRight: level.width
            limitTop: -240
            limitBottom: level.height
        }

        Row {
            x: 16; y: 12
            spacing: 24
            visible: game.phase !== "title"
            Text { objectName: "scoreText"; color: "white"; style: Text.Outline; styleColor: "#1b4965"; font.pixelSize: 22; text: "Score " + game.score }
            Text { color: "#fff3b0"; style: Text.Outline; styleColor: "#7a5c00"; font.pixelSize: 22; text: "Coins " + game.coins }
            Text { color: "#e0f2f1"; style: Text.Outline; styleColor: "#1b4965"; font.pixelSize: 22; text: "Best " + game.best }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: game.action()
        }

        Column {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            spacing: 14
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"; style: Text.Outline; styleColor: "#1b4965"
                font.pixelSize: 54; font.bold: true
                text: game.phase === "over" ? "Game Over" : "Meadow Dash"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: game.phase === "over"
                color: "#fff3b0"; style: Text.Outline; styleColor: "#7a5c00"; font.pixelSize: 26
                text: "Score " + game.score + "   Best " + game.best
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#1b4965"; font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                text: "Space, Up or a click jumps over the crates; pick up the coins.\nPress Space or click to "
                      + (game.phase === "over" ? "run again" : "start")
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                StyledButton {
                    objectName: "musicSwitch"
                    text: game.settings.musicEnabled ? "Music: on" : "Music: off"
                    width: 130; height: 38
                    onClicked: {
                        game.settings.musicEnabled = !game.settings.musicEnabled
                        scene.forceActiveFocus()
                    }
                }
                StyledButton {
                    objectName: "soundSwitch"
                    text: game.settings.soundEnabled ? "Sound: on" : "Sound: off"
                    width: 130; height: 38
                    onClicked: {
                        game.settings.soundEnabled = !game.settings.soundEnabled
                        scene.forceActiveFocus()
                    }
                }
            }
        }
    }
}

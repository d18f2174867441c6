import QtQuick 2.15
import QtMultimedia 5.15
import Nimbo 2.0
import "entities"

// Chopper: hold Space (or touch and hold) to climb, let go to sink, and fly
// the helicopter through the cave past the rock columns, taking the coins on
// the way. The cave goes faster the further you get; the best score is kept.
// The flight is impulses on a physics body, every crash and coin is a
// contact, columns and coins are pooled entities, and the mountains behind
// scroll by parallax layers at a fraction of the flight.
GameWindow {
    id: game

    readonly property url pillarUrl: Qt.resolvedUrl("entities/Pillar.qml")
    readonly property url coinUrl: Qt.resolvedUrl("entities/Coin.qml")
    readonly property url boomUrl: Qt.resolvedUrl("entities/Boom.qml")
    readonly property real caveTop: 40
    readonly property real caveBottom: 550
    readonly property real lift: 1150       // pixels per second² of climb while held
    readonly property real startX: 200      // where the helicopter is on the screen
    readonly property real levelLength: 1000000

    property string phase: "title"          // "title", "playing" or "over"
    property bool thrusting: false
    property real distance: 0               // pixels flown this round
    property int coins: 0
    property real nextPillarX: 0
    property bool nextPillarFromTop: true
    readonly property real speed: 210 + distance / 60
    readonly property int score: Math.floor(distance / 25) + coins * 10
    readonly property int best: settings.customData.chopperBest || 0

    property alias world: world
    property alias entityManager: entityManager
    property alias scene: scene
    property alias helicopter: helicopter
    property alias level: level

    function start() {
        entityManager.removeEntitiesByFilter(["pillar", "coin", "boom"])
        distance = 0
        coins = 0
        helicopter.x = startX
        helicopter.y = (caveTop + caveBottom) / 2 - helicopter.height / 2
        helicopter.collider.linearVelocity = Qt.point(speed, 0)
        nextPillarX = startX + 700
        phase = "playing"
        engineSound.play()
    }

    // The one button: it starts a round, and climbs while it is held.
    function press() {
        if (phase !== "playing")
            start()
        thrusting = true
    }

    function spawnColumn() {
        // Columns grow longer, and come closer together, the further you get.
        var length = 110 + Math.random() * Math.min(230, 120 + distance / 80)
        var id = entityManager.createEntityFromUrlWithProperties(pillarUrl, {
            x: nextPillarX, y: nextPillarFromTop ? caveTop : caveBottom - length, height: length
        })
        // A coin in the open part beside it.
        var open = nextPillarFromTop ? [caveTop + length, caveBottom] : [caveTop, caveBottom - length]
        entityManager.createEntityFromUrlWithProperties(coinUrl, {
            x: nextPillarX + 12, y: open[0] + 20 + Math.random() * (open[1] - open[0] - 72)
        })
        nextPillarFromTop = Math.random() < 0.5
        nextPillarX += Math.max(230, 360 - distance / 100)
    }

    // Contacts arrive after the world's step, so entities may come and go here.
    function coinTaken(coin) {
        if (phase !== "playing" || !coin.visible)
            return
        coins++
        entityManager.createEntityFromUrlWithProperties(boomUrl, {
            big: false, age: 0, x: coin.x + 16, y: coin.y + 16
        })
        entityManager.removeEntityById(coin.entityId)
        coinSound.play()
    }

    function crash() {
        if (phase !== "playing")
            return
        phase = "over"
        thrusting = false
        engineSound.stop()
        crashSound.play()
        entityManager.createEntityFromUrlWithProperties(boomUrl, {
            big: true, age: 0, x: helicopter.x + helicopter.width / 2, y: helicopter.y + helicopter.height / 2
        })
        if (score > best) {
            var data = Object.assign({}, settings.customData)
            data.chopperBest = score
            settings.customData = data
        }
    }

    // The game's clock is the world's: the flight, the columns ahead and the
    // fading effects move on its steps.
    function afterStep() {
        var dt = world.timeStep
        var effects = entityManager.getEntityArrayByType("boom")
        for (var e = 0; e < effects.length; ++e) {
            effects[e].age += dt
            if (effects[e].age > effects[e].lifetime)
                entityManager.removeEntityById(effects[e].entityId)
        }
        if (phase !== "playing")
            return
        var body = helicopter.collider
        if (thrusting)
            body.applyLinearImpulse(Qt.point(0, -body.body.getMass() * lift * dt), body.body.getWorldCenter())
        // On to the right at the cave's speed, whatever the climb.
        body.linearVelocity = Qt.point(speed, body.linearVelocity.y)
        distance = helicopter.x - startX
        while (nextPillarX < helicopter.x + scene.width + 200)
            spawnColumn()
        var behind = entityManager.getEntityArrayByType("pillar").concat(entityManager.getEntityArrayByType("coin"))
        for (var i = 0; i < behind.length; ++i) {
            if (behind[i].x < helicopter.x - startX - 100)
                entityManager.removeEntityById(behind[i].entityId)
        }
    }

    width: 800
    height: 600
    title: "Chopper"
    activeScene: scene

    EntityManager {
        id: entityManager
        entityContainer: level
        poolingEnabled: true
    }

    SoundEffectNimbo { id: engineSound; source: "sounds/engine.wav"; loops: SoundEffect.Infinite; volume: 0.4 }
    SoundEffectNimbo { id: coinSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: crashSound; source: "sounds/explosion.wav" }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600
        focus: true

        Keys.onPressed: {
            if (event.key === Qt.Key_Space && !event.isAutoRepeat) {
                game.press()
                event.accepted = true
            }
        }
        Keys.onReleased: {
            if (event.key === Qt.Key_Space && !event.isAutoRepeat) {
                game.thrusting = false
                event.accepted = true
            }
        }

        Rectangle {
            anchors.fill: scene.gameWindowAnchorItem
            gradient: Gradient {
                GradientStop { position: 0; color: "#0b132b" }
                GradientStop { position: 1; color: "#3a506b" }
            }
        }

        // The level flies past: the camera keeps the helicopter at startX.
        Item {
            id: level
            objectName: "level"
            x: game.startX - helicopter.x
            width: game.levelLength
            height: scene.height

            ParallaxLayer {
                // Far mountains, a fifth of the flight's speed.
                ratio: Qt.point(0.2, 1)
                peakColour: "#1c2541"
                peakSize: 260
                groundLine: 560
            }
            ParallaxLayer {
                ratio: Qt.point(0.5, 1)
                peakColour: "#2d3e50"
                peakSize: 150
                groundLine: 580
            }

            PhysicsWorld {
                id: world
                gravity.y: 14
                updatesPerSecondForPhysics: 60
                debugDrawVisible: false
                running: game.phase !== "title"
                onStepped: game.afterStep()
            }

            Repeater {
                // The cave's roof and floor, kept under the helicopter.
                model: [Qt.rect(0, -200, 0, game.caveTop + 200), Qt.rect(0, game.caveBottom, 0, 250)]
                EntityBase {
                    entityType: "rock"
                    x: helicopter.x - game.startX - 200
                    y: modelData.y
                    width: scene.width + 400
                    height: modelData.height
                    Rectangle { anchors.fill: parent; color: "#5c4033" }
                    Rectangle { width: parent.width; height: 4; y: modelData.y < 0 ? parent.height - 4 : 0; color: "#a47551" }
                    BoxCollider { bodyType: Body.Static; categories: Box.Category2 }
                }
            }

            Helicopter {
                id: helicopter
                objectName: "helicopter"
                x: game.startX
                y: (game.caveTop + game.caveBottom) / 2 - height / 2
                collider.gravityScale: game.phase === "title" ? 0 : 1
            }
        }

        Row {
            x: 16; y: 6
            spacing: 24
            Text { objectName: "scoreText"; color: "white"; font.pixelSize: 24; font.bold: true; text: "Score " + game.score }
            Text { color: "#ffd166"; font.pixelSize: 24; text: "Coins " + game.coins }
            Text { color: "#a8dadc"; font.pixelSize: 24; text: "Best " + game.best }
        }

        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            width: titleColumn.width + 48; height: titleColumn.height + 40
            radius: 16
            color: "#e00b132b"
        }
        Column {
            id: titleColumn
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            spacing: 16
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"; font.pixelSize: 52; font.bold: true
                text: game.phase === "over" ? "Crashed!" : "Chopper"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: game.phase === "over"
                color: "#ffd166"; font.pixelSize: 24
                text: "Score " + game.score + "   Best " + game.best
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#a8dadc"; font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                text: "Hold Space or touch to climb, let go to sink. Keep off the rocks, take the coins.\n"
                      + "Touch or press Space to " + (game.phase === "over" ? "fly again" : "start")
            }
        }

        MouseArea {
            anchors.fill: parent
            onPressed: game.press()
            onReleased: game.thrusting = false
        }

        SimpleButton {
            objectName: "soundButton"
            x: scene.width - width - 12; y: 2
            width: 110; height: 36
            color: "#3a506b"
            text: game.settings.soundEnabled ? "Sound on" : "Sound off"
            onClicked: game.settings.soundEnabled = !game.settings.soundEnabled
        }
    }
}

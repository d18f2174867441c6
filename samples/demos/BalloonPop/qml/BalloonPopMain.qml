import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Balloon Pop: touch the balloons before they float away. Coloured ones give
// a point, gold ones five; touching a spiked ball costs a life, and so does
// every balloon that escapes into the sky. Five lives; the best score is
// kept. Balloons and bursts are pooled entities, the sky is a collider the
// escaping balloons touch, and the game's clock is the world's steps.
GameWindow {
    id: game

    readonly property url balloonUrl: Qt.resolvedUrl("entities/Balloon.qml")
    readonly property url burstUrl: Qt.resolvedUrl("entities/Burst.qml")
    readonly property var colours: ({ "red": "#e63946", "blue": "#3a86ff", "green": "#2a9d8f",
                                      "gold": "#ffbe0b", "spike": "#4a4e69" })
    readonly property int startLives: 5

    property string phase: "title"  // "title", "playing" or "over"
    property int score: 0
    property int lives: startLives
    property real playTime: 0       // seconds of play, on the world's clock
    property real untilNextBalloon: 0
    readonly property int best: settings.customData.balloonPopBest || 0
    // The longer a round lasts, the more balloons rise, and the faster.
    readonly property real spawnInterval: Math.max(0.35, 1.1 - playTime * 0.012)
    readonly property real riseSpeed: 90 + playTime * 2.2

    property alias world: world
    property alias entityManager: entityManager
    property alias scene: scene

    function start() {
        entityManager.removeEntitiesByFilter(["balloon", "burst"])
        score = 0
        lives = startLives
        playTime = 0
        untilNextBalloon = 0
        phase = "playing"
    }

    function spawnBalloon(kind, x) {
        var id = entityManager.createEntityFromUrlWithProperties(balloonUrl, {
            kind: kind, x: x, y: scene.height + 10
        })
        var balloon = entityManager.getEntityById(id)
        var speed = riseSpeed * (kind === "gold" ? 1.6 : 0.85 + Math.random() * 0.3)
        balloon.collider.linearVelocity = Qt.point((Math.random() - 0.5) * 30, -speed)
        return balloon
    }

    function randomKind() {
        var roll = Math.random()
        if (roll < 0.08)
            return "gold"
        if (roll < 0.2 && playTime > 5)
            return "spike"
        return ["red", "blue", "green"][Math.floor(Math.random() * 3)]
    }

    function popBalloon(balloon) {
        if (phase !== "playing" || !balloon.visible)
            return
        entityManager.createEntityFromUrlWithProperties(burstUrl, {
            colour: colours[balloon.kind], age: 0,
            x: balloon.x + balloon.width / 2, y: balloon.y + 30
        })
        if (balloon.kind === "spike") {
            hitSound.play()
            loseLife()
        } else if (balloon.kind === "gold") {
            goldSound.play()
            score += 5
        } else {
            popSound.play()
            score += 1
        }
        entityManager.removeEntityById(balloon.entityId)
    }

    // Contacts arrive after the world's step, so entities may leave here.
    function balloonEscaped(balloon) {
        if (phase !== "playing" || !balloon.visible)
            return
        entityManager.removeEntityById(balloon.entityId)
        if (balloon.kind !== "spike")
            loseLife()
    }

    function loseLife() {
        lives = Math.max(0, lives - 1)
        if (lives > 0)
            return
        phase = "over"
        overSound.play()
        if (score > best) {
            var data = Object.assign({}, settings.customData)
            data.balloonPopBest = score
            settings.customData = data
        }
    }

    function afterStep() {
        var dt = world.timeStep
        playTime += dt
        untilNextBalloon -= dt
        if (untilNextBalloon <= 0) {
            untilNextBalloon = spawnInterval
            spawnBalloon(randomKind(), 20 + Math.random() * (scene.width - 90))
        }
        var bursts = entityManager.getEntityArrayByType("burst")
        for (var i = 0; i < bursts.length; ++i) {
            bursts[i].age += dt
            if (bursts[i].age > bursts[i].lifetime)
                entityManager.removeEntityById(bursts[i].entityId)
        }
    }

    width: 800
    height: 600
    title: "Balloon Pop"
    activeScene: scene

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: true
    }

    SoundEffectNimbo { id: popSound; source: "sounds/pop.wav" }
    SoundEffectNimbo { id: goldSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: hitSound; source: "sounds/hit.wav" }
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
                GradientStop { position: 0; color: "#48cae4" }
                GradientStop { position: 1; color: "#caf0f8" }
            }
        }
        Repeater {
            // A few still clouds.
            model: [Qt.rect(60, 90, 150, 44), Qt.rect(420, 150, 190, 52), Qt.rect(640, 60, 120, 38),
                    Qt.rect(230, 330, 130, 40)]
            Item {
                x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
                opacity: 0.85
                Rectangle { width: parent.width; height: parent.height; radius: height / 2; color: "white" }
                Rectangle {
                    x: parent.width * 0.2; y: -parent.height * 0.45
                    width: parent.width * 0.45; height: parent.height; radius: height / 2; color: "white"
                }
            }
        }
        Rectangle {
            // Grass along the bottom, which the balloons rise from behind.
            x: scene.gameWindowAnchorItem.x
            width: scene.gameWindowAnchorItem.width
            y: scene.height - 24
            height: 24 + scene.gameWindowAnchorItem.height - scene.height
            z: 2
            color: "#52b788"
        }

        PhysicsWorld {
            id: world
            debugDrawVisible: false
            running: game.phase === "playing"
            onStepped: game.afterStep()
        }

        EntityBase {
            // Above the top edge: a balloon that touches it has escaped.
            entityType: "sky"
            x: -100; y: -90
            width: scene.width + 200; height: 20
            BoxCollider {
                bodyType: Body.Static
                sensor: true
                categories: Box.Category2
                collidesWith: Box.Category1
            }
        }

        Row {
            x: 16; y: 12
            z: 3
            spacing: 24
            Text { objectName: "scoreText"; color: "#023e8a"; font.pixelSize: 22; font.bold: true; text: "Score " + game.score }
            Text { color: "#9d0208"; font.pixelSize: 22; text: "Lives " + game.lives }
            Text { color: "#2d6a4f"; font.pixelSize: 22; text: "Best " + game.best }
        }

        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            z: 3
            width: titleColumn.width + 48; height: titleColumn.height + 40
            radius: 16
            color: "#e0f7fbff"
        }
        Column {
            id: titleColumn
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            z: 3
            spacing: 16
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#03045e"; font.pixelSize: 52; font.bold: true
                text: game.phase === "over" ? "Game Over" : "Balloon Pop"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: game.phase === "over"
                color: "#023e8a"; font.pixelSize: 24
                text: "Score " + game.score + "   Best " + game.best
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#0077b6"; font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                text: "Touch the balloons before they fly away; gold ones give five points.\n"
                      + "Never touch the spiked balls. Touch or press Space to "
                      + (game.phase === "over" ? "play again" : "start")
            }
        }

        MouseArea {
            anchors.fill: parent
            z: 2
            enabled: game.phase !== "playing"
            onClicked: game.start()
        }

        SimpleButton {
            objectName: "soundButton"
            z: 4
            x: scene.width - width - 12; y: 10
            width: 110; height: 36
            color: "#0077b6"
            text: game.settings.soundEnabled ? "Sound on" : "Sound off"
            onClicked: game.settings.soundEnabled = !game.settings.soundEnabled
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Fruit Slicer: fruit is thrown up from below; swipe across it with the
// mouse (or a finger) to slice it before it falls back. Three fruits let
// fall, or one bomb sliced, end the game; cutting three or more in one
// swipe scores a bonus. The best score is kept. Fruit is pooled entities
// in a physics world with gravity, a swipe finds what it cuts by ray casts
// along the blade's path, and the game moves on with the world's steps.
GameWindow {
    id: game

    readonly property url fruitUrl: Qt.resolvedUrl("entities/Fruit.qml")
    readonly property var kinds: ["apple", "orange", "melon"]
    readonly property int maxMisses: 3

    property string phase: "title" // "title", "playing" or "over"
    property int score: 0
    property int best: 0
    property int misses: 0
    property int volleys: 0
    property int swipeCuts: 0      // fruit cut by the swipe going on
    property real nextVolleyIn: 0
    property point lastBladePoint: Qt.point(0, 0)
    property var cutByRay: []      // filled while a ray is cast, acted on after it

    property alias world: world
    property alias entityManager: entityManager
    property alias scene: scene

    function start() {
        entityManager.removeEntitiesByFilter(["fruit"])
        score = 0
        misses = 0
        volleys = 0
        nextVolleyIn = 0.5
        phase = "playing"
        scene.forceActiveFocus()
    }

    function finish() {
        phase = "over"
        // The trail ages with the world, which stops now.
        trail.clear()
        endSound.play()
        if (score > best) {
            best = score
            var data = settings.customData || {}
            data.fruitSlicerBest = best
            settings.customData = data
        }
    }

    // One fruit from below the bottom edge, thrown up towards the middle.
    function throwFruit(kind, x, velocity) {
        var id = entityManager.createEntityFromUrlWithProperties(fruitUrl, {
            variationType: kind, x: x, y: scene.height + 10
        })
        var fruit = entityManager.getEntityById(id)
        fruit.collider.linearVelocity = velocity
        fruit.spinSpeed = (Math.random() - 0.5) * 400
        return fruit
    }

    // Volleys grow and bombs join in as the game goes on.
    function throwVolley() {
        ++volleys
        var count = 1 + Math.floor(Math.random() * Math.min(4, 1 + volleys / 4))
        for (var i = 0; i < count; ++i) {
            var x = 120 + Math.random() * (scene.width - 240)
            var towardsMiddle = (scene.width / 2 - x) * (0.3 + Math.random() * 0.4)
            var bomb = volleys > 3 && Math.random() < 0.15
            var kind = bomb ? "bomb" : kinds[Math.floor(Math.random() * kinds.length)]
            throwFruit(kind, x, Qt.point(towardsMiddle, -(620 + Math.random() * 120)))
        }
        throwSound.play()
    }

    // The blade moved from the last point to `point`: whatever the ray
    // between them crosses is cut. The ray only gathers; cutting changes
    // bodies, which must wait until the world has answered.
    function bladeTo(point) {
        trail.add(point.x, point.y)
        // A copy: the property's value would follow the assignment below.
        var from = Qt.point(lastBladePoint.x, lastBladePoint.y)
        lastBladePoint = point
        if (phase !== "playing" || (from.x === point.x && from.y === point.y))
            return
        cutByRay = []
        // The whole length, every fruit on it, not only the nearest.
        ray.maxFraction = 1
        world.rayCast(ray, from, point)
        var angle = Math.atan2(point.y - from.y, point.x - from.x) * 180 / Math.PI
        for (var i = 0; i < cutByRay.length; ++i)
            cut(cutByRay[i], angle)
    }

    function cut(fruit, angle) {
        if (fruit.sliced || phase !== "playing")
            return
        fruit.slice(angle)
        juice.burst(fruit)
        if (fruit.variationType === "bomb") {
            bombSound.play()
            finish()
            return
        }
        sliceSound.play()
        ++score
        ++swipeCuts
        // The third fruit of a swipe and every one after it score double.
        if (swipeCuts >= 3)
            ++score
    }

    function afterStep() {
        var dt = world.timeStep
        trail.age(dt)
        var fruits = entityManager.getEntityArrayByType("fruit")
        for (var i = 0; i < fruits.length; ++i) {
            var fruit = fruits[i]
            fruit.spin += fruit.spinSpeed * dt
            if (fruit.sliced)
                fruit.slicedFor += dt
            if (fruit.y < scene.height + 20 || fruit.collider.linearVelocity.y < 0)
                continue
            if (!fruit.sliced && fruit.variationType !== "bomb")
                ++misses
            entityManager.removeEntityById(fruit.entityId)
        }
        if (misses >= maxMisses) {
            finish()
            return
        }
        nextVolleyIn -= dt
        if (nextVolleyIn <= 0) {
            throwVolley()
            nextVolleyIn = Math.max(0.9, 2.2 - volleys * 0.05)
        }
    }

    width: 800
    height: 600
    title: "Fruit Slicer"
    activeScene: scene

    Component.onCompleted: {
        var data = settings.customData || {}
        best = data.fruitSlicerBest || 0
    }

    SoundEffectNimbo { id: sliceSound; source: "sounds/shot.wav"; volume: 0.5 }
    SoundEffectNimbo { id: throwSound; source: "sounds/jump.wav"; volume: 0.3 }
    SoundEffectNimbo { id: bombSound; source: "sounds/explosion.wav" }
    SoundEffectNimbo { id: endSound; source: "sounds/drain.wav" }

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: true
    }

    RayCast {
        id: ray
        onFixtureReported: {
            var fruit = fixture.getBody().target
            if (fruit && fruit.entityType === "fruit" && game.cutByRay.indexOf(fruit) < 0)
                game.cutByRay.push(fruit)
        }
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

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#4e342e" }
                GradientStop { position: 1; color: "#2d1b16" }
            }
        }
        Repeater {
            // The planks of the wooden board.
            model: 6
            Rectangle { x: 0; y: index * 100 + 98; width: 800; height: 3; color: "#3e2723" }
        }

        PhysicsWorld {
            id: world
            gravity.y: 14
            debugDrawVisible: false
            running: game.phase === "playing"
            onStepped: game.afterStep()
        }

        ParticleNimbo {
            id: juice
            function burst(fruit) {
                x = fruit.x + fruit.width / 2
                y = fruit.y + fruit.height / 2
                startColor = fruit.variationType === "bomb" ? "#ffeb3b" : fruit.variationType === "melon" ? "#ef5350"
                           : fruit.variationType === "orange" ? "#ffb74d" : "#fff59d"
                start()
            }
            z: 2
            maxParticles: 200
            particleLifespan: 0.6
            particleLifespanVariance: 0.2
            duration: 0.1
            speed: 200
            speedVariance: 80
            angleVariance: 180
            gravity: Qt.point(0, 600)
            startParticleSize: 10
            finishParticleSize: 3
            finishColor: "#00ffffff"
        }

        SwipeTrail {
            id: trail
            anchors.fill: parent
            z: 3
        }

        MouseArea {
            anchors.fill: parent
            z: 4
            onPressed: {
                if (game.phase !== "playing") {
                    game.start()
                    return
                }
                game.swipeCuts = 0
                game.lastBladePoint = Qt.point(mouse.x, mouse.y)
                trail.add(mouse.x, mouse.y)
            }
            onPositionChanged: game.bladeTo(Qt.point(mouse.x, mouse.y))
        }

        Row {
            x: 16; y: 12
            z: 5
            spacing: 24
            Text { objectName: "scoreText"; color: "white"; font.pixelSize: 22; font.bold: true; text: "Score " + game.score }
            Text { color: "#c5e1a5"; font.pixelSize: 22; font.bold: true; text: "Best " + game.best }
        }
        Row {
            // A cross for every fruit let fall.
            x: scene.width - width - 16; y: 12
            z: 5
            spacing: 6
            Repeater {
                model: game.maxMisses
                Text {
                    font.pixelSize: 26; font.bold: true
                    color: index < game.misses ? "#ef5350" : "#6d4c41"
                    text: "\u2715"
                }
            }
        }

        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            z: 5
            width: 520; height: 230; radius: 16
            color: "#cc1b100d"
            Column {
                anchors.centerIn: parent
                spacing: 14
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "#ffb74d"; font.pixelSize: 50; font.bold: true
                    text: game.phase === "over" ? "Game Over" : "Fruit Slicer"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: game.phase === "over"
                    color: "#c5e1a5"; font.pixelSize: 22
                    text: "Score " + game.score + "   Best " + game.best
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "white"; font.pixelSize: 17
                    horizontalAlignment: Text.AlignHCenter
                    text: "Swipe across the fruit to slice it; three or more in one swipe score double.\n"
                          + "Let three fall, or slice a bomb, and the game is over.\n"
                          + "Press Space or click to " + (game.phase === "over" ? "play again" : "start")
                }
            }
        }
    }
}

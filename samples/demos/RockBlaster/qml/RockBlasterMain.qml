import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Rock Blaster: steer the ship with the arrow keys or the joystick, shoot
// with Space or the fire button, and break every rock; big rocks split into
// two medium ones, medium into two small. Three lives; the best score is
// kept. Bullets and rocks are pooled entities, every hit is a contact of
// their colliders in the physics world, and the game advances on the
// world's steps.
GameWindow {
    id: game

    readonly property url rockUrl: Qt.resolvedUrl("entities/Rock.qml")
    readonly property url bulletUrl: Qt.resolvedUrl("entities/Bullet.qml")
    readonly property var nextSize: ({ "big": "medium", "medium": "small" })
    readonly property real bulletSpeed: 480   // pixels per second
    readonly property real bulletLifetime: 1  // seconds
    readonly property real shieldTime: 2      // seconds after a hit

    property string phase: "title"            // "title", "playing" or "over"
    property int score: 0
    property int lives: 3
    property int level: 0
    property int best: 0
    property real shieldLeft: 0

    property alias ship: ship
    property alias world: world
    property alias entityManager: entityManager
    property alias scene: scene

    function start() {
        entityManager.removeEntitiesByFilter(["rock", "bullet"])
        score = 0
        lives = 3
        level = 0
        phase = "playing"
        resetShip()
        nextLevel()
        ship.controller.forceActiveFocus()
    }

    function resetShip() {
        ship.x = scene.width / 2 - ship.width / 2
        ship.y = scene.height / 2 - ship.height / 2
        ship.rotation = 0
        ship.collider.linearVelocity = Qt.point(0, 0)
        shieldLeft = shieldTime
    }

    function nextLevel() {
        ++level
        for (var i = 0; i < level + 2; ++i) {
            // Along the edges, away from the ship in the middle.
            var along = Math.random()
            var x = i % 2 ? along * scene.width : (i % 4 === 0 ? 20 : scene.width - 90)
            var y = i % 2 ? (i % 4 === 1 ? 20 : scene.height - 90) : along * scene.height
            spawnRock("big", x, y)
        }
    }

    function spawnRock(size, x, y) {
        var id = entityManager.createEntityFromUrlWithProperties(rockUrl, {
            variationType: size, x: x, y: y, shape: Math.floor(Math.random() * 5)
        })
        var rock = entityManager.getEntityById(id)
        var angle = Math.random() * Math.PI * 2
        var speed = 50 + Math.random() * 40 + level * 10 + (size === "small" ? 50 : 0)
        rock.collider.linearVelocity = Qt.point(Math.cos(angle) * speed, Math.sin(angle) * speed)
        rock.collider.angularVelocity = (Math.random() - 0.5) * 120
        return rock
    }

    function shoot() {
        if (phase !== "playing")
            return
        var heading = ship.rotation * Math.PI / 180
        var dx = Math.sin(heading), dy = -Math.cos(heading)
        var centreX = ship.x + ship.width / 2, centreY = ship.y + ship.height / 2
        var id = entityManager.createEntityFromUrlWithProperties(bulletUrl, {
            x: centreX + dx * 20 - 3, y: centreY + dy * 20 - 3, age: 0
        })
        var bullet = entityManager.getEntityById(id)
        var shipVelocity = ship.collider.linearVelocity
        bullet.collider.linearVelocity = Qt.point(shipVelocity.x + dx * bulletSpeed,
                                                  shipVelocity.y + dy * bulletSpeed)
    }

    // Contacts arrive after the world's step, so entities may come and go here.
    function rockHit(rock, bullet) {
        if (!rock.visible || !bullet.visible)
            return
        entityManager.removeEntityById(bullet.entityId)
        score += rock.points[rock.variationType]
        var next = nextSize[rock.variationType]
        if (next) {
            spawnRock(next, rock.x + rock.radius / 2, rock.y + rock.radius / 2)
            spawnRock(next, rock.x + rock.radius / 2, rock.y + rock.radius / 2)
        }
        entityManager.removeEntityById(rock.entityId)
        if (entityManager.getEntityArrayByType("rock").length === 0)
            nextLevel()
    }

    function shipHit() {
        if (phase !== "playing" || shieldLeft > 0)
            return
        --lives
        if (lives > 0) {
            resetShip()
            return
        }
        phase = "over"
        // Space on the scene starts the next game.
        scene.forceActiveFocus()
        if (score > best) {
            best = score
            var data = settings.customData || {}
            data.rockBlasterBest = best
            settings.customData = data
        }
    }

    // The game's clock is the world's: bullets age and everything wraps
    // around the edges once per physics step.
    function afterStep() {
        var dt = world.timeStep
        if (shieldLeft > 0)
            shieldLeft = Math.max(0, shieldLeft - dt)
        var bullets = entityManager.getEntityArrayByType("bullet")
        for (var i = 0; i < bullets.length; ++i) {
            bullets[i].age += dt
            if (bullets[i].age > bulletLifetime)
                entityManager.removeEntityById(bullets[i].entityId)
            else
                wrap(bullets[i])
        }
        wrap(ship)
        var rocks = entityManager.getEntityArrayByType("rock")
        for (var r = 0; r < rocks.length; ++r)
            wrap(rocks[r])
    }

    function wrap(entity) {
        if (entity.x + entity.width < 0)
            entity.x = scene.width
        else if (entity.x > scene.width)
            entity.x = -entity.width
        if (entity.y + entity.height < 0)
            entity.y = scene.height
        else if (entity.y > scene.height)
            entity.y = -entity.height
    }

    width: 800
    height: 600
    title: "Rock Blaster"
    activeScene: scene

    Component.onCompleted: {
        var data = settings.customData || {}
        best = data.rockBlasterBest || 0
    }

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

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#0d1b2a" }
                GradientStop { position: 1; color: "#1b263b" }
            }
        }
        Repeater {
            // A fixed field of stars.
            model: 60
            Rectangle {
                x: (index * 137) % 800; y: (index * 89 + index * index * 7) % 600
                width: index % 7 === 0 ? 3 : 2; height: width; radius: width / 2
                color: "#778da9"
            }
        }

        PhysicsWorld {
            id: world
            debugDrawVisible: false
            running: game.phase === "playing"
            onStepped: game.afterStep()
        }

        Ship {
            id: ship
            objectName: "ship"
            visible: game.phase === "playing"
            shielded: game.shieldLeft > 0
            turnAxis: controller.xAxis !== 0 ? controller.xAxis : joystick.controllerXPosition
            thrustAxis: controller.yAxis !== 0 ? controller.yAxis : joystick.controllerYPosition
            controller.enabled: game.phase === "playing"
            onFire: game.shoot()
            collider.fixture.onBeginContact: game.shipHit()
        }

        Row {
            x: 16; y: 12
            spacing: 24
            Text { objectName: "scoreText"; color: "white"; font.pixelSize: 20; text: "Score " + game.score }
            Text { color: "#ffab91"; font.pixelSize: 20; text: "Lives " + game.lives }
            Text { color: "#90caf9"; font.pixelSize: 20; text: "Level " + game.level }
            Text { color: "#c5e1a5"; font.pixelSize: 20; text: "Best " + game.best }
        }

        JoystickControllerHUD {
            id: joystick
            visible: game.phase === "playing"
            enabled: visible
            joystickRadius: 55
            opacity: 0.7
            x: 24; y: scene.height - height - 24
        }
        SimpleButton {
            visible: game.phase === "playing"
            text: "Fire"
            color: "#c62828"
            width: 90; height: 90
            opacity: 0.8
            x: scene.width - width - 30; y: scene.height - height - 30
            onClicked: {
                game.shoot()
                ship.controller.forceActiveFocus()
            }
        }

        Column {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            spacing: 16
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"; font.pixelSize: 52; font.bold: true
                text: game.phase === "over" ? "Game Over" : "Rock Blaster"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: game.phase === "over"
                color: "#c5e1a5"; font.pixelSize: 24
                text: "Score " + game.score + "   Best " + game.best
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#b0bec5"; font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                text: "Arrows or the joystick steer, Space or Fire shoots.\nPress Space or click to "
                      + (game.phase === "over" ? "play again" : "start")
            }
        }

        MouseArea {
            anchors.fill: parent
            enabled: game.phase !== "playing"
            onClicked: game.start()
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Sky Hopper: the bird bounces off every cloud it lands on; steer it with
// the left and right arrow keys (or hold the mouse on either half) to climb
// as high as you can. Clouds let it through from below, the camera follows
// it up and never down, and falling out of the view ends the climb. The
// best height is kept. Clouds are pooled entities, landings are contacts of
// the physics world, and the game moves on with the world's steps.
GameWindow {
    id: game

    readonly property url platformUrl: Qt.resolvedUrl("entities/Platform.qml")
    readonly property real jumpSpeed: 560  // pixels per second upwards after a landing
    readonly property real steerSpeed: 260 // pixels per second sideways
    // The level is one tall column of sky with the climb starting at its
    // bottom, so the world covers every height the hopper reaches.
    readonly property real skyHeight: 100000
    readonly property real startY: skyHeight - 80 // the hopper's first height in the level

    property string phase: "title" // "title", "playing" or "over"
    property int score: 0
    property int best: 0
    property real cameraTop: skyHeight - scene.height // the level's y at the top of the view
    property real highestPlatformY: 0
    property bool landed: false    // set in the step, acted on after it
    property real steer: 0         // -1 to 1 from the mouse, with the keys on top

    property alias world: world
    property alias entityManager: entityManager
    property alias scene: scene
    property alias hopper: hopper
    property alias level: level

    function start() {
        entityManager.removeEntitiesByFilter(["platform"])
        score = 0
        cameraTop = skyHeight - scene.height
        landed = false
        hopper.x = scene.width / 2 - hopper.width / 2
        hopper.y = startY
        hopper.collider.linearVelocity = Qt.point(0, -jumpSpeed)
        spawnPlatform(scene.width / 2 - 45, startY + 60)
        while (highestPlatformY > cameraTop - 100)
            spawnNextPlatform()
        phase = "playing"
        hopper.controller.forceActiveFocus()
    }

    function finish() {
        phase = "over"
        fallSound.play()
        scene.forceActiveFocus()
        if (score > best) {
            best = score
            var data = settings.customData || {}
            data.skyHopperBest = best
            settings.customData = data
        }
    }

    function spawnPlatform(x, y) {
        entityManager.createEntityFromUrlWithProperties(platformUrl, { x: x, y: y })
        highestPlatformY = y
    }

    // Clouds lie further apart the higher the climb, but always in reach.
    function spawnNextPlatform() {
        var gap = 70 + Math.min(60, score / 25) + Math.random() * 30
        spawnPlatform(Math.random() * (scene.width - 90), highestPlatformY - gap)
    }

    function isContactOf(contact, entity) {
        return contact.fixtureA.getBody().target === entity || contact.fixtureB.getBody().target === entity
    }

    // One-way clouds: a contact counts only for a hopper coming down onto
    // the cloud's top; rising through it or touching its side it passes.
    function preSolve(contact) {
        if (!isContactOf(contact, hopper))
            return
        var other = contact.fixtureA.getBody().target === hopper ? contact.fixtureB : contact.fixtureA
        var platform = other.getBody().target
        var falling = hopper.collider.linearVelocity.y > 0
        if (!falling || hopper.y + hopper.height > platform.y + 8)
            contact.enabled = false
        else
            landed = true
    }

    function afterStep() {
        var velocity = hopper.collider.linearVelocity
        var axis = hopper.controller.xAxis !== 0 ? hopper.controller.xAxis : steer
        var vy = velocity.y
        if (landed) {
            landed = false
            vy = -jumpSpeed
            jumpSound.play()
            puff.x = hopper.x + hopper.width / 2
            puff.y = hopper.y + hopper.height
            puff.start()
        }
        hopper.collider.linearVelocity = Qt.point(axis * steerSpeed, vy)

        // Out at one side, in at the other.
        var centre = hopper.x + hopper.width / 2
        if (centre < 0)
            hopper.x += scene.width
        else if (centre > scene.width)
            hopper.x -= scene.width

        cameraTop = Math.min(cameraTop, hopper.y - 260)
        score = Math.max(score, Math.floor((startY - hopper.y) / 10))
        while (highestPlatformY > cameraTop - 100)
            spawnNextPlatform()
        var platforms = entityManager.getEntityArrayByType("platform")
        for (var i = 0; i < platforms.length; ++i) {
            if (platforms[i].y > cameraTop + scene.height + 40)
                entityManager.removeEntityById(platforms[i].entityId)
        }
        if (hopper.y > cameraTop + scene.height + 20)
            finish()
    }

    width: 480
    height: 640
    title: "Sky Hopper"
    activeScene: scene

    Component.onCompleted: {
        var data = settings.customData || {}
        best = data.skyHopperBest || 0
    }

    SoundEffectNimbo { id: jumpSound; source: "sounds/jump.wav"; volume: 0.5 }
    SoundEffectNimbo { id: fallSound; source: "sounds/drain.wav" }

    EntityManager {
        id: entityManager
        entityContainer: level
        poolingEnabled: true
    }

    Scene {
        id: scene
        objectName: "scene"
        width: 480
        height: 640
        focus: true
        clip: true

        Keys.onSpacePressed: {
            if (game.phase !== "playing")
                game.start()
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                // The sky darkens as the climb goes on.
                GradientStop { position: 0; color: Qt.darker("#4fc3f7", 1 + Math.min(2, game.score / 1500)) }
                GradientStop { position: 1; color: Qt.darker("#e1f5fe", 1 + Math.min(2, game.score / 1500)) }
            }
        }

        Item {
            id: level
            width: scene.width
            height: game.skyHeight

            PhysicsWorld {
                id: world
                gravity.y: 18
                debugDrawVisible: false
                running: game.phase === "playing"
                onPreSolve: game.preSolve(contact)
                onStepped: game.afterStep()
            }

            Hopper {
                id: hopper
                objectName: "hopper"
                x: 222; y: game.startY
                z: 1
                visible: game.phase !== "title"
                controller.enabled: game.phase === "playing"
            }

            ParticleNimbo {
                id: puff
                z: 1
                maxParticles: 60
                particleLifespan: 0.4
                particleLifespanVariance: 0.1
                duration: 0.08
                speed: 90
                speedVariance: 30
                angle: 90
                angleVariance: 70
                startParticleSize: 10
                finishParticleSize: 2
                startColor: "#ffffffff"
                finishColor: "#00ffffff"
            }
        }

        CameraNimbo {
            id: camera
            gameWindowSize: Qt.size(scene.width, scene.height)
            entityContainer: level
            mouseAreaEnabled: false
            freePosition: Qt.point(0, game.cameraTop)
        }

        MouseArea {
            anchors.fill: parent
            onPressed: {
                if (game.phase !== "playing")
                    game.start()
                else
                    game.steer = mouse.x < width / 2 ? -1 : 1
            }
            onPositionChanged: if (pressed && game.phase === "playing") game.steer = mouse.x < width / 2 ? -1 : 1
            onReleased: game.steer = 0
        }

        Row {
            x: 14; y: 10
            spacing: 24
            Text { objectName: "scoreText"; color: "white"; style: Text.Outline; styleColor: "#01579b"; font.pixelSize: 22; font.bold: true; text: "Height " + game.score }
            Text { color: "#fff59d"; style: Text.Outline; styleColor: "#01579b"; font.pixelSize: 22; font.bold: true; text: "Best " + game.best }
        }

        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            width: 420; height: 230; radius: 16
            color: "#cc01579b"
            Column {
                anchors.centerIn: parent
                spacing: 14
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "white"; font.pixelSize: 46; font.bold: true
                    text: game.phase === "over" ? "You Fell" : "Sky Hopper"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: game.phase === "over"
                    color: "#fff59d"; font.pixelSize: 22
                    text: "Height " + game.score + "   Best " + game.best
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "#e1f5fe"; font.pixelSize: 16
                    horizontalAlignment: Text.AlignHCenter
                    text: "Left and right steer (or hold either half).\nBounce from cloud to cloud and climb.\n"
                          + "Press Space or click to " + (game.phase === "over" ? "play again" : "start")
                }
            }
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Tower Stack: the crane swings a crate to and fro; press Space or touch to
// let it go, and build the tallest tower you can. A crate that lands on the
// tower scores a point, one that lands right above the one below scores
// three; three crates fallen to the ground end the game. The best height is
// kept. Crates are pooled physics entities that really stack, landings are
// contacts of their colliders, and the crane swings on the world's steps.
GameWindow {
    id: game

    readonly property url crateUrl: Qt.resolvedUrl("entities/Crate.qml")
    readonly property url dustUrl: Qt.resolvedUrl("entities/Dust.qml")
    readonly property var crateColours: ["amber", "teal", "plum", "coral"]
    readonly property int maximumMisses: 3
    readonly property real perfectDistance: 6 // pixels between a crate and the one below
    readonly property real craneReach: 250    // pixels either side of the middle
    readonly property real fieldHeight: 4000
    readonly property real baseTop: fieldHeight - 120
    // How far below the crane the tower's top stays in view.
    readonly property real towerTopInView: 400

    property string phase: "title"  // "title", "playing" or "over"
    property int score: 0
    property int towerHeight: 0     // crates landed this round
    property int misses: 0
    property int perfects: 0
    property real swing: 0          // the crane's phase, in radians
    property real hookOpenLeft: 0   // seconds the claw stays open after a drop
    property var falling: null      // the crate on its way down
    property var topCrate: null     // the crate landed last
    property real towerTop: baseTop
    property real cameraTop: fieldHeight - 600
    property string nextColour: "amber"
    readonly property real hookX: scene.width / 2 + craneReach * Math.sin(swing)
    readonly property int best: settings.customData.towerStackBest || 0

    property alias world: world
    property alias entityManager: entityManager
    property alias scene: scene
    property alias playfield: playfield

    function start() {
        entityManager.removeEntitiesByFilter(["crate", "dust"])
        score = 0
        towerHeight = 0
        misses = 0
        perfects = 0
        swing = 0
        falling = null
        topCrate = null
        towerTop = baseTop
        cameraTop = fieldHeight - 600
        nextColour = crateColours[0]
        phase = "playing"
    }

    function drop() {
        if (phase !== "playing" || falling)
            return
        var id = entityManager.createEntityFromUrlWithProperties(crateUrl, {
            colour: nextColour, landed: false, lost: false, rotation: 0,
            x: hookX - 40, y: cameraTop + crane.y + hangingCrate.y
        })
        falling = entityManager.getEntityById(id)
        hookOpenLeft = 0.3
        nextColour = crateColours[Math.floor(Math.random() * crateColours.length)]
    }

    // A crate turns about its top-left corner: its middle is where it stands.
    function middleOf(crate) {
        return crate.mapToItem(playfield, crate.width / 2, crate.height / 2).x
    }

    // Contacts arrive after the world's step, so entities may come and go here.
    function crateLanded(crate) {
        if (crate.landed || crate.lost)
            return
        crate.landed = true
        if (falling === crate)
            falling = null
        var perfect = Math.abs(middleOf(crate) - (topCrate ? middleOf(topCrate) : scene.width / 2)) <= perfectDistance
        towerHeight++
        score += perfect ? 3 : 1
        if (perfect)
            perfects++
        topCrate = crate
        towerTop = Math.min(towerTop, crate.y)
        entityManager.createEntityFromUrlWithProperties(dustUrl, {
            perfect: perfect, age: 0, x: crate.x + 40, y: crate.y + 40
        })
        if (perfect)
            perfectSound.play()
        else
            landSound.play()
    }

    function crateLost(crate) {
        if (crate.lost)
            return
        crate.lost = true
        if (falling === crate)
            falling = null
        if (topCrate === crate)
            topCrate = null
        entityManager.removeEntityById(crate.entityId)
        misses++
        if (misses < maximumMisses) {
            lostSound.play()
            return
        }
        phase = "over"
        overSound.play()
        if (score > best) {
            var data = Object.assign({}, settings.customData)
            data.towerStackBest = score
            settings.customData = data
        }
    }

    function afterStep() {
        var dt = world.timeStep
        // The crane swings faster as the tower grows.
        swing += dt * (1.3 + towerHeight * 0.06)
        hookOpenLeft = Math.max(0, hookOpenLeft - dt)
        // The view follows the tower's top upwards, easing in.
        var target = Math.max(0, Math.min(fieldHeight - 600, towerTop - towerTopInView))
        cameraTop += (target - cameraTop) * Math.min(1, dt * 3)
        var puffs = entityManager.getEntityArrayByType("dust")
        for (var i = 0; i < puffs.length; ++i) {
            puffs[i].age += dt
            if (puffs[i].age > puffs[i].lifetime)
                entityManager.removeEntityById(puffs[i].entityId)
        }
    }

    width: 800
    height: 600
    title: "Tower Stack"
    activeScene: scene

    EntityManager {
        id: entityManager
        entityContainer: playfield
        poolingEnabled: true
    }

    SoundEffectNimbo { id: landSound; source: "sounds/thud.wav" }
    SoundEffectNimbo { id: perfectSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: lostSound; source: "sounds/hit.wav" }
    SoundEffectNimbo { id: overSound; source: "sounds/gameover.wav" }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600
        focus: true

        Keys.onSpacePressed: {
            if (game.phase === "playing")
                game.drop()
            else
                game.start()
        }

        Rectangle {
            anchors.fill: scene.gameWindowAnchorItem
            color: "#1d3557"
        }

        // The tall field the tower grows in; the view shows 600 pixels of it.
        Item {
            id: playfield
            objectName: "playfield"
            width: scene.width
            height: game.fieldHeight
            y: -game.cameraTop

            Rectangle {
                // Dusk high up, daylight at the ground.
                x: -200; width: parent.width + 400; height: parent.height
                gradient: Gradient {
                    GradientStop { position: 0; color: "#1d3557" }
                    GradientStop { position: 0.7; color: "#457b9d" }
                    GradientStop { position: 1; color: "#a8dadc" }
                }
            }
            Repeater {
                // Houses on the skyline behind the building site.
                model: [Qt.rect(-60, 120, 150, 120), Qt.rect(100, 70, 90, 170), Qt.rect(560, 90, 110, 150),
                        Qt.rect(690, 140, 170, 100)]
                Rectangle {
                    x: modelData.x; y: game.fieldHeight - modelData.y - 40
                    width: modelData.width; height: modelData.y
                    color: "#5b7b8f"
                }
            }

            PhysicsWorld {
                id: world
                gravity.y: 25
                // Smaller steps keep a tall stack steady.
                updatesPerSecondForPhysics: 60
                debugDrawVisible: false
                running: game.phase === "playing"
                onStepped: game.afterStep()
            }

            EntityBase {
                id: ground
                entityType: "ground"
                x: -100; y: game.fieldHeight - 40
                width: scene.width + 200; height: 40
                Rectangle { anchors.fill: parent; color: "#6a994e" }
                BoxCollider { bodyType: Body.Static }
            }
            EntityBase {
                id: base
                objectName: "base"
                entityType: "base"
                x: scene.width / 2 - 100; y: game.baseTop
                width: 200; height: 80
                Rectangle { anchors.fill: parent; color: "#6c757d"; border.color: "#495057"; border.width: 3 }
                BoxCollider { bodyType: Body.Static; friction: 0.9 }
            }
        }

        // The crane: a rail along the top and the claw that carries the next crate.
        Rectangle { x: scene.gameWindowAnchorItem.x; y: 52; width: scene.gameWindowAnchorItem.width; height: 8; color: "#343a40" }
        Item {
            id: crane
            x: game.hookX - 32
            y: 56
            visible: game.phase === "playing"
            TexturePackerAnimatedSpriteNimbo {
                width: 64; height: 40
                source: Qt.resolvedUrl("atlas/towerstack.json")
                frameNames: [game.hookOpenLeft > 0 || game.falling ? "hook_open" : "hook_shut"]
                running: false
            }
            TexturePackerAnimatedSpriteNimbo {
                id: hangingCrate
                objectName: "hangingCrate"
                x: -8; y: 38
                width: 80; height: 40
                visible: !game.falling && game.hookOpenLeft === 0
                source: Qt.resolvedUrl("atlas/towerstack.json")
                frameNames: ["crate_" + game.nextColour]
                running: false
            }
        }

        Row {
            x: 16; y: 12
            spacing: 24
            Text { objectName: "scoreText"; color: "white"; font.pixelSize: 22; font.bold: true; text: "Score " + game.score }
            Text { color: "#a8dadc"; font.pixelSize: 22; text: "Height " + game.towerHeight }
            Text { color: "#ffb4a2"; font.pixelSize: 22; text: "Dropped " + game.misses + "/" + game.maximumMisses }
            Text { color: "#ffe66d"; font.pixelSize: 22; text: "Best " + game.best }
        }

        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            width: titleColumn.width + 48; height: titleColumn.height + 40
            radius: 16
            color: "#d01d3557"
        }
        Column {
            id: titleColumn
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            spacing: 16
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"; font.pixelSize: 52; font.bold: true
                text: game.phase === "over" ? "Game Over" : "Tower Stack"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: game.phase === "over"
                color: "#ffe66d"; font.pixelSize: 24
                text: "Score " + game.score + "   Height " + game.towerHeight + "   Best " + game.best
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#a8dadc"; font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                text: "Space or a touch lets the crate go. Right on top of the one below scores three.\n"
                      + "Three crates on the ground end the game. Touch or press Space to "
                      + (game.phase === "over" ? "play again" : "start")
            }
        }

        MouseArea {
            anchors.fill: parent
            onPressed: {
                if (game.phase === "playing")
                    game.drop()
                else
                    game.start()
            }
        }

        SimpleButton {
            objectName: "soundButton"
            x: scene.width - width - 12; y: 8
            width: 110; height: 36
            color: "#457b9d"
            text: game.settings.soundEnabled ? "Sound on" : "Sound off"
            onClicked: game.settings.soundEnabled = !game.settings.soundEnabled
        }
    }
}

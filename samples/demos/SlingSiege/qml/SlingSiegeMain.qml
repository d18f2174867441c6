import QtQuick 2.15
import Nimbo 2.0
import "entities/materials.js" as Materials

// Sling Siege: pull back the stone in the sling, aim along the dotted arc
// and let go to knock out the critters hiding in structures of wood, stone
// and glass. Blocks break when they are hit hard, joints snap when they are
// pulled too hard, and every level is a physics scene file of the kit's
// own, imported by a RubeParser. Cleared levels unlock the next; the stars
// and the best score of each level stay in the settings.
GameWindow {
    id: game

    // "title", "levels", "panning" (the camera on its way back to the
    // sling), "aiming", "flying", "won" or "lost"
    property string phase: "title"
    readonly property bool inPlay: phase === "panning" || phase === "aiming" || phase === "flying"
    property var levelList: [
        { "name": "The Fence", "file": Qt.resolvedUrl("../levels/level1.json"), "shots": 3 },
        { "name": "Glasshouse", "file": Qt.resolvedUrl("../levels/level2.json"), "shots": 3 },
        { "name": "Stone Keep", "file": Qt.resolvedUrl("../levels/level3.json"), "shots": 4 },
        { "name": "Two Towers", "file": Qt.resolvedUrl("../levels/level4.json"), "shots": 4 },
        { "name": "Hanging Gardens", "file": Qt.resolvedUrl("../levels/level5.json"), "shots": 4 },
        { "name": "Fortress", "file": Qt.resolvedUrl("../levels/level6.json"), "shots": 5 }
    ]
    property int levelIndex: 0
    readonly property var level: levelList[levelIndex]
    // Kept in settings: the levels open to play, and per level its best
    // score and stars.
    property var progress: ({ "unlocked": 1, "best": [], "stars": [] })

    property int score: 0
    property int shotsLeft: 0
    property int lastStars: 0
    property int crittersLeft: 0
    property int blocksBroken: 0
    property int jointsBroken: 0
    property int settleSteps: 0
    // Each imported joint with the pull it stands.
    property var bonds: []
    property var shot: null

    // Where the stone rests in the sling, in the level's coordinates (the
    // scene files' origin, y up the screen negative), and how far it pulls.
    readonly property point slingRest: Qt.point(128, -114)
    readonly property real maxPull: 100 // pixels
    // The stone's speed in pixels per second for each pixel of pull.
    readonly property real launchPower: 8
    property point pocket: slingRest
    property bool pulling: false
    readonly property point launchVelocity: Qt.point((slingRest.x - pocket.x) * launchPower,
                                                     (slingRest.y - pocket.y) * launchPower)
    // The aim of the keys: degrees above the horizon and pixels of pull.
    // Space throws with it; it starts at a throw that reaches the first
    // structure.
    readonly property real firstAimAngle: 34 // degrees
    readonly property real firstAimPull: 54 // pixels
    property real aimAngle: firstAimAngle
    property real aimPull: firstAimPull
    // The camera shows the sling and the structure at once, a little from
    // afar; the rig it follows rests where the view's bottom left is the
    // field's.
    readonly property real viewZoom: 0.8
    readonly property point cameraHome: Qt.point(400 / viewZoom, field.height - 240 / viewZoom)

    readonly property var entityUrls: ({
        "shot": Qt.resolvedUrl("entities/Shot.qml"),
        "burst": Qt.resolvedUrl("entities/Burst.qml")
    })

    function bestOf(index) { return progress.best[index] || 0 }
    function starsOf(index) { return progress.stars[index] || 0 }
    function unlocked(index) { return index < progress.unlocked }

    function loadProgress() {
        var saved = (settings.customData || {}).slingSiege
        progress = saved ? { "unlocked": saved.unlocked || 1, "best": saved.best || [], "stars": saved.stars || [] }
                         : { "unlocked": 1, "best": [], "stars": [] }
    }
    function saveProgress() {
        var data = settings.customData || {}
        data.slingSiege = progress
        settings.customData = data
    }

    function clearField() {
        removeShot()
        var bursts = entityManager.getEntityArrayByType("burst")
        for (var i = 0; i < bursts.length; ++i)
            entityManager.removeEntityById(bursts[i].entityId)
        parser.clearLevel()
        bonds = []
        pulling = false
        pocket = slingRest
    }

    function startLevel(index) {
        clearField()
        levelIndex = index
        score = 0
        shotsLeft = level.shots
        crittersLeft = 0
        blocksBroken = 0
        jointsBroken = 0
        settleSteps = 0
        aimAngle = firstAimAngle
        aimPull = firstAimPull
        // The camera starts at the structure and pans back to the sling.
        cameraRig.x = field.width - 300
        cameraRig.y = cameraHome.y
        phase = "panning"
        parser.setupLevelFromJSON(level.file, world, sceneOrigin)
        scene.forceActiveFocus()
    }
    function showLevels() {
        clearField()
        phase = "levels"
    }
    // Space and a click on the title play the last level open.
    function quickPlay() {
        startLevel(Math.min(progress.unlocked, levelList.length) - 1)
    }

    function levelSetUp() {
        var bodies = parser.importedBodies, critters = 0
        for (var i = 0; i < bodies.length; ++i) {
            if (bodies[i].entityType === "critter")
                ++critters
        }
        crittersLeft = critters
        var joints = parser.importedJoints, list = []
        for (var j = 0; j < joints.length; ++j) {
            var a = joints[j].bodyA.target, b = joints[j].bodyB.target
            list.push({ "joint": joints[j], "limit": Materials.jointLimit(a.material, b.material) })
        }
        bonds = list
    }

    function removeShot() {
        if (shot) {
            entityManager.removeEntityById(shot.entityId)
            shot = null
        }
    }

    // Pulls the pocket towards a point of the level, no further than the
    // band reaches.
    function pullTo(x, y) {
        var dx = x - slingRest.x, dy = y - slingRest.y
        var length = Math.sqrt(dx * dx + dy * dy)
        if (length > maxPull) {
            dx *= maxPull / length
            dy *= maxPull / length
        }
        pocket = Qt.point(slingRest.x + dx, slingRest.y + dy)
    }
    function launch() {
        pulling = false
        var pull = Math.sqrt(Math.pow(pocket.x - slingRest.x, 2) + Math.pow(pocket.y - slingRest.y, 2))
        if (phase !== "aiming" || shotsLeft === 0 || pull < 15) {
            pocket = slingRest
            return
        }
        var velocity = launchVelocity
        shot = entityManager.getEntityById(entityManager.createEntityFromUrlWithProperties(entityUrls.shot,
            { "x": pocket.x - 10, "y": pocket.y - 10 }))
        // The band gives the stone its speed at once: an impulse of its
        // mass times that speed through its centre.
        var mass = shot.collider.body.getMass()
        shot.collider.applyLinearImpulse(Qt.point(velocity.x * mass, velocity.y * mass), pocket)
        pocket = slingRest
        shotsLeft -= 1
        phase = "flying"
        launchSound.play()
    }
    // The arrow keys turn the aim and pull the band; the arc shows it.
    function aimByKeys(turn, pull) {
        if (phase === "panning")
            phase = "aiming"
        if (phase !== "aiming")
            return
        aimAngle = Math.max(-20, Math.min(80, aimAngle + turn))
        aimPull = Math.max(20, Math.min(maxPull, aimPull + pull))
        var radians = aimAngle * Math.PI / 180
        pullTo(slingRest.x - Math.cos(radians) * aimPull, slingRest.y + Math.sin(radians) * aimPull)
        pulling = true
    }
    function launchByKeys() {
        aimByKeys(0, 0)
        launch()
    }

    // The path the stone would fly: the point `index` times 0.09 seconds
    // into the throw.
    function previewPoint(index) {
        var t = index * 0.09
        var g = world.gravity.y * world.pixelsPerMeter
        return Qt.point(pocket.x + launchVelocity.x * t, pocket.y + launchVelocity.y * t + g * t * t / 2)
    }

    // After every physics step: damage, snapped joints, the stone's flight,
    // the camera and the end of the level, all on the engine's clock.
    function afterStep() {
        var dt = world.timeStep
        var gravity = Qt.point(world.gravity.x * world.pixelsPerMeter, world.gravity.y * world.pixelsPerMeter)
        checkBonds(1 / dt)
        var bodies = parser.importedBodies
        for (var i = 0; i < bodies.length; ++i) {
            var body = bodies[i]
            if (!body || body.broken || (body.entityType !== "block" && body.entityType !== "critter"))
                continue
            var fell = body.y > 200 || body.x < -100 || body.x > field.width + 100
            if (body.takeStep(gravity, dt) || fell)
                breakBody(body)
        }
        ageBursts(dt)
        followShot()
        moveCamera()
        if (crittersLeft === 0 && inPlay && ++settleSteps > 60)
            levelWon()
    }
    function breakBody(body) {
        body.breakApart()
        dropBonds(body.body)
        wakeAll()
        var critter = body.entityType === "critter"
        burst(body.x, body.y, critter ? "#8bc34a" : Materials.of(body.material).colour)
        if (critter) {
            --crittersLeft
            score += 1000
            popSound.play()
        } else {
            ++blocksBroken
            score += Materials.of(body.material).points
            crackSound.play()
        }
    }
    // A joint pulled or twisted harder than it stands snaps: after the step,
    // when the world may change, it lets go of its body B, which ends its
    // Box2D joint; the object stays with the parser until the level is
    // cleared. A locked joint holds by its torque too, counted at a lever of
    // half a metre.
    function checkBonds(inverseStep) {
        var kept = []
        for (var i = 0; i < bonds.length; ++i) {
            var bond = bonds[i]
            var f = bond.joint.getReactionForce(inverseStep)
            var load = Math.sqrt(f.x * f.x + f.y * f.y)
                     + Math.abs(bond.joint.getReactionTorque(inverseStep)) / (world.pixelsPerMeter / 2)
            if (load > bond.limit) {
                bond.joint.bodyB = null
                ++jointsBroken
                score += 25
                snapSound.play()
                wakeAll()
            } else {
                kept.push(bond)
            }
        }
        if (kept.length !== bonds.length)
            bonds = kept
    }
    // What rested on a broken block or joint must fall: sleeping bodies
    // would hang in the air.
    function wakeAll() {
        var bodies = parser.importedBodies
        for (var i = 0; i < bodies.length; ++i) {
            if (bodies[i] && !bodies[i].broken && bodies[i].bodyType === Body.Dynamic)
                bodies[i].body.awake = true
        }
    }
    // The joints of a broken block go with it, unscored.
    function dropBonds(body) {
        var kept = []
        for (var i = 0; i < bonds.length; ++i) {
            var joint = bonds[i].joint
            if (joint.bodyA === body || joint.bodyB === body)
                joint.bodyB = null
            else
                kept.push(bonds[i])
        }
        bonds = kept
    }
    function burst(x, y, colour) {
        entityManager.createEntityFromUrlWithProperties(entityUrls.burst, { "x": x, "y": y, "colour": colour })
    }
    function ageBursts(dt) {
        var bursts = entityManager.getEntityArrayByType("burst")
        for (var i = 0; i < bursts.length; ++i) {
            bursts[i].age += dt
            if (bursts[i].age > 1.2)
                entityManager.removeEntityById(bursts[i].entityId)
        }
    }
    function followShot() {
        if (phase !== "flying" || !shot)
            return
        if (shot.struck) {
            shot.struck = false
            hitSound.play()
        }
        var v = shot.collider.linearVelocity
        shot.restingSteps = Math.abs(v.x) + Math.abs(v.y) < 25 ? shot.restingSteps + 1 : 0
        ++shot.flightSteps
        var gone = shot.x > field.width + 50 || shot.x < -50 || shot.y > 100
        if (shot.restingSteps > 30 || shot.flightSteps > 360 || gone)
            endFlight()
    }
    function endFlight() {
        burst(shot.x + 10, shot.y + 10, "#cfd8dc")
        removeShot()
        if (crittersLeft === 0)
            return
        if (shotsLeft > 0) {
            phase = "panning"
        } else {
            phase = "lost"
            lostSound.play()
        }
    }
    function moveCamera() {
        if (phase === "flying" && shot) {
            cameraRig.x = shot.x + 10
            cameraRig.y = shot.y + 10 + sceneOrigin.y
            return
        }
        // Back to the sling, easing in.
        cameraRig.x += (cameraHome.x - cameraRig.x) * 0.06
        cameraRig.y += (cameraHome.y - cameraRig.y) * 0.06
        if (phase === "panning" && Math.abs(cameraRig.x - cameraHome.x) < 3 && Math.abs(cameraRig.y - cameraHome.y) < 3)
            phase = "aiming"
    }

    function levelWon() {
        removeShot()
        score += 1000 * shotsLeft
        lastStars = 1 + Math.min(2, shotsLeft)
        var best = progress.best.slice(), stars = progress.stars.slice()
        best[levelIndex] = Math.max(bestOf(levelIndex), score)
        stars[levelIndex] = Math.max(starsOf(levelIndex), lastStars)
        progress = { "unlocked": Math.min(levelList.length, Math.max(progress.unlocked, levelIndex + 2)),
                     "best": best, "stars": stars }
        saveProgress()
        phase = "won"
        wonSound.play()
    }
    function starText(count) {
        return "\u2605\u2605\u2605".slice(0, count) + "\u2606\u2606\u2606".slice(0, 3 - count)
    }

    width: 800
    height: 480
    title: "Sling Siege"
    activeScene: scene

    Component.onCompleted: {
        loadProgress()
        // Made before play, so that the first breaks do not wait for them.
        entityManager.createPooledEntitiesFromUrl(entityUrls.burst, 8)
        entityManager.createPooledEntitiesFromUrl(entityUrls.shot, 1)
        // The first level stands behind the title.
        parser.setupLevelFromJSON(levelList[0].file, world, sceneOrigin)
    }

    EntityManager {
        id: entityManager
        objectName: "entityManager"
        entityContainer: sceneOrigin
        poolingEnabled: true
    }

    SoundEffectNimbo { id: launchSound; source: "sounds/twang.wav" }
    SoundEffectNimbo { id: hitSound; source: "sounds/thud.wav"; volume: 0.6 }
    SoundEffectNimbo { id: crackSound; source: "sounds/crack.wav"; volume: 0.7 }
    SoundEffectNimbo { id: snapSound; source: "sounds/snap.wav"; volume: 0.6 }
    SoundEffectNimbo { id: popSound; source: "sounds/pop.wav" }
    SoundEffectNimbo { id: wonSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: lostSound; source: "sounds/gameover.wav" }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 480
        focus: true

        Keys.onSpacePressed: {
            if (game.phase === "title" || game.phase === "levels")
                game.quickPlay()
            else if (game.phase === "panning" || game.phase === "aiming")
                game.launchByKeys()
            else if (game.phase === "won")
                game.startLevel(Math.min(game.levelIndex + 1, game.levelList.length - 1))
            else if (game.phase === "lost")
                game.startLevel(game.levelIndex)
        }

        Keys.onUpPressed: game.aimByKeys(2, 0)
        Keys.onDownPressed: game.aimByKeys(-2, 0)
        Keys.onRightPressed: game.aimByKeys(0, 4)
        Keys.onLeftPressed: game.aimByKeys(0, -4)

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#4fc3f7" }
                GradientStop { position: 1; color: "#e1f5fe" }
            }
        }
        // Clouds far away move at half the camera's pace.
        Item {
            x: field.x * 0.5
            Repeater {
                model: [[60, 40], [380, 90], [700, 30], [1000, 110], [1300, 50]]
                TexturePackerAnimatedSpriteNimbo {
                    x: modelData[0]; y: modelData[1]
                    width: 120; height: 50
                    source: Qt.resolvedUrl("atlas/sling-siege.json")
                    frameNames: ["cloud"]
                    running: false
                }
            }
        }

        PhysicsWorld {
            id: world
            objectName: "world"
            running: game.inPlay && !parser.loading
            onStepped: game.afterStep()
        }

        // The level: 1600 x 750, the scene files' origin at its bottom left.
        Item {
            id: field
            objectName: "field"
            width: 1600
            height: 750

            Item {
                id: cameraRig
                x: game.cameraHome.x; y: game.cameraHome.y
                width: 1; height: 1
            }

            Item {
                id: sceneOrigin
                objectName: "sceneOrigin"
                y: field.height

                // The sling: its back band behind the stone, its front band
                // and fork in front.
                Band { from: Qt.point(game.slingRest.x + 10, game.slingRest.y - 2); to: game.pocket; z: 5 }
                TexturePackerAnimatedSpriteNimbo {
                    x: game.slingRest.x - 16; y: -122
                    width: 32; height: 90
                    z: 6
                    source: Qt.resolvedUrl("atlas/sling-siege.json")
                    frameNames: ["sling"]
                    running: false
                }
                TexturePackerAnimatedSpriteNimbo {
                    objectName: "loadedStone"
                    x: game.pocket.x - 10; y: game.pocket.y - 10
                    width: 20; height: 20
                    z: 7
                    visible: game.phase === "aiming" || game.phase === "panning"
                    source: Qt.resolvedUrl("atlas/sling-siege.json")
                    frameNames: ["shot"]
                    running: false
                }
                Band { from: Qt.point(game.slingRest.x - 10, game.slingRest.y - 2); to: game.pocket; z: 8 }

                // The dotted arc of the throw while the band is pulled.
                Repeater {
                    model: 16
                    Rectangle {
                        readonly property point at: game.previewPoint(index + 1)
                        x: at.x - width / 2; y: at.y - height / 2
                        z: 9
                        width: 6 - index * 0.25; height: width
                        radius: width / 2
                        color: "white"
                        opacity: 0.85 - index * 0.04
                        visible: game.pulling
                    }
                }
            }
        }

        CameraNimbo {
            id: camera
            gameWindowSize: Qt.size(800, 480)
            entityContainer: field
            focusedObject: cameraRig
            mouseAreaEnabled: false
            zoom: game.viewZoom
            limitLeft: 0
            limitRight: field.width
            limitTop: 0
            limitBottom: field.height
        }

        RubeParser {
            id: parser
            objectName: "parser"
            entitiesFolder: Qt.resolvedUrl("entities/")
            onLevelSetUp: game.levelSetUp()
        }

        // Pulling the band: a press on the stone, a drag and a release.
        MouseArea {
            id: aim
            objectName: "aim"
            anchors.fill: parent
            function levelPoint(mouse) { return sceneOrigin.mapFromItem(aim, mouse.x, mouse.y) }
            onPressed: {
                if (game.phase === "title") {
                    game.quickPlay()
                    return
                }
                var p = levelPoint(mouse)
                var dx = p.x - game.slingRest.x, dy = p.y - game.slingRest.y
                game.pulling = game.phase === "aiming" && dx * dx + dy * dy < 40 * 40
            }
            onPositionChanged: {
                if (game.pulling) {
                    var p = levelPoint(mouse)
                    game.pullTo(p.x, p.y)
                }
            }
            onReleased: {
                if (game.pulling)
                    game.launch()
            }
        }

        Hud { }
        Screens { }
    }
}

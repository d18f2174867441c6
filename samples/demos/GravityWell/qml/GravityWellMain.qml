import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Gravity Well: launch a probe through a system of planets into the portal.
// Each planet pulls the probe towards it, harder the nearer it flies, so the
// way in bends round them; pick up the stars on the way for points, and keep
// clear of the planets themselves. Six systems open one after the other, and
// the editor makes new ones: add, move, resize and remove planets and stars,
// try the system and save it among your own.
//
// Planets, stars, the portal and the probe are entities with colliders in a
// world without gravity of its own: each world step the game sums the pulls
// of all planets and applies them to the probe as a force. Crashes, pickups
// and arrival are contacts of the world.
GameWindow {
    id: game

    readonly property url systemsFile: Qt.resolvedUrl("systems.json")
    readonly property var entityUrls: ({
        "well": Qt.resolvedUrl("entities/Well.qml"),
        "star": Qt.resolvedUrl("entities/Star.qml"),
        "portal": Qt.resolvedUrl("entities/Portal.qml"),
        "probe": Qt.resolvedUrl("entities/Probe.qml")
    })
    readonly property var planetColors: ["#ff7043", "#7e57c2", "#26a69a", "#42a5f5", "#ec407a"]
    readonly property real massPerSquarePixel: 1250 // a new planet's pull for its size
    readonly property real minPower: 80
    readonly property real maxPower: 400
    readonly property real flightSeconds: 20
    readonly property int maxOwnSystems: 12

    property string phase: "title"         // "title", "aiming", "flying", "cleared", "failed" or "editing"
    property string failure: ""            // why the last flight ended
    property var builtInSystems: []
    property var ownSystems: []
    property var currentSystem: null             // the system being played or edited
    property int systemIndex: -1           // built-in index, or -1 for an own system
    property int unlocked: 0               // built-in systems open
    property var bestScores: ({})          // system name to best score
    property int attempts: 0
    property int starsTaken: 0
    property int lastScore: 0
    property real aimAngle: 0              // degrees, clockwise from the right
    property real aimPower: 200            // pixels per second
    property real flightTime: 0
    property var trail: []
    property string editorTool: "planet"   // what a click on empty space adds

    property alias world: world
    property alias scene: scene
    property alias entityManager: entityManager
    property var probe: null

    function loadSystems() {
        var text = fileUtils.readFile(systemsFile)
        try {
            builtInSystems = JSON.parse(text)
        } catch (error) {
            console.warn("Gravity Well: cannot read the systems file " + systemsFile + ": " + error)
            builtInSystems = []
        }
    }

    function copy(value) { return JSON.parse(JSON.stringify(value)) }

    // Builds the system's entities; the probe waits at the start.
    function build(data) {
        entityManager.removeEntitiesByFilter(["well", "star", "portal", "probe"])
        for (var w = 0; w < data.wells.length; ++w) {
            var well = data.wells[w]
            entityManager.createEntityFromUrlWithProperties(entityUrls.well, {
                x: well[0] - well[2], y: well[1] - well[2], radius: well[2], mass: well[3],
                color: planetColors[w % planetColors.length], dataIndex: w
            })
        }
        for (var s = 0; s < data.stars.length; ++s) {
            entityManager.createEntityFromUrlWithProperties(entityUrls.star, {
                x: data.stars[s][0] - 12, y: data.stars[s][1] - 12, dataIndex: s
            })
        }
        entityManager.createEntityFromUrlWithProperties(entityUrls.portal, {
            x: data.target[0] - 22, y: data.target[1] - 22
        })
        probe = entityManager.getEntityById(entityManager.createEntityFromUrlWithProperties(entityUrls.probe, {
            x: data.start[0] - 8, y: data.start[1] - 8
        }))
        probe.collider.linearVelocity = Qt.point(0, 0)
        trail = []
        starsTaken = 0
        flightTime = 0
    }

    function play(data, index) {
        currentSystem = copy(data)
        systemIndex = index
        attempts = 0
        build(currentSystem)
        phase = "aiming"
        scene.forceActiveFocus()
    }

    function playNewest() {
        var newest = Math.min(unlocked, builtInSystems.length) - 1
        play(builtInSystems[newest], newest)
    }

    function retry() {
        build(currentSystem)
        phase = "aiming"
        scene.forceActiveFocus()
    }

    function launch() {
        if (phase !== "aiming")
            return
        ++attempts
        var radians = aimAngle * Math.PI / 180
        probe.collider.linearVelocity = Qt.point(Math.cos(radians) * aimPower, Math.sin(radians) * aimPower)
        phase = "flying"
        launchSound.play()
    }

    function aimAt(point) {
        // Pulled back like a slingshot: the probe flies away from the pointer.
        var dx = probe.x + 8 - point.x, dy = probe.y + 8 - point.y
        aimAngle = Math.atan2(dy, dx) * 180 / Math.PI
        aimPower = Math.max(minPower, Math.min(maxPower, Math.sqrt(dx * dx + dy * dy) * 2))
    }

    // Contacts arrive after the world's step, so entities may go here.
    function probeTouched(entity) {
        if (phase !== "flying")
            return
        if (entity.entityType === "star") {
            ++starsTaken
            pickupSound.play()
            entityManager.removeEntityById(entity.entityId)
        } else if (entity.entityType === "well") {
            fail("The probe crashed into a planet")
        } else if (entity.entityType === "portal") {
            clear()
        }
    }

    function fail(reason) {
        failure = reason
        phase = "failed"
        probe.collider.linearVelocity = Qt.point(0, 0)
        crashSound.play()
    }

    function clear() {
        phase = "cleared"
        probe.collider.linearVelocity = Qt.point(0, 0)
        lastScore = starsTaken * 100 + Math.max(0, 300 - (attempts - 1) * 50)
        var best = copy(bestScores)
        if (!best[currentSystem.name] || best[currentSystem.name] < lastScore)
            best[currentSystem.name] = lastScore
        bestScores = best
        if (systemIndex >= 0)
            unlocked = Math.min(builtInSystems.length, Math.max(unlocked, systemIndex + 2))
        clearSound.play()
        save()
    }

    function save() {
        var data = settings.customData || {}
        data.gravityWell = { "unlocked": unlocked, "bestScores": bestScores, "ownSystems": ownSystems }
        settings.customData = data
    }

    // Every pull of every planet, as one force on the probe for the next step.
    function applyGravity() {
        var centre = Qt.point(probe.x + 8, probe.y + 8)
        var wells = entityManager.getEntityArrayByType("well")
        var mass = probe.collider.body.getMass()
        var fx = 0, fy = 0
        for (var i = 0; i < wells.length; ++i) {
            var dx = wells[i].x + wells[i].radius - centre.x
            var dy = wells[i].y + wells[i].radius - centre.y
            var distanceSquared = Math.max(dx * dx + dy * dy, wells[i].radius * wells[i].radius)
            var pull = wells[i].mass / distanceSquared
            var distance = Math.sqrt(distanceSquared)
            fx += pull * dx / distance
            fy += pull * dy / distance
        }
        probe.collider.body.applyForceToCenter(Qt.point(fx * mass, fy * mass))
    }

    function afterStep() {
        if (phase !== "flying")
            return
        flightTime += world.timeStep
        if (probe.x < -200 || probe.x > scene.width + 200 || probe.y < -200 || probe.y > scene.height + 200) {
            fail("The probe was lost in space")
            return
        }
        if (flightTime > flightSeconds) {
            fail("The probe ran out of power")
            return
        }
        applyGravity()
        if (Math.round(flightTime / world.timeStep) % 3 === 0)
            trail = trail.concat([Qt.point(probe.x + 8, probe.y + 8)]).slice(-60)
    }

    // The editor changes the system's data and rebuilds it, so what you try
    // is exactly what is saved.
    function edit(data) {
        currentSystem = copy(data || { "name": "", "start": [80, 300], "target": [720, 300], "wells": [], "stars": [] })
        systemIndex = -1
        build(currentSystem)
        phase = "editing"
        scene.forceActiveFocus()
    }

    function entityAt(point) {
        var all = entityManager.getEntityArrayByType("well").concat(entityManager.getEntityArrayByType("star"),
                  entityManager.getEntityArrayByType("portal"), entityManager.getEntityArrayByType("probe"))
        for (var i = 0; i < all.length; ++i) {
            var e = all[i]
            var r = e.width / 2
            var dx = e.x + r - point.x, dy = e.y + r - point.y
            if (dx * dx + dy * dy <= r * r)
                return e
        }
        return null
    }

    function addAt(point) {
        if (editorTool === "planet")
            currentSystem.wells.push([Math.round(point.x), Math.round(point.y), 40, 40 * 40 * massPerSquarePixel])
        else
            currentSystem.stars.push([Math.round(point.x), Math.round(point.y)])
        build(currentSystem)
    }

    function moveTo(entity, point) {
        var p = [Math.round(point.x), Math.round(point.y)]
        if (entity.entityType === "well") {
            currentSystem.wells[entity.dataIndex][0] = p[0]
            currentSystem.wells[entity.dataIndex][1] = p[1]
        } else if (entity.entityType === "star") {
            currentSystem.stars[entity.dataIndex] = p
        } else if (entity.entityType === "portal") {
            currentSystem.target = p
        } else {
            currentSystem.start = p
        }
        build(currentSystem)
    }

    function resize(entity, steps) {
        if (entity.entityType !== "well")
            return
        var well = currentSystem.wells[entity.dataIndex]
        well[2] = Math.max(15, Math.min(100, well[2] + steps * 5))
        well[3] = well[2] * well[2] * massPerSquarePixel
        build(currentSystem)
    }

    function remove(entity) {
        if (entity.entityType === "well")
            currentSystem.wells.splice(entity.dataIndex, 1)
        else if (entity.entityType === "star")
            currentSystem.stars.splice(entity.dataIndex, 1)
        else
            return
        build(currentSystem)
    }

    // Saves the edited system among your own, replacing the one it came from.
    function saveOwnSystem() {
        var own = ownSystems.slice()
        var at = -1
        for (var i = 0; i < own.length; ++i) {
            if (own[i].name === currentSystem.name)
                at = i
        }
        if (at < 0) {
            if (own.length >= maxOwnSystems)
                own.shift()
            var number = 1
            for (var n = 0; n < own.length; ++n)
                number = Math.max(number, parseInt(own[n].name.replace("My system ", "")) + 1 || number)
            currentSystem.name = "My system " + number
            own.push(copy(currentSystem))
        } else {
            own[at] = copy(currentSystem)
        }
        ownSystems = own
        save()
    }

    width: 800
    height: 600
    title: "Gravity Well"
    activeScene: scene

    Component.onCompleted: {
        loadSystems()
        var data = (settings.customData || {}).gravityWell || {}
        unlocked = Math.max(1, data.unlocked || 1)
        bestScores = data.bestScores || {}
        ownSystems = data.ownSystems || []
    }

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: true
    }

    SoundEffectNimbo { id: launchSound; source: "sounds/jump.wav" }
    SoundEffectNimbo { id: pickupSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: crashSound; source: "sounds/explosion.wav" }
    SoundEffectNimbo { id: clearSound; source: "sounds/drain.wav" }

    Connections {
        target: game.probe
        function onTouched(entity) { game.probeTouched(entity) }
    }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600
        focus: true

        Keys.onPressed: {
            if (game.phase === "aiming") {
                if (event.key === Qt.Key_Left) game.aimAngle -= 2
                else if (event.key === Qt.Key_Right) game.aimAngle += 2
                else if (event.key === Qt.Key_Up) game.aimPower = Math.min(game.maxPower, game.aimPower + 10)
                else if (event.key === Qt.Key_Down) game.aimPower = Math.max(game.minPower, game.aimPower - 10)
                else if (event.key === Qt.Key_Space) game.launch()
                else return
            } else if (game.phase === "failed" && event.key === Qt.Key_Space) {
                game.retry()
            } else if (game.phase === "cleared" && event.key === Qt.Key_Space) {
                if (game.systemIndex >= 0 && game.systemIndex + 1 < game.builtInSystems.length)
                    game.play(game.builtInSystems[game.systemIndex + 1], game.systemIndex + 1)
                else
                    game.phase = "title"
            } else if (game.phase === "title" && event.key === Qt.Key_Space) {
                game.playNewest()
            } else {
                return
            }
            event.accepted = true
        }

        Rectangle {
            anchors.fill: parent
            color: "#0b0e1a"
        }
        Repeater {
            model: 90
            Rectangle {
                x: (index * 173) % 800; y: (index * 97 + index * index * 5) % 600
                width: index % 9 === 0 ? 2 : 1; height: width
                color: "#90a4ae"
                opacity: 0.4 + (index % 5) / 10
            }
        }

        Repeater {
            model: game.trail
            Rectangle {
                x: modelData.x - 2; y: modelData.y - 2; width: 4; height: 4; radius: 2
                color: "#00e5ff"
                opacity: 0.15 + 0.6 * index / Math.max(1, game.trail.length)
            }
        }

        PhysicsWorld {
            id: world
            debugDrawVisible: false
            updatesPerSecondForPhysics: 60
            running: game.phase === "flying"
            onStepped: game.afterStep()
        }

        // The aim: a line from the probe, as long as the shot is strong.
        Rectangle {
            visible: game.phase === "aiming" && game.probe !== null
            x: game.probe ? game.probe.x + 8 : 0
            y: game.probe ? game.probe.y + 7 : 0
            width: game.aimPower / 3
            height: 2
            color: "#80deea"
            transformOrigin: Item.Left
            rotation: game.aimAngle
            Rectangle { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: "#80deea" }
        }

        MouseArea {
            id: pointer
            anchors.fill: parent
            enabled: game.phase === "aiming" || game.phase === "editing"
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            property var dragged: null
            property bool moved: false
            onPressed: {
                if (game.phase === "aiming") {
                    game.aimAt(Qt.point(mouse.x, mouse.y))
                    return
                }
                dragged = game.entityAt(Qt.point(mouse.x, mouse.y))
                moved = false
                if (mouse.button === Qt.RightButton && dragged) {
                    game.remove(dragged)
                    dragged = null
                }
            }
            onPositionChanged: {
                if (game.phase === "aiming" && pressed)
                    game.aimAt(Qt.point(mouse.x, mouse.y))
                else if (dragged) {
                    dragged.x = mouse.x - dragged.width / 2
                    dragged.y = mouse.y - dragged.height / 2
                    moved = true
                }
            }
            onReleased: {
                if (game.phase === "aiming") {
                    game.launch()
                } else if (dragged && moved) {
                    game.moveTo(dragged, Qt.point(mouse.x, mouse.y))
                } else if (!dragged && mouse.button === Qt.LeftButton) {
                    game.addAt(Qt.point(mouse.x, mouse.y))
                }
                dragged = null
            }
            onWheel: {
                var entity = game.entityAt(Qt.point(wheel.x, wheel.y))
                if (game.phase === "editing" && entity)
                    game.resize(entity, wheel.angleDelta.y > 0 ? 1 : -1)
            }
        }

        Row {
            x: 12; y: 8
            spacing: 20
            visible: game.phase !== "title"
            Text { color: "white"; font.pixelSize: 18; font.bold: true; text: game.currentSystem ? (game.currentSystem.name || "New system") : "" }
            Text { color: "#ffd54f"; font.pixelSize: 18; text: "\u2605 " + game.starsTaken; visible: game.phase !== "editing" }
            Text { color: "#b0bec5"; font.pixelSize: 18; text: "Launch " + Math.max(1, game.attempts); visible: game.phase !== "editing" }
            Text {
                color: "#80deea"; font.pixelSize: 18
                visible: game.phase === "aiming"
                text: "Aim " + Math.round(((game.aimAngle % 360) + 360) % 360) + "\u00b0  Power " + Math.round(game.aimPower)
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 574
            color: "#78909c"; font.pixelSize: 14
            text: game.phase === "editing"
                  ? "Click to add a " + game.editorTool + ", drag to move, wheel to resize a planet, right-click to remove"
                  : game.phase === "aiming" ? "Drag back from anywhere and let go, or aim with the arrow keys and press Space"
                  : ""
        }

        // Escape closes the sample's window, so going back is a button.
        SimpleButton {
            objectName: "systemsButton"
            visible: game.phase !== "title" && game.phase !== "editing"
            activeFocusOnPress: false
            anchors.right: parent.right; anchors.rightMargin: 10; y: 8
            width: 90; height: 32
            text: "Systems"
            color: "#546e7a"
            onClicked: game.phase = "title"
        }
        Row {
            visible: game.phase === "editing"
            anchors.right: parent.right; anchors.rightMargin: 10; y: 8
            spacing: 8
            SimpleButton { activeFocusOnPress: false; width: 80; height: 32; text: "Planet"; color: game.editorTool === "planet" ? "#5c6bc0" : "#37474f"; onClicked: game.editorTool = "planet" }
            SimpleButton { activeFocusOnPress: false; width: 80; height: 32; text: "Star"; color: game.editorTool === "star" ? "#5c6bc0" : "#37474f"; onClicked: game.editorTool = "star" }
            SimpleButton { activeFocusOnPress: false; objectName: "tryButton"; width: 70; height: 32; text: "Try"; color: "#26a69a"; onClicked: game.play(game.currentSystem, -1) }
            SimpleButton { activeFocusOnPress: false; objectName: "saveButton"; width: 70; height: 32; text: "Save"; color: "#fb8c00"; onClicked: game.saveOwnSystem() }
            SimpleButton { activeFocusOnPress: false; width: 70; height: 32; text: "Back"; color: "#546e7a"; onClicked: game.phase = "title" }
        }

        Rectangle {
            visible: game.phase === "cleared" || game.phase === "failed"
            anchors.centerIn: parent
            width: 420; height: 150; radius: 12
            color: "#e0101a2a"
            border.color: game.phase === "cleared" ? "#00e676" : "#ff7043"
            Column {
                anchors.centerIn: parent
                spacing: 10
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "white"; font.pixelSize: 28; font.bold: true
                    text: game.phase === "cleared" ? "Arrived! " + game.lastScore + " points" : game.failure
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "#b0bec5"; font.pixelSize: 16
                    text: game.phase === "cleared" ? "Space: next system" : "Space: try again"
                }
            }
        }

        // The title: every open system, your own systems, and the editor.
        Rectangle {
            visible: game.phase === "title"
            anchors.fill: parent
            color: "#cc0b0e1a"
            // A click beside the buttons plays the newest open system, as Space does.
            MouseArea {
                anchors.fill: parent
                onClicked: game.playNewest()
            }
            Column {
                anchors.centerIn: parent
                spacing: 14
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "white"; font.pixelSize: 46; font.bold: true
                    text: "Gravity Well"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 560; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter
                    color: "#b0bec5"; font.pixelSize: 15
                    text: "Launch the probe into the green portal. The planets bend its path; pick up the stars on the way. "
                          + "Space or a click plays the newest open system."
                }
                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 3
                    spacing: 10
                    Repeater {
                        model: game.builtInSystems
                        SimpleButton {
                            objectName: "system" + index
                            activeFocusOnPress: false
                            width: 170; height: 44
                            enabled: index < game.unlocked
                            opacity: enabled ? 1 : 0.35
                            color: "#3949ab"
                            pixelSize: 15
                            text: modelData.name + (game.bestScores[modelData.name] ? "  " + game.bestScores[modelData.name] : "")
                            onClicked: game.play(modelData, index)
                        }
                    }
                }
                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 4
                    spacing: 8
                    Repeater {
                        model: game.ownSystems
                        SimpleButton {
                            objectName: "ownSystem" + index
                            activeFocusOnPress: false
                            width: 130; height: 34
                            color: "#00897b"
                            pixelSize: 13
                            text: modelData.name
                            onClicked: game.play(modelData, -1)
                        }
                    }
                }
                SimpleButton {
                    objectName: "editorButton"
                    activeFocusOnPress: false
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200; height: 40
                    text: "System editor"
                    color: "#6d4c41"
                    onClicked: game.edit(null)
                }
            }
        }
    }
}

import QtQuick 2.15
import QtMultimedia 5.15
import Nimbo 2.0
import "entities"

// Circuit Rush: a top-down race against three computer-driven cars, three
// laps of one of three tracks. Each track is a physics scene file of the
// kit's own (tools/make-race-tracks), imported by a RubeParser: its walls,
// curbs, checkpoints, start grid and the waypoints the rivals steer by.
// A lap counts only when its checkpoints were crossed in order. The camera
// follows the player's car and draws back as it speeds up. The best lap
// and the best place on each track are kept in the settings.
GameWindow {
    id: game

    readonly property var tracks: [
        { file: Qt.resolvedUrl("../tracks/track1.json"), key: "track1", title: "Meadow Oval",
          picture: Qt.resolvedUrl("../tracks/images/meadow-oval.png") },
        { file: Qt.resolvedUrl("../tracks/track2.json"), key: "track2", title: "Hairpin Hills",
          picture: Qt.resolvedUrl("../tracks/images/hairpin-hills.png") },
        { file: Qt.resolvedUrl("../tracks/track3.json"), key: "track3", title: "Harbour Twist",
          picture: Qt.resolvedUrl("../tracks/images/harbour-twist.png") }
    ]
    readonly property var rivalLiveries: ["red", "blue", "green"]
    readonly property var rivalSkills: [0.86, 0.9, 0.94]
    readonly property var rivalLanes: [-26, 26, 0]
    property real countdownTime: 1.5
    readonly property url carUrl: Qt.resolvedUrl("entities/Car.qml")

    // "title", "tracks", "countdown", "racing" or "finished"
    property string phase: "title"
    property int selectedTrack: 0
    property url trackFile: ""
    property string trackKey: ""
    property string trackTitle: ""
    property int lapsToRace: 3
    property int rivalCount: 3
    property real countdown: 0
    property var player: null
    property var cars: []
    property var heardCars: []
    property var checkpointPoints: []
    property int place: 0
    property int finishedCount: 0
    // The field as the player crossed the line: { name, text } per place.
    property var standings: []
    property var finishTimes: []
    property int finishPlace: 0
    property bool newRecord: false
    property real sinceCrash: 1
    // The crashes of this race, any car's, as they were heard.
    property int crashCount: 0
    // What the settings keep: per track key, { bestLap, bestPlace } (seconds
    // and place). A copy, so that bindings see each change.
    property var records: ({})

    property alias scene: scene
    property alias parser: parser
    property alias camera: camera

    function recordOf(key) {
        return records[key] || { bestLap: 0, bestPlace: 0 }
    }
    function keepRecord(key, record) {
        var copy = JSON.parse(JSON.stringify(records))
        copy[key] = record
        records = copy
        var data = settings.customData || {}
        data.circuitRushRecords = copy
        settings.customData = data
    }

    // The first track is open; a podium on one opens the next.
    function isOpen(index) {
        if (index === 0)
            return true
        var before = recordOf(tracks[index - 1].key).bestPlace
        return before >= 1 && before <= 3
    }
    // The next open track `step` places round from the selected one.
    function selectNext(step) {
        var index = selectedTrack
        do {
            index = (index + step + tracks.length) % tracks.length
        } while (!isOpen(index))
        selectedTrack = index
    }

    function formatTime(seconds) {
        if (!(seconds > 0))
            return "-:--.--"
        var minutes = Math.floor(seconds / 60)
        var rest = seconds - minutes * 60
        return minutes + ":" + (rest < 10 ? "0" : "") + rest.toFixed(2)
    }
    function ordinal(n) {
        return n + (n === 1 ? "st" : n === 2 ? "nd" : n === 3 ? "rd" : "th")
    }

    function showTracks() {
        clearRace()
        phase = "tracks"
        scene.forceActiveFocus()
    }
    function startRace(index) {
        if (!isOpen(index))
            return
        selectedTrack = index
        raceOn(tracks[index].file, tracks[index].key)
    }
    // A race on the track in `file`; its records are kept under `key`.
    function raceOn(file, key) {
        clearRace()
        trackFile = file
        trackKey = key
        phase = "countdown"
        countdown = countdownTime
        parser.setupLevelFromJSON(file, world, level)
    }
    function raceAgain() {
        raceOn(trackFile, trackKey)
    }
    function clearRace() {
        engineSound.stop()
        entityManager.removeEntitiesByFilter(["car"])
        parser.clearLevel()
        player = null
        cars = []
        checkpointPoints = []
        finishedCount = 0
        finishTimes = []
        standings = []
        finishPlace = 0
        newRecord = false
        crashCount = 0
    }

    function importedOfType(type) {
        return parser.importedBodies.filter(function(b) { return b.entityType === type })
    }

    // The track is there: the grid fills, the rivals get their waypoints.
    function trackReady() {
        if (phase !== "countdown")
            return
        var info = importedOfType("trackInfo")[0]
        trackTitle = info ? info.title : ""
        lapsToRace = info ? info.laps : 3
        var size = info ? info.size : Qt.point(scene.width, scene.height)
        camera.limitRight = size.x
        camera.limitBottom = size.y
        var checkpoints = importedOfType("checkpoint").sort(function(a, b) { return a.index - b.index })
        checkpointPoints = checkpoints.map(function(c) { return Qt.point(c.x, c.y) })
        var waypoints = importedOfType("waypoint").sort(function(a, b) { return a.index - b.index })
            .map(function(w) { return Qt.point(w.x, w.y) })
        var spots = importedOfType("startSpot").sort(function(a, b) { return a.slot - b.slot })
        var rivals = Math.min(rivalCount, spots.length - 1)
        var list = []
        for (var i = 0; i <= rivals; ++i) {
            var isPlayer = i === rivals
            var id = entityManager.createEntityFromUrlWithProperties(carUrl, {
                entityType: "car",
                livery: isPlayer ? "amber" : rivalLiveries[i],
                skill: isPlayer ? 0.9 : rivalSkills[i],
                lane: isPlayer ? 0 : rivalLanes[i],
                autopilot: !isPlayer,
                waypoints: waypoints,
                checkpointCount: checkpoints.length
            })
            var car = entityManager.getEntityById(id)
            listenTo(car)
            car.placeAt(Qt.point(spots[i].x, spots[i].y), spots[i].rotation)
            list.push(car)
            if (isPlayer)
                player = car
        }
        cars = list
        player.controller.forceActiveFocus()
        engineSound.play()
    }

    // A car from the pool has been heard before: reuse puts its own
    // properties back, so the game keeps the list.
    function listenTo(car) {
        if (heardCars.indexOf(car) >= 0)
            return
        heardCars.push(car)
        car.lapCompleted.connect(function(time) { game.lapDone(car, time) })
        car.crashed.connect(game.crash)
    }

    function lapDone(car, time) {
        if (car === player) {
            lapSound.play()
            var record = recordOf(trackKey)
            if (record.bestLap === 0 || time < record.bestLap) {
                newRecord = true
                keepRecord(trackKey, { bestLap: time, bestPlace: record.bestPlace })
            }
        }
        if (car.laps < lapsToRace)
            return
        car.racing = false
        car.autopilot = true
        car.skill = 0.5
        ++finishedCount
        finishTimes.push({ car: car, time: car.raceTime })
        if (car === player)
            playerFinished()
    }
    function nameOf(car) {
        return car === player ? "You" : car.livery.charAt(0).toUpperCase() + car.livery.slice(1)
    }
    function playerFinished() {
        finishPlace = finishedCount
        var finished = finishTimes.map(function(f) { return f.car })
        var list = finishTimes.map(function(f) { return { name: nameOf(f.car), text: formatTime(f.time) } })
        var running = cars.filter(function(c) { return finished.indexOf(c) < 0 })
            .sort(function(a, b) { return b.progress() - a.progress() })
        for (var i = 0; i < running.length; ++i)
            list.push({ name: nameOf(running[i]), text: "lap " + Math.min(lapsToRace, running[i].laps + 1) })
        standings = list
        var record = recordOf(trackKey)
        if (record.bestPlace === 0 || finishPlace < record.bestPlace)
            keepRecord(trackKey, { bestLap: record.bestLap, bestPlace: finishPlace })
        phase = "finished"
        engineSound.stop()
        finishSound.play()
        scene.forceActiveFocus()
    }

    function crash(strength, where) {
        if (strength < 80 || sinceCrash < 0.3)
            return
        sinceCrash = 0
        ++crashCount
        crashSound.play()
        sparks.x = where.x
        sparks.y = where.y
        sparks.start()
    }

    // The place of the player: cars further round the race, and those as
    // far but nearer their next checkpoint, are ahead.
    function placeOf(car) {
        function distanceToNext(c) {
            var p = checkpointPoints[c.lapState.next % checkpointPoints.length]
            return Math.sqrt(Math.pow(p.x - c.x, 2) + Math.pow(p.y - c.y, 2))
        }
        var ahead = 0
        for (var i = 0; i < cars.length; ++i) {
            var other = cars[i]
            if (other === car)
                continue
            var a = other.progress(), b = car.progress()
            if (a > b || (a === b && distanceToNext(other) < distanceToNext(car)))
                ++ahead
        }
        return ahead + 1
    }

    function afterStep() {
        var dt = world.timeStep
        sinceCrash += dt
        if (phase === "countdown" && player) {
            var before = Math.ceil(countdown / (countdownTime / 3))
            countdown -= dt
            if (Math.ceil(countdown / (countdownTime / 3)) !== before)
                beepSound.play()
            if (countdown <= 0) {
                phase = "racing"
                for (var c = 0; c < cars.length; ++c)
                    cars[c].racing = true
            }
        }
        var go = phase === "racing" || phase === "finished"
        for (var i = 0; i < cars.length; ++i)
            cars[i].drive(dt, go)
        if (!player)
            return
        if (phase !== "finished")
            place = placeOf(player)
        var fast = Math.min(1, Math.abs(player.speed) / 430)
        camera.zoom += (1.1 - 0.4 * fast - camera.zoom) * 0.05
        // The engine grows louder in a few steps: a sound's volume is not a
        // thing to set on every step.
        var loudness = 0.2 + 0.15 * Math.round(3 * fast)
        if (Math.abs(engineSound.volume - loudness) > 0.01)
            engineSound.volume = loudness
    }

    width: 800
    height: 480
    title: "Circuit Rush"
    activeScene: scene

    Component.onCompleted: {
        var data = settings.customData || {}
        records = data.circuitRushRecords || {}
    }

    EntityManager {
        id: entityManager
        objectName: "entityManager"
        entityContainer: level
        poolingEnabled: true
    }

    SoundEffectNimbo { id: engineSound; source: "../sounds/engine.wav"; loops: SoundEffect.Infinite }
    SoundEffectNimbo { id: crashSound; source: "../sounds/hit.wav" }
    SoundEffectNimbo { id: lapSound; source: "../sounds/pickup.wav" }
    SoundEffectNimbo { id: beepSound; source: "../sounds/bounce.wav" }
    SoundEffectNimbo { id: finishSound; source: "../sounds/gameover.wav" }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 480
        focus: true

        Keys.onPressed: {
            if (game.phase === "title" && (event.key === Qt.Key_Space || event.key === Qt.Key_Return)) {
                game.showTracks()
            } else if (game.phase === "tracks") {
                if (event.key === Qt.Key_Left)
                    game.selectNext(-1)
                else if (event.key === Qt.Key_Right)
                    game.selectNext(1)
                else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return)
                    game.startRace(game.selectedTrack)
            } else if (game.phase === "finished" && event.key === Qt.Key_Space) {
                game.raceAgain()
            }
        }

        Rectangle { anchors.fill: parent; color: "#4c8c3a" }

        // The track, moved and scaled by the camera; bodies live in `level`
        // at its origin, and the world covers the track.
        Item {
            id: playfield
            width: camera.limitRight
            height: camera.limitBottom
            PhysicsWorld {
                id: world
                objectName: "world"
                pixelsPerMeter: 32
                debugDrawVisible: false
                running: (game.phase === "countdown" || game.phase === "racing" || game.phase === "finished")
                         && !parser.loading
                onStepped: game.afterStep()
            }
            Item {
                id: level
                objectName: "level"
            }
            ParticleNimbo {
                id: sparks
                z: 6
                maxParticles: 60
                particleLifespan: 0.35
                particleLifespanVariance: 0.1
                duration: 0.08
                speed: 170
                speedVariance: 60
                angleVariance: 180
                startParticleSize: 6
                finishParticleSize: 2
                startColor: "#fff3b0"
                finishColor: "#00ff6f00"
            }
        }

        CameraNimbo {
            id: camera
            gameWindowSize: Qt.size(800, 480)
            entityContainer: playfield
            focusedObject: game.player
            mouseAreaEnabled: false
            minZoom: 0.5
            maxZoom: 1.2
            limitLeft: 0
            limitRight: 800
            limitTop: 0
            limitBottom: 480
        }

        RubeParser {
            id: parser
            entitiesFolder: Qt.resolvedUrl("entities/")
            assetsFolder: Qt.resolvedUrl("../tracks/")
            onLevelSetUp: game.trackReady()
        }

        // Head-up display.
        Rectangle {
            x: 8; y: 8
            width: hud.width + 20; height: hud.height + 12
            radius: 6
            color: "#aa1b1f23"
            visible: game.player !== null && game.phase !== "finished"
            Row {
                id: hud
                x: 10; y: 6
                spacing: 22
                Text {
                    objectName: "lapText"
                    color: "white"; font.pixelSize: 18; font.bold: true
                    text: "Lap " + Math.min(game.lapsToRace, game.player ? game.player.laps + 1 : 1) + "/" + game.lapsToRace
                }
                Text {
                    color: "#ffe082"; font.pixelSize: 18; font.bold: true
                    text: "Pos " + game.place + "/" + game.cars.length
                }
                Text { color: "white"; font.pixelSize: 18; text: game.player ? game.formatTime(game.player.lapTime) : "" }
                Text { color: "#b3e5fc"; font.pixelSize: 18; text: "Last " + game.formatTime(game.player ? game.player.lastLap : 0) }
                Text { color: "#c5e1a5"; font.pixelSize: 18; text: "Best " + game.formatTime(game.recordOf(game.trackKey).bestLap) }
            }
        }
        // The map: the track's picture, small, with a dot for every car.
        Rectangle {
            id: map
            readonly property var picture: parser.importedImages.length > 0 ? parser.importedImages[0] : null
            readonly property real ratio: 170 / Math.max(1, camera.limitRight)
            x: 8; y: parent.height - height - 8
            width: 170 + 6; height: camera.limitBottom * ratio + 6
            radius: 4
            color: "#aa1b1f23"
            visible: picture !== null && game.player !== null && game.phase !== "finished"
            Image {
                x: 3; y: 3
                width: 170; height: camera.limitBottom * map.ratio
                source: map.picture ? map.picture.source : ""
                sourceSize.width: 340
                opacity: 0.85
            }
            Repeater {
                model: game.cars
                Rectangle {
                    x: 3 + modelData.x * map.ratio - 4; y: 3 + modelData.y * map.ratio - 4
                    width: 8; height: 8; radius: 4
                    color: modelData === game.player ? "#ffb300" : modelData.livery === "red" ? "#e53935"
                         : modelData.livery === "blue" ? "#1e88e5" : "#43a047"
                    border.color: "white"; border.width: modelData === game.player ? 2 : 1
                }
            }
        }
        MenuButton {
            objectName: "retireButton"
            anchors.top: parent.top; anchors.right: parent.right; anchors.margins: 8
            visible: game.phase === "countdown" || game.phase === "racing"
            text: "Retire"
            onClicked: game.showTracks()
        }
        Text {
            anchors.centerIn: parent
            visible: game.phase === "countdown" && game.player !== null
            color: "#ffb300"; style: Text.Outline; styleColor: "#263238"
            font.pixelSize: 96; font.bold: true
            text: Math.max(1, Math.ceil(game.countdown / (game.countdownTime / 3)))
        }
        Text {
            anchors.bottom: parent.bottom; anchors.right: parent.right; anchors.margins: 10
            visible: game.player !== null && game.phase === "racing"
            color: "white"; style: Text.Outline; styleColor: "#263238"; font.pixelSize: 22; font.bold: true
            text: Math.round(Math.abs(game.player ? game.player.speed : 0) / 32 * 3.6 * 2) + " km/h"
        }

        // The title.
        Rectangle {
            anchors.fill: parent
            visible: game.phase === "title"
            gradient: Gradient {
                GradientStop { position: 0; color: "#263238" }
                GradientStop { position: 1; color: "#37474f" }
            }
            MouseArea { anchors.fill: parent; onClicked: game.showTracks() }
            Column {
                anchors.centerIn: parent
                spacing: 16
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "#ffb300"; font.pixelSize: 60; font.bold: true; font.italic: true
                    text: "Circuit Rush"
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 14
                    Repeater {
                        model: ["amber", "red", "blue", "green"]
                        TexturePackerAnimatedSpriteNimbo {
                            width: 78; height: 42
                            source: Qt.resolvedUrl("atlas/circuit-rush.json")
                            frameNames: ["car_" + modelData + "_0", "car_" + modelData + "_1"]
                            frameRate: 8
                        }
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    color: "#eceff1"; font.pixelSize: 17
                    text: "Three laps against three rivals. Up to drive, Down to brake,\n"
                          + "Left and Right to steer. Cross every checkpoint in order: no shortcuts.\n"
                          + "Click or press Space to choose a track."
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    MenuButton { objectName: "playButton"; text: "Play"; onClicked: game.showTracks() }
                    MenuButton {
                        objectName: "soundButton"
                        text: settings.soundEnabled ? "Sound on" : "Sound off"
                        onClicked: settings.soundEnabled = !settings.soundEnabled
                    }
                }
            }
        }

        // The track select.
        Rectangle {
            anchors.fill: parent
            visible: game.phase === "tracks"
            color: "#263238"
            Column {
                anchors.centerIn: parent
                spacing: 18
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "white"; font.pixelSize: 32; font.bold: true
                    text: "Choose a track"
                }
                Row {
                    spacing: 16
                    Repeater {
                        model: game.tracks
                        Rectangle {
                            id: card
                            objectName: "trackCard" + index
                            width: 240; height: 250
                            radius: 8
                            readonly property bool open: game.isOpen(index)
                            color: index === game.selectedTrack ? "#00897b" : "#37474f"
                            opacity: open ? 1 : 0.55
                            border.color: index === game.selectedTrack ? "#ffb300" : "#546e7a"
                            border.width: 3
                            Column {
                                anchors.centerIn: parent
                                spacing: 8
                                Image {
                                    width: 216; height: 150
                                    fillMode: Image.PreserveAspectFit
                                    source: modelData.picture
                                    sourceSize.width: 432
                                }
                                Text { color: "white"; font.pixelSize: 19; font.bold: true; text: modelData.title }
                                Text {
                                    color: "#c5e1a5"; font.pixelSize: 15
                                    text: "Best lap " + game.formatTime(game.recordOf(modelData.key).bestLap)
                                }
                                Text {
                                    color: "#ffe082"; font.pixelSize: 15
                                    text: !card.open ? "Finish in the top three on " + game.tracks[index - 1].title
                                        : game.recordOf(modelData.key).bestPlace > 0
                                          ? "Best finish " + game.ordinal(game.recordOf(modelData.key).bestPlace) : "Not raced yet"
                                    width: 216; wrapMode: Text.WordWrap
                                }
                            }
                            MouseArea { anchors.fill: parent; onClicked: game.startRace(index) }
                        }
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "#b0bec5"; font.pixelSize: 15
                    text: "Click a track, or Left and Right and Space"
                }
            }
        }

        // The result.
        Rectangle {
            anchors.centerIn: parent
            width: 460; height: 214 + 24 * game.standings.length
            radius: 10
            color: "#dd263238"
            visible: game.phase === "finished"
            Column {
                anchors.centerIn: parent
                spacing: 12
                Text {
                    objectName: "resultText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: game.finishPlace === 1 ? "#ffb300" : "white"; font.pixelSize: 38; font.bold: true
                    text: game.finishPlace === 1 ? "You win!" : game.ordinal(game.finishPlace) + " place"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    color: "#eceff1"; font.pixelSize: 17
                    text: game.trackTitle + "   Time " + game.formatTime(game.player ? game.player.raceTime : 0) + "\n"
                          + "Best lap " + game.formatTime(game.player ? game.player.bestLap : 0)
                          + (game.newRecord ? "   New record!" : "   Record " + game.formatTime(game.recordOf(game.trackKey).bestLap))
                }
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    Repeater {
                        model: game.standings
                        Row {
                            spacing: 12
                            Text { width: 40; color: "#ffe082"; font.pixelSize: 17; text: game.ordinal(index + 1) }
                            Text { width: 80; color: modelData.name === "You" ? "#ffb300" : "white"; font.pixelSize: 17; text: modelData.name }
                            Text { width: 90; color: "#b0bec5"; font.pixelSize: 17; text: modelData.text }
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    MenuButton {
                        objectName: "againButton"
                        text: "Race again"
                        onClicked: game.raceAgain()
                    }
                    MenuButton { objectName: "tracksButton"; text: "Tracks"; onClicked: game.showTracks() }
                }
            }
        }
    }
}

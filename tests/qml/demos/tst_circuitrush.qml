import QtQuick 2.5
import QtTest 1.1
import QtMultimedia 5.15
import Nimbo 2.0
import "../../../samples/demos/CircuitRush/qml/entities/laprules.js" as Laps

// Circuit Rush played through its window: the arrow keys drive the car on a
// real track; on the small loop of circuitrush/testtrack.json a lap driven
// through its checkpoints in order is counted, timed and kept across a
// restart of the demo, and one with a checkpoint skipped is not counted.
Item {
    // The lap rules alone, without a window.
    TestCase {
        name: "CircuitRushLaps"

        function test_lapRules_data() {
            return [
                { tag: "in order", passes: [1, 2, 3, 0], laps: 1, next: 1 },
                { tag: "two laps", passes: [1, 2, 3, 0, 1, 2, 3, 0], laps: 2, next: 1 },
                { tag: "one skipped", passes: [1, 3, 0], laps: 0, next: 2 },
                { tag: "back for the skipped one", passes: [1, 3, 0, 2, 3, 0], laps: 1, next: 1 },
                { tag: "finish line behind the grid", passes: [0, 1, 2, 3, 0], laps: 1, next: 1 },
                { tag: "a checkpoint twice", passes: [1, 1, 2, 2, 3, 0], laps: 1, next: 1 },
                { tag: "backwards", passes: [0, 3, 2, 1], laps: 0, next: 2 }
            ]
        }
        function test_lapRules(data) {
            var state = Laps.start()
            var closed = 0
            for (var i = 0; i < data.passes.length; ++i) {
                if (Laps.pass(state, data.passes[i], 4))
                    ++closed
            }
            compare(state.laps, data.laps)
            compare(closed, data.laps, "each counted lap is reported once")
            compare(state.next, data.next)
        }
    }

    TestCase {
        id: testCase
        name: "CircuitRush"
        when: windowShown

        property var game: null
        readonly property url testTrack: Qt.resolvedUrl("circuitrush/testtrack.json")

        function openGame() {
            var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/CircuitRush/qml/CircuitRushMain.qml"))
            compare(component.status, Component.Ready, component.errorString())
            game = component.createObject(null)
            verify(game)
            game.requestActivate()
            tryVerify(function() { return game.active })
        }

        // Qt's sound effects deadlock when one is destroyed while another
        // still loads (QSampleCache waits for its loading thread), so a
        // window closes only once its sounds have loaded.
        function soundsSettled(item) {
            var children = item.children || []
            for (var i = 0; i < children.length; ++i) {
                var child = children[i]
                if (child.isLoaded !== undefined && child.status === SoundEffect.Loading)
                    return false
                if (!soundsSettled(child))
                    return false
            }
            return true
        }

        function closeGame() {
            tryVerify(function() { return soundsSettled(game.contentItem) }, 5000, "the sounds have loaded")
            game.destroy()
            game = null
            wait(0)
        }

        // Each test starts from a demo whose test track has never been raced.
        function init() {
            openGame()
            var data = game.settings.customData || {}
            delete data.circuitRushRecords
            game.settings.customData = data
            closeGame()
            openGame()
        }

        function cleanup() { closeGame() }

        function raceTestTrack() {
            game.rivalCount = 0
            game.countdownTime = 0.3
            game.raceOn(testTrack, "test")
            tryCompare(game, "phase", "racing", 5000)
            compare(game.cars.length, 1)
            return game.player
        }

        function checkpoint(index) {
            return game.parser.importedBodies.filter(function(b) {
                return b.entityType === "checkpoint" && b.index === index
            })[0]
        }

        // Sets the car down a little before checkpoint `index`, rolling across
        // it, and waits until it is well past.
        function rollAcross(car, index) {
            var gate = checkpoint(index)
            var a = gate.rotation * Math.PI / 180
            var along = function() { return (car.x - gate.x) * Math.cos(a) + (car.y - gate.y) * Math.sin(a) }
            car.x = gate.x - 70 * Math.cos(a)
            car.y = gate.y - 70 * Math.sin(a)
            car.rotation = gate.rotation
            car.collider.angularVelocity = 0
            car.collider.linearVelocity = Qt.point(400 * Math.cos(a), 400 * Math.sin(a))
            tryVerify(function() { return along() > 40 }, 3000, "the car rolls across checkpoint " + index)
        }

        function test_wallHitIsACrash() {
            var car = raceTestTrack()
            var gate = checkpoint(1)
            // Across the road at 350 pixels per second, into the wall on the right.
            var a = (gate.rotation + 90) * Math.PI / 180
            car.x = gate.x
            car.y = gate.y
            car.rotation = gate.rotation + 90
            car.collider.linearVelocity = Qt.point(350 * Math.cos(a), 350 * Math.sin(a))
            tryCompare(game, "crashCount", 1, 2000)
            verify(game.sinceCrash < 0.3)
            tryVerify(function() { return Math.abs(car.speed) < 200 }, 2000, "the wall stops the car")
            verify(Math.sqrt(Math.pow(car.x - gate.x, 2) + Math.pow(car.y - gate.y, 2)) < 100, "the wall holds the car on the road")
            compare(game.crashCount, 1, "one crash however many wall pieces it touched")
        }

        function test_podiumOpensTheNextTrack_data() {
            return [
                { tag: "never raced", places: [0, 0], open: [true, false, false] },
                { tag: "fourth on the first", places: [4, 0], open: [true, false, false] },
                { tag: "third on the first", places: [3, 0], open: [true, true, false] },
                { tag: "won the first, second on the second", places: [1, 2], open: [true, true, true] },
                { tag: "a podium on the second only", places: [0, 1], open: [true, false, true] }
            ]
        }
        function test_podiumOpensTheNextTrack(data) {
            for (var i = 0; i < data.places.length; ++i)
                game.keepRecord(game.tracks[i].key, { bestLap: 0, bestPlace: data.places[i] })
            closeGame()
            openGame()
            for (var t = 0; t < 3; ++t)
                compare(game.isOpen(t), data.open[t], "track " + t)
            mouseClick(game.scene, 400, 240)
            compare(game.phase, "tracks")
            // A shut track's card does nothing; the keys pass over it.
            var shut = data.open.indexOf(false)
            if (shut >= 0) {
                mouseClick(findChild(game.scene, "trackCard" + shut))
                compare(game.phase, "tracks")
            }
            for (var k = 0; k < 3; ++k) {
                keyClick(Qt.Key_Right)
                verify(data.open[game.selectedTrack], "Right selects open track " + game.selectedTrack)
            }
        }

        function test_keysDriveTheCar() {
            compare(game.phase, "title")
            mouseClick(game.scene, 400, 240)
            compare(game.phase, "tracks")
            game.countdownTime = 0.3
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Space)
            tryCompare(game, "phase", "racing", 5000)
            compare(game.cars.length, 4, "three rivals")
            verify(game.player.autopilot === false)
            var start = Qt.point(game.player.x, game.player.y)
            var rivals = game.cars.filter(function(c) { return c !== game.player })
            var grid = rivals.map(function(c) { return Qt.point(c.x, c.y) })
            var heading = game.player.rotation
            var zoom = game.camera.zoom

            keyPress(Qt.Key_Up)
            tryVerify(function() { return game.player.speed > 150 }, 3000, "Up drives")
            tryVerify(function() { return Math.abs(game.player.x - start.x) + Math.abs(game.player.y - start.y) > 80 },
                      3000, "the car moves")
            tryVerify(function() { return game.camera.zoom < zoom - 0.02 }, 3000, "the camera draws back with the speed")
            keyPress(Qt.Key_Right)
            tryVerify(function() { return game.player.rotation > heading + 10 }, 3000, "Right steers")
            keyRelease(Qt.Key_Right)
            keyRelease(Qt.Key_Up)
            keyPress(Qt.Key_Down)
            tryVerify(function() { return game.player.speed < 20 }, 3000, "Down brakes")
            keyRelease(Qt.Key_Down)
            tryVerify(function() {
                return rivals.every(function(c, i) { return c.autopilot && Math.abs(c.x - grid[i].x) + Math.abs(c.y - grid[i].y) > 100 })
            }, 3000, "the rivals drive themselves")
        }

        function test_drivenLapIsTimedAndKept() {
            var car = raceTestTrack()
            compare(game.lapsToRace, 1)
            // The rivals' driver takes the wheel, round the whole loop.
            car.autopilot = true
            tryCompare(car, "laps", 1, 12000)
            var lap = car.lastLap
            verify(lap > 2 && lap < 8, "lap time " + lap)
            compare(game.phase, "finished")
            compare(game.finishPlace, 1)
            compare(game.standings.length, 1)
            compare(game.standings[0].name, "You")
            compare(game.standings[0].text, game.formatTime(lap))
            compare(game.settings.customData.circuitRushRecords.test.bestLap, lap)
            compare(game.settings.customData.circuitRushRecords.test.bestPlace, 1)

            // Race again: the same track, the car back on the grid.
            mouseClick(findChild(game.scene, "againButton"))
            tryCompare(game, "phase", "racing", 5000)
            compare(game.trackKey, "test")
            compare(game.player.laps, 0)
            compare(game.player.lastLap, 0)

            closeGame()
            openGame()
            compare(game.recordOf("test").bestLap, lap, "the best lap survives a restart")
            compare(game.recordOf("track1").bestLap, 0)
        }

        function test_skippedCheckpointCountsNoLap() {
            // The second race's car comes from the pool.
            var first = raceTestTrack()
            var car = raceTestTrack()
            compare(car, first)
            rollAcross(car, 1)
            rollAcross(car, 3)
            rollAcross(car, 0)
            compare(car.laps, 0, "checkpoint 2 was skipped")
            verify(game.recordOf("test").bestLap === 0, "no lap is kept")
            compare(game.phase, "racing")
            rollAcross(car, 2)
            rollAcross(car, 3)
            rollAcross(car, 0)
            compare(car.laps, 1, "back for checkpoint 2, the lap counts")
            compare(game.phase, "finished")
            compare(game.finishedCount, 1, "the lap is heard once")
            verify(game.recordOf("test").bestLap > 0)
        }
    }
}

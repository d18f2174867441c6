import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Gravity Well played through its window: a launch through the first system
// bends round its planet, picks up the stars and arrives, which opens the
// next system for good; the planets' pull holds a probe in orbit; a crash
// ends the flight, a retry puts everything back and Systems leads back to the title; the editor builds a
// system that is saved among your own and plays after a restart.
TestCase {
    id: testCase
    name: "GravityWell"
    when: windowShown

    property var game: null

    function openGame() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/GravityWell/qml/GravityWellMain.qml"))
        compare(component.status, Component.Ready, component.errorString())
        game = component.createObject(null)
        verify(game)
        game.requestActivate()
        tryVerify(function() { return game.active })
    }

    function closeGame() {
        game.destroy()
        game = null
        wait(0)
    }

    // Each test starts from a demo that has never been played.
    function init() {
        openGame()
        var data = game.settings.customData || {}
        delete data.gravityWell
        game.settings.customData = data
        closeGame()
        openGame()
    }

    function cleanup() { closeGame() }

    function centreOf(entity) { return Qt.point(entity.x + entity.width / 2, entity.y + entity.height / 2) }

    function test_flightThroughTheFirstSystem() {
        compare(game.phase, "title")
        compare(game.builtInSystems.length, 6)
        keyClick(Qt.Key_Space)
        compare(game.phase, "aiming")
        compare(game.currentSystem.name, "First Orbit")
        // 340 degrees at 180 pixels a second bends round the planet through both stars.
        for (var i = 0; i < 10; ++i)
            keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(game.aimAngle, -20)
        compare(game.aimPower, 180)
        keyClick(Qt.Key_Space)
        compare(game.phase, "flying")
        tryCompare(game, "phase", "cleared", 15000)
        compare(game.starsTaken, 2)
        compare(game.lastScore, 2 * 100 + 300)
        compare(game.unlocked, 2)

        closeGame()
        openGame()
        compare(game.unlocked, 2)
        compare(game.bestScores["First Orbit"], 500)
        verify(findChild(game.contentItem, "system1").enabled)
        verify(!findChild(game.contentItem, "system2").enabled)
    }

    function test_thePullHoldsAnOrbit() {
        // At sqrt(mass / r) a probe circles a single planet at radius r.
        var mass = 2000000, radius = 150
        game.play({ "name": "Orbit", "start": [400, 300 - radius], "target": [770, 570],
                    "wells": [[400, 300, 30, mass]], "stars": [] }, -1)
        game.aimAngle = 0
        game.aimPower = Math.sqrt(mass / radius)
        game.launch()
        var well = Qt.point(400, 300)
        var swept = 0, last = Math.atan2(centreOf(game.probe).y - well.y, centreOf(game.probe).x - well.x)
        for (var step = 0; step < 30; ++step) {
            wait(100)
            var at = centreOf(game.probe)
            var distance = Math.sqrt(Math.pow(at.x - well.x, 2) + Math.pow(at.y - well.y, 2))
            verify(distance > radius * 0.85 && distance < radius * 1.15, "still in orbit at " + distance)
            var angle = Math.atan2(at.y - well.y, at.x - well.x)
            swept += Math.abs(Math.atan2(Math.sin(angle - last), Math.cos(angle - last)))
            last = angle
        }
        verify(swept > Math.PI / 2, "the probe went round, " + swept + " radians")
        compare(game.phase, "flying")
    }

    function test_crashAndRetry() {
        game.play({ "name": "Wall", "start": [100, 300], "target": [700, 300],
                    "wells": [[300, 300, 50, 1000000]], "stars": [[200, 300]] }, -1)
        game.aimAngle = 0
        game.aimPower = 200
        game.launch()
        tryCompare(game, "phase", "failed", 5000)
        compare(game.failure, "The probe crashed into a planet")
        compare(game.starsTaken, 1)
        compare(game.entityManager.getEntityArrayByType("star").length, 0)
        keyClick(Qt.Key_Space)
        compare(game.phase, "aiming")
        compare(game.starsTaken, 0)
        compare(game.entityManager.getEntityArrayByType("star").length, 1, "the star is back")
        compare(centreOf(game.probe), Qt.point(100, 300))
        compare(game.attempts, 1)

        mouseClick(findChild(game.contentItem, "systemsButton"))
        compare(game.phase, "title")
    }

    function test_editorBuildsAndSavesASystem() {
        mouseClick(findChild(game.contentItem, "editorButton"))
        compare(game.phase, "editing")
        compare(game.currentSystem.wells.length, 0)

        mouseClick(game.scene, 400, 300)
        compare(game.currentSystem.wells, [[400, 300, 40, 40 * 40 * game.massPerSquarePixel]])
        compare(game.entityManager.getEntityArrayByType("well").length, 1)
        mouseWheel(game.scene, 400, 300, 0, 120)
        compare(game.currentSystem.wells[0][2], 45)
        mouseClick(game.scene, 400, 300, Qt.RightButton)
        compare(game.currentSystem.wells.length, 0)
        mouseClick(game.scene, 420, 320)

        game.editorTool = "star"
        mouseClick(game.scene, 300, 200)
        compare(game.currentSystem.stars, [[300, 200]])

        // The portal dragged from (720, 300) to the top right.
        mousePress(game.scene, 720, 300)
        mouseMove(game.scene, 710, 200)
        mouseMove(game.scene, 700, 100)
        mouseRelease(game.scene, 700, 100)
        compare(game.currentSystem.target, [700, 100])

        mouseClick(findChild(game.contentItem, "saveButton"))
        compare(game.ownSystems.length, 1)
        compare(game.ownSystems[0].name, "My system 1")
        var saved = game.ownSystems[0]

        closeGame()
        openGame()
        compare(game.ownSystems, [saved])
        mouseClick(findChild(game.contentItem, "ownSystem0"))
        compare(game.phase, "aiming")
        compare(game.entityManager.getEntityArrayByType("well").length, 1)
        compare(centreOf(game.entityManager.getEntityArrayByType("portal")[0]), Qt.point(700, 100))
    }
}

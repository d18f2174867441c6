import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Parking played through its window: clicks steer the car along the lane
// and into the free bay, which scores and opens the next level; bumps into
// parked cars dent it, and the third dent ends the game with the best score
// kept across a restart of the demo.
TestCase {
    id: testCase
    name: "Parking"
    when: windowShown

    property var game: null

    function openGame() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/Parking/qml/ParkingMain.qml"))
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
        delete data.parkingBest
        game.settings.customData = data
        closeGame()
        openGame()
    }

    function cleanup() { closeGame() }

    function driveTo(x, y) {
        mouseClick(game.scene, x, y)
        tryVerify(function() { return !game.car.driving }, 8000, "the car gets to " + x + ", " + y)
    }

    function test_clicksSteerTheCarIntoTheFreeBay() {
        compare(game.phase, "title")
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.level, 1)
        // An empty lot with bay 12, in the lower row, free.
        game.entityManager.removeEntitiesByFilter(["parkedCar"])
        game.freeBay = 12
        for (var i = 0; i < game.bays.count; ++i)
            game.bays.itemAt(i).free = i === 12
        var bay = game.bays.itemAt(12)

        // Along the lane, round into line with the bay, and in.
        driveTo(bay.x - 100, 300)
        verify(Math.abs(game.car.y - 300) < 30, "along the lane")
        driveTo(bay.x, 400)
        compare(game.level, 1)
        mouseClick(game.scene, bay.x, bay.y)
        tryCompare(game, "level", 2, 10000)
        verify(game.score >= 100, "parking scores")
        compare(game.dents, 0)
        compare(game.car.x, game.startPoint.x, "the next level starts at the entrance")
    }

    function test_threeDentsEndTheGame() {
        keyClick(Qt.Key_Space)
        game.score = 250
        // A parked car across the lane ahead: each drive into it is a dent.
        game.entityManager.removeEntitiesByFilter(["parkedCar"])
        game.parkCar(game.bays.itemAt(0))
        var blocker = game.entityManager.getEntityArrayByType("parkedCar")[0]
        blocker.x = 250
        blocker.y = 300
        for (var dents = 1; dents <= 3; ++dents) {
            game.car.x = 120
            game.car.y = 300
            game.car.rotation = 0
            game.sinceDent = game.dentCooldown
            keyPress(Qt.Key_Up)
            tryCompare(game, "dents", dents, 5000)
            keyRelease(Qt.Key_Up)
        }
        compare(game.phase, "over")
        compare(game.best, 250)

        closeGame()
        openGame()
        compare(game.best, 250, "the best score survives a restart of the demo")
        mouseClick(game.scene, 400, 300)
        compare(game.phase, "playing")
        compare(game.score, 0)
        compare(game.dents, 0)
        compare(game.level, 1)
    }
}

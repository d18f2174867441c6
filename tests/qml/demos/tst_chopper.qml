import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Chopper played through its window: holding Space climbs, letting go
// sinks, the level flies past with the mountains slower behind it, a coin
// flown through counts, a rock column brings the helicopter down, and the
// best score survives a restart of the demo.
TestCase {
    id: testCase
    name: "Chopper"
    when: windowShown

    property var game: null

    function startDemo() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/Chopper/qml/ChopperMain.qml"))
        compare(component.status, Component.Ready, component.errorString())
        game = component.createObject(null)
        verify(game)
        game.requestActivate()
        tryVerify(function() { return game.active })
    }

    function stopDemo() {
        game.destroy()
        game = null
        wait(0)
    }

    function init() { startDemo() }
    function cleanup() { stopDemo() }

    function layers() {
        var found = []
        for (var i = 0; i < game.level.children.length; ++i) {
            if (game.level.children[i].ratio !== undefined)
                found.push(game.level.children[i])
        }
        return found
    }

    // Something of `url` right in the helicopter's way.
    function ahead(url, properties) {
        var id = game.entityManager.createEntityFromUrlWithProperties(url, properties)
        return game.entityManager.getEntityById(id)
    }

    function test_oneButtonFlightAndCoins() {
        compare(game.phase, "title")
        var heli = game.helicopter
        keyPress(Qt.Key_Space)
        compare(game.phase, "playing")
        var startY = heli.y
        tryVerify(function() { return heli.y < startY - 40 }, 3000, "holding the button climbs")
        keyRelease(Qt.Key_Space)
        var top = heli.y
        tryVerify(function() { return heli.y > top + 40 }, 3000, "letting go sinks")
        keyPress(Qt.Key_Space)

        // The level flies past; the helicopter stays put on the screen, the
        // mountains move at a fraction of the level's pace.
        var levelX = game.level.x
        var far = layers()[0]
        var farOnScreen = far.onScreen
        tryVerify(function() { return game.level.x < levelX - 200 }, 3000, "the level flies past")
        compare(heli.mapToItem(game.scene, 0, 0).x, game.startX)
        var moved = farOnScreen - far.onScreen
        fuzzyCompare(moved, (levelX - game.level.x) * far.ratio.x, 2)

        var coins = game.coins
        var score = game.score
        keyRelease(Qt.Key_Space)
        // At its nose, so that whatever the climb it flies through.
        var coin = ahead(game.coinUrl, { x: heli.x + 50, y: heli.y + 4 })
        // The cave brings coins of its own, so count at least this one.
        tryVerify(function() { return !coin.visible }, 3000, "a taken coin goes to the pool")
        verify(coin.x >= heli.x - game.startX - 100, "taken, not left behind")
        verify(game.coins >= coins + 1)
        verify(game.score >= score + 10)
    }

    function test_rocksEndTheFlightAndTheBestIsKept() {
        // No best from an earlier run: the test home keeps its storage.
        game.settings.customData = {}
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        game.coins = 50
        ahead(game.pillarUrl, { x: game.helicopter.x + 100, y: game.caveTop, height: game.caveBottom - game.caveTop })
        tryCompare(game, "phase", "over", 3000)
        var score = game.score
        verify(score >= 500)
        compare(game.best, score)
        verify(game.entityManager.getEntityArrayByType("boom").length >= 1, "the crash bursts into flames")

        stopDemo()
        startDemo()
        tryCompare(game, "best", score)
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.coins, 0)
        var pillars = game.entityManager.getEntityArrayByType("pillar")
        for (var i = 0; i < pillars.length; ++i)
            verify(pillars[i].x >= game.startX + 700, "a new cave, the rocks all ahead")
    }
}

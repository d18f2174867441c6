import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Tower Defence played through its window: a click on a pad builds a tower
// that shoots the creeps walking the road, kills pay gold and score, the
// buttons upgrade and sell, creeps that get through cost lives, and the
// last life ends the game with the best score kept across a restart.
TestCase {
    id: testCase
    name: "TowerDefence"
    when: windowShown

    property var game: null

    function openGame() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/TowerDefence/qml/TowerDefenceMain.qml"))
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
        delete data.towerDefenceBest
        game.settings.customData = data
        closeGame()
        openGame()
    }

    function cleanup() { closeGame() }

    function find(name) { return findChild(game.scene, name) }
    // A click on a button of the row at the bottom, once the row has made room for it.
    function clickButton(name) {
        var button = find(name)
        verify(button.visible)
        button.parent.forceLayout()
        mouseClick(button)
    }

    function clickPad(index) { mouseClick(game.scene, game.pads[index].x, game.pads[index].y) }

    function test_towersShootCreepsAndTheButtonsUpgradeAndSell() {
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.gold, 120)
        // Pad 0 watches the road's first corner.
        clickPad(0)
        compare(game.gold, 70)
        var tower = game.towerOnPad(0)
        verify(tower)
        verify(tower.selected)
        compare(tower.level, 1)

        clickButton("upgradeButton")
        compare(tower.level, 2)
        compare(game.gold, 10)
        verify(!find("upgradeButton").enabled, "the next level costs more than is left")

        // Space calls the first wave at once; the tower kills its creeps.
        keyClick(Qt.Key_Space)
        compare(game.wave, 1)
        tryVerify(function() { return game.score >= 20 }, 15000, "the tower kills creeps")
        verify(game.gold > 10, "kills pay")
        verify(game.entityManager.getPooledEntityArrayByType("shot").length > 0, "shots go back to the pool")

        var gold = game.gold
        clickButton("sellButton")
        compare(game.gold, gold + 55, "a sale gives back half of what went in")
        verify(!game.towerOnPad(0))
        compare(game.selectedTower, null)
    }

    function test_leaksEndTheGameAndTheBestStays() {
        keyClick(Qt.Key_Space)
        game.score = 300
        game.lives = 2
        // No towers: two creeps walk the road's last stretch, and the game is over.
        for (var i = 0; i < 2; ++i)
            game.spawnCreep("runner").launch([Qt.point(700 - i * 40, 480), Qt.point(830, 480)])
        tryCompare(game, "lives", 1, 5000)
        compare(game.phase, "playing")
        tryCompare(game, "phase", "over", 5000)
        compare(game.lives, 0)
        compare(game.best, 300)

        closeGame()
        openGame()
        compare(game.best, 300, "the best score survives a restart of the demo")
        mouseClick(game.scene, 400, 300)
        compare(game.phase, "playing")
        compare(game.score, 0)
        compare(game.lives, game.startLives)
        compare(game.entityManager.getEntityArrayByType("creep").length, 0)
    }
}

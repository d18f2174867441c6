import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Mole Mayhem played through its window: a click and a number key whack
// moles and build the combo, a miss or an escaped mole breaks it, the clock
// ends the round with the best score kept across a restart of the demo, and
// Space plays again with the moles back in their pool.
TestCase {
    id: testCase
    name: "MoleMayhem"
    when: windowShown

    property var game: null

    function openGame() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/MoleMayhem/qml/MoleMayhemMain.qml"))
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
        delete data.moleMayhemBest
        game.settings.customData = data
        closeGame()
        openGame()
    }

    function cleanup() { closeGame() }

    // A game under the test's hand: no moles of chance come up.
    function startQuietly() {
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        game.nextMoleIn = 1000
    }

    function test_whackBuildsTheComboAndMissesBreakIt() {
        compare(game.phase, "title")
        startQuietly()
        var hole = game.holes[4]
        var mole = game.createMole(4, "mole", 5)
        tryCompare(mole, "moleState", "up", 2000)
        mouseClick(game.scene, hole.x, hole.y - 40)
        compare(game.score, 10)
        compare(game.combo, 2)
        compare(mole.moleState, "bonked")
        // A dizzy mole counts no more, and then it goes back to the pool.
        mouseClick(game.scene, hole.x, hole.y - 40)
        compare(game.score, 10)
        compare(game.combo, 1, "a blow at nothing breaks the combo")
        tryVerify(function() { return !mole.visible }, 2000)
        compare(game.entityManager.getPooledEntityArrayByType("mole").length, 1)

        // Keys 7 8 9 are the top row; a golden mole is worth five at the combo.
        var first = game.createMole(6, "mole", 5)
        tryCompare(first, "moleState", "up", 2000)
        keyClick(Qt.Key_1)
        compare(game.score, 20)
        verify(game.entityManager.getPooledEntityArrayByType("mole").length === 0, "the pooled mole came back")
        var gold = game.createMole(0, "gold", 5)
        tryCompare(gold, "moleState", "up", 2000)
        keyClick(Qt.Key_7)
        compare(game.score, 20 + 50 * 2)
        compare(game.combo, 3)
        compare(game.hits, 3)

        // A mole that hides before the hammer comes breaks the combo too.
        game.createMole(2, "mole", 0.1)
        tryCompare(game, "combo", 1, 3000)
        compare(game.score, 120)
    }

    function test_theClockEndsTheRoundAndTheBestStays() {
        startQuietly()
        var mole = game.createMole(4, "mole", 5)
        tryCompare(mole, "moleState", "up", 2000)
        keyClick(Qt.Key_5)
        compare(game.score, 10)
        game.timeLeft = 0.3
        tryCompare(game, "phase", "over", 3000)
        compare(game.best, 10)
        compare(game.entityManager.getEntityArrayByType("mole").length, 0)

        closeGame()
        openGame()
        compare(game.best, 10, "the best score survives a restart of the demo")
        // A click on the title starts the round as Space does.
        mouseClick(game.scene, 400, 300)
        compare(game.phase, "playing")
        compare(game.score, 0)
        compare(game.timeLeft, game.roundLength)
        // Moles come by themselves and the clock runs down with the world.
        tryVerify(function() { return game.entityManager.getEntityArrayByType("mole").length > 0 }, 3000)
        verify(game.timeLeft < game.roundLength)
    }
}

import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Mole Mayhem played through its window: moles come up on the round's clock,
// a touch hits one and scores, one left alone ducks and counts as missed,
// the clock running out ends the round, and the best score survives a
// restart of the demo.
TestCase {
    id: testCase
    name: "MoleMayhem"
    when: windowShown

    property var game: null

    function startDemo() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/MoleMayhem/qml/MoleMayhemMain.qml"))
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

    function test_hitsAndMisses() {
        mouseClick(game.scene, 400, 300)
        compare(game.phase, "playing")
        tryVerify(function() { return game.moles().length >= 1 }, 3000, "a mole comes up")
        var mole = game.moles()[0]
        tryVerify(function() { return mole.out === 1 }, 3000, "all the way out")
        mouseClick(mole, 40, 40)
        compare(game.score, 1)
        verify(mole.hit)
        tryVerify(function() { return !mole.visible }, 3000, "a hit mole goes down to the pool")
        verify(game.entityManager.getPooledEntityArrayByType("mole").indexOf(mole) >= 0)

        // One left alone ducks and is missed.
        var missed = game.missed
        var next = game.spawnMole(game.freeHole())
        tryVerify(function() { return !next.visible }, 5000, "it ducks again")
        verify(game.missed > missed)
        compare(game.score, 1)
    }

    function test_theClockEndsTheRoundAndTheBestIsKept() {
        // No best from an earlier run: the test home keeps its storage.
        game.settings.customData = {}
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        game.score = 17
        game.clock.x = game.roundLength - 0.5
        tryCompare(game, "phase", "over", 3000)
        compare(game.timeLeft, 0)
        compare(game.best, 17)

        stopDemo()
        startDemo()
        tryCompare(game, "best", 17)
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.score, 0)
        verify(game.timeLeft > game.roundLength - 1)
    }
}

import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Memory played through its window: a touch turns a card on the engine's
// loop, two that differ turn back, a pair stays up, the last pair ends the
// round with its time and moves kept across a restart of the demo, and a
// new deal reuses the cards face down.
TestCase {
    id: testCase
    name: "Memory"
    when: windowShown

    property var game: null

    function startDemo() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/Memory/qml/MemoryMain.qml"))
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

    function touch(card) {
        mouseClick(card, card.width / 2, card.height / 2)
    }

    function cardsOf(symbol) {
        return game.cards().filter(function(card) { return card.symbol === symbol })
    }

    function settled(card) { return !card.turning }

    function test_turnsMissesAndPairs() {
        mouseClick(game.scene, 400, 300)
        compare(game.phase, "playing")
        compare(game.cards().length, 16)
        var first = cardsOf("star")[0]
        var other = cardsOf("moon")[0]
        touch(first)
        tryCompare(first, "flip", 180, 3000)
        verify(first.faceUp)
        verify(game.elapsed > 0, "the clock runs")

        // Two that differ turn back once they were seen.
        touch(other)
        compare(game.moves, 1)
        tryCompare(other, "flip", 180, 3000)
        tryCompare(first, "flip", 0, 3000)
        tryCompare(other, "flip", 0, 3000)
        compare(game.pairs, 0)

        // A pair stays up, and a touch on it changes nothing.
        var pair = cardsOf("star")
        touch(pair[0])
        tryVerify(function() { return settled(pair[0]) }, 3000)
        touch(pair[1])
        compare(game.pairs, 1)
        compare(game.moves, 2)
        tryCompare(pair[1], "flip", 180, 3000)
        verify(pair[0].matched && pair[1].matched)
        compare(game.entityManager.getEntityArrayByType("sparkle").length, 2, "a pair found sparkles")
        wait(game.showTime * 1000 + 300)
        compare(pair[0].flip, 180, "a pair stays up")
        touch(pair[0])
        compare(game.moves, 2)
        verify(!pair[0].turning)
    }

    function test_lastPairEndsTheRoundAndTheBestIsKept() {
        // No best from an earlier run: the test home keeps its storage.
        game.settings.customData = {}
        keyClick(Qt.Key_Space)
        for (var i = 0; i < game.symbols.length; ++i) {
            var pair = cardsOf(game.symbols[i])
            touch(pair[0])
            tryVerify(function() { return settled(pair[0]) }, 3000)
            touch(pair[1])
            tryVerify(function() { return settled(pair[1]) }, 3000)
        }
        compare(game.phase, "over")
        compare(game.pairs, 8)
        compare(game.moves, 8)
        var time = game.elapsed
        verify(time > 0)
        compare(game.bestTime, time)
        compare(game.fewestMoves, 8)
        wait(200)
        compare(game.elapsed, time, "the clock stops with the round")

        stopDemo()
        startDemo()
        tryVerify(function() { return Math.abs(game.bestTime - time) < 0.06 }, 3000, "the best time is kept")
        compare(game.fewestMoves, 8)

        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.pairs, 0)
        compare(game.moves, 0)
        var cards = game.cards()
        compare(cards.length, 16)
        for (var c = 0; c < cards.length; ++c)
            verify(!cards[c].faceUp && !cards[c].matched, "dealt face down")
        // A deal after a deal turns over the same cards.
        game.start()
        compare(game.entityManager.getPooledEntityArrayByType("card").length, 0)
        compare(game.cards().length, 16)
    }
}

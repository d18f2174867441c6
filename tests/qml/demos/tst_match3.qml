import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Match-3 played through its window: a swap that lines nothing up is undone
// and costs no move, one that lines up three clears them, the jewels above
// fall and new ones fill the board, the last move ends the round, and the
// best score survives a restart of the demo.
TestCase {
    id: testCase
    name: "Match3"
    when: windowShown

    property var game: null

    function startDemo() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/Match3/qml/Match3Main.qml"))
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

    function settle() {
        tryVerify(function() { return !game.busy }, 10000, "the board comes to rest")
    }

    // A board with no line anywhere, except that swapping (2, 7) with (3, 7)
    // lines up three of the sixth kind on the bottom row.
    function deal() {
        for (var c = 0; c < game.size; ++c) {
            for (var r = 0; r < game.size; ++r)
                game.jewelAt(c, r).kind = game.kinds[(c + 2 * r) % 6]
        }
        game.jewelAt(0, 7).kind = game.jewelAt(1, 7).kind = game.jewelAt(3, 7).kind = game.kinds[5]
        game.jewelAt(2, 7).kind = game.kinds[3]
        compare(game.findLines().length, 0)
    }

    function touch(column, row) {
        var jewel = game.jewelAt(column, row)
        mouseClick(jewel, jewel.width / 2, jewel.height / 2)
    }

    function boardIsWhole() {
        for (var c = 0; c < game.size; ++c) {
            for (var r = 0; r < game.size; ++r) {
                var jewel = game.jewelAt(c, r)
                if (!jewel || !jewel.visible || jewel.x !== game.xOf(c) || jewel.y !== game.yOf(r))
                    return false
            }
        }
        return true
    }

    function test_swapsClearAndTheBoardRefills() {
        mouseClick(game.scene, 400, 300)
        compare(game.phase, "playing")
        settle()
        verify(boardIsWhole(), "the deal falls into place")
        deal()

        // Nothing lines up: the swap is undone, and costs no move.
        var left = game.jewelAt(5, 0), right = game.jewelAt(6, 0)
        touch(5, 0)
        verify(left.chosen)
        touch(6, 0)
        verify(game.busy)
        settle()
        compare(game.jewelAt(5, 0), left)
        compare(game.jewelAt(6, 0), right)
        verify(boardIsWhole())
        compare(game.movesLeft, game.movesPerRound)
        compare(game.score, 0)

        // Three in a row: cleared, and the board fills again with no line left.
        var cleared = [game.jewelAt(0, 7), game.jewelAt(1, 7), game.jewelAt(2, 7)]
        touch(2, 7)
        touch(3, 7)
        settle()
        compare(game.movesLeft, game.movesPerRound - 1)
        verify(game.score >= 30, "three jewels score at least thirty")
        verify(boardIsWhole(), "the gaps are filled")
        compare(game.findLines().length, 0)
        compare(game.entityManager.getEntityArrayByType("jewel").length, 64)
        verify(game.entityManager.getEntityArrayByType("shatter").length >= 1
               || game.entityManager.getPooledEntityArrayByType("shatter").length >= 1, "cleared jewels shatter")
        var reused = cleared.filter(function(jewel) { return jewel.visible })
        verify(reused.length >= 1, "cleared jewels come back from the pool")
    }

    function test_theLastMoveEndsTheRoundAndTheBestIsKept() {
        // No best from an earlier run: the test home keeps its storage.
        game.settings.customData = {}
        keyClick(Qt.Key_Space)
        settle()
        deal()
        game.movesLeft = 1
        touch(2, 7)
        touch(3, 7)
        tryCompare(game, "phase", "over", 10000)
        var score = game.score
        verify(score >= 30)
        compare(game.best, score)

        stopDemo()
        startDemo()
        tryCompare(game, "best", score)
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.score, 0)
        compare(game.movesLeft, game.movesPerRound)
    }
}

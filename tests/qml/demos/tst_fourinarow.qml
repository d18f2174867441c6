import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0
import "../../../samples/demos/FourInARow/qml/rules.mjs" as Rules

// Four in a Row: its rules and computer player, and the game played through
// its window: a dropped disc falls into its cell and the computer replies,
// Undo takes both back, an unfinished game comes back after a restart of
// the demo, and a win counts and opens the next level for good.
TestCase {
    id: testCase
    name: "FourInARow"
    when: windowShown

    property var game: null

    function openGame() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/FourInARow/qml/FourInARowMain.qml"))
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
        delete data.fourInARow
        game.settings.customData = data
        closeGame()
        openGame()
    }

    function cleanup() { closeGame() }

    function restingDiscs() {
        return game.discs().filter(function(disc) { return disc.resting })
    }

    function waitForPlayersTurn(moves) {
        tryVerify(function() { return game.playersTurn && game.moves.length === moves }, 10000,
                  "the player's turn after " + moves + " moves")
    }

    function board(cells) {
        var result = Rules.emptyBoard()
        for (var i = 0; i < cells.length; ++i)
            result[cells[i][0] * Rules.columns + cells[i][1]] = cells[i][2]
        return result
    }

    function test_rules_data() {
        return [
            { tag: "across", cells: [[5, 1, 1], [5, 2, 1], [5, 3, 1], [5, 4, 1]], line: [36, 37, 38, 39] },
            { tag: "down", cells: [[2, 6, 2], [3, 6, 2], [4, 6, 2], [5, 6, 2]], line: [20, 27, 34, 41] },
            { tag: "slanting down", cells: [[2, 0, 1], [3, 1, 1], [4, 2, 1], [5, 3, 1]], line: [14, 22, 30, 38] },
            { tag: "slanting up", cells: [[5, 2, 2], [4, 3, 2], [3, 4, 2], [2, 5, 2]], line: [19, 25, 31, 37] },
            { tag: "three only", cells: [[5, 1, 1], [5, 2, 1], [5, 3, 1]], line: null },
            { tag: "broken by the other side", cells: [[5, 1, 1], [5, 2, 1], [5, 3, 2], [5, 4, 1]], line: null }
        ]
    }

    function test_rules(data) {
        var found = Rules.winningLine(board(data.cells))
        if (data.line)
            compare(found.slice().sort(function(a, b) { return a - b }), data.line)
        else
            compare(found, null)
    }

    function test_computerTakesAWinAndBlocksALoss() {
        // Three of its own in column 5 with room above: it wins there, even
        // with the player threatening too, at every level.
        var winning = board([[5, 5, 2], [4, 5, 2], [3, 5, 2], [5, 0, 1], [5, 1, 1], [5, 2, 1]])
        var threatened = board([[5, 0, 1], [5, 1, 1], [5, 2, 1], [5, 6, 2], [4, 6, 2]])
        for (var depth = 2; depth <= 6; depth += 2) {
            compare(Rules.bestColumn(winning.slice(), 2, depth), 5, "wins at depth " + depth)
            compare(Rules.bestColumn(threatened.slice(), 2, depth), 3, "blocks at depth " + depth)
        }
        var full = Rules.boardFromMoves([0, 0, 0, 0, 0, 0])
        compare(Rules.landingRow(full, 0), -1)
        compare(Rules.landingRow(full, 1), 5)
    }

    function test_dropReplyUndoAndResume() {
        compare(game.phase, "title")
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.level, 0)

        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Space)
        // The disc falls by physics and comes to rest in the bottom cell of column 4.
        tryVerify(function() { return restingDiscs().length >= 1 }, 10000, "the disc comes to rest")
        var mine = game.discs()[0]
        compare(mine.cell, 5 * Rules.columns + 4)
        compare(mine.y, game.cellPosition(mine.cell).y)
        waitForPlayersTurn(2)
        compare(restingDiscs().length, 2, "the computer's reply rests too")

        keyClick(Qt.Key_U)
        compare(game.moves, [])
        compare(game.discs().length, 0)

        keyClick(Qt.Key_Space) // column 4 again
        waitForPlayersTurn(2)
        var played = game.moves

        // Quit in the middle; the next start offers the game back.
        closeGame()
        openGame()
        compare(game.phase, "title")
        verify(game.savedGame)
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.moves, played)
        compare(restingDiscs().length, 2)
        var cells = game.discs().map(function(disc) { return disc.cell }).sort()
        var expected = []
        var rebuilt = Rules.boardFromMoves(played)
        for (var cell = 0; cell < rebuilt.length; ++cell)
            if (rebuilt[cell] !== 0) expected.push(cell)
        compare(cells, expected.sort())
    }

    function test_winOpensTheNextLevel() {
        // Two of the player's discs at the bottom of columns 1 and 2, the
        // computer's on top of them: a third in column 3 makes a threat on
        // both ends, and only one can be blocked.
        var data = game.settings.customData || {}
        data.fourInARow = { "savedGame": { "level": 0, "moves": [1, 1, 2, 2] }, "unlockedLevel": 0,
                            "stats": { "won": 0, "lost": 0, "draw": 0 } }
        game.settings.customData = data
        closeGame()
        openGame()
        keyClick(Qt.Key_Space)
        compare(game.moves, [1, 1, 2, 2])
        game.playerDrops(3)
        waitForPlayersTurn(6)
        var bottom = Rules.boardFromMoves(game.moves)
        game.playerDrops(bottom[5 * Rules.columns + 0] === 0 ? 0 : 4)
        tryCompare(game, "phase", "over", 10000)
        compare(game.outcome, "won")
        compare(game.discs().filter(function(disc) { return disc.winning }).length, 4)
        compare(game.stats.won, 1)
        compare(game.unlockedLevel, 1)
        compare(game.savedGame, null)

        closeGame()
        openGame()
        compare(game.unlockedLevel, 1)
        compare(game.stats.won, 1)
        compare(game.savedGame, null)
        var medium = findChild(game.contentItem, "level1")
        verify(medium.enabled)
        mouseClick(medium)
        compare(game.phase, "playing")
        compare(game.level, 1)
    }
}

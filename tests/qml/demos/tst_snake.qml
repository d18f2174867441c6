import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Snake played through its window: it moves a cell at a time on the game's
// loop and turns on the arrow keys, never straight back; an apple makes it
// longer and faster; a wall or its own body ends the game; the best score
// survives a restart of the demo.
TestCase {
    id: testCase
    name: "Snake"
    when: windowShown

    property var game: null

    function startDemo() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/Snake/qml/SnakeMain.qml"))
        compare(component.status, Component.Ready, component.errorString())
        game = component.createObject(null)
        verify(game)
        game.requestActivate()
        tryVerify(function() { return game.active })
    }

    function stopDemo() {
        if (system.gamePaused)
            system.resumeGameForObject(game)
        game.destroy()
        game = null
        wait(0)
    }

    function init() { startDemo() }
    function cleanup() { stopDemo() }

    function apple() { return game.entityManager.getEntityArrayByType("apple")[0] }

    // Turns on `key` and waits until the head has moved that way.
    function steer(key, direction) {
        keyClick(key)
        tryCompare(game, "direction", direction, 3000)
    }

    // The same with the game paused: steps the world until the head has turned.
    function steerStepByStep(key, direction) {
        keyClick(key)
        for (var steps = 0; steps < 60 && game.direction !== direction; ++steps)
            nimboScheduler.stepOnce()
        compare(game.direction, direction)
    }

    function test_movesTurnsAndGrows() {
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.body.length, game.startLength - 1)
        var column = game.head.column
        tryVerify(function() { return game.head.column >= column + 2 }, 3000, "the snake moves right on the loop")
        compare(game.head.x, game.head.column * game.cell)

        // Up turns it; Down right after is straight back and is ignored.
        var row = game.head.row
        steer(Qt.Key_Up, "up")
        keyClick(Qt.Key_Down)
        tryVerify(function() { return game.head.row <= row - 2 }, 3000, "the snake goes up")
        compare(game.direction, "up")
        compare(game.head.heading, 270)

        // An apple right ahead is eaten: a point, a piece more, a quicker pace.
        var interval = game.moveInterval
        var length = game.body.length
        game.place(apple(), game.head.column, game.head.row - 2)
        tryCompare(game, "score", 1, 3000)
        tryVerify(function() { return game.body.length === length + 1 }, 3000, "the snake grows")
        verify(game.moveInterval < interval)
        verify(apple() !== undefined, "a new apple lies on the field")
        verify(!game.occupied(apple().column, apple().row), "not under the snake")
        compare(game.phase, "playing")
    }

    function test_crashesEndTheGameAndTheBestIsKept() {
        // No best from an earlier run: the test home keeps its storage.
        game.settings.customData = {}
        var cases = [{ tag: "own body", growBy: 3, inField: true, turns: [[Qt.Key_Up, "up"], [Qt.Key_Left, "left"], [Qt.Key_Down, "down"]] },
                     { tag: "wall", growBy: 0, inField: false, turns: [[Qt.Key_Up, "up"]] }]
        for (var i = 0; i < cases.length; ++i) {
            keyClick(Qt.Key_Space)
            compare(game.phase, "playing", cases[i].tag)
            // Out of the way: an apple eaten on the way would add a point.
            game.place(apple(), 0, game.rows - 1)
            game.score = 40 + i
            // A long body, for the snake to curl into.
            game.growing = cases[i].growBy
            tryVerify(function() { return game.body.length === game.startLength - 1 + cases[i].growBy }, 3000, "it grows")
            // The snake moves every 3.3 frames, and a turn noticed one move
            // late would make the curl miss the body: it is steered with the
            // game paused, one world step at a time.
            system.pauseGameForObject(game)
            for (var t = 0; t < cases[i].turns.length; ++t)
                steerStepByStep(cases[i].turns[t][0], cases[i].turns[t][1])
            system.resumeGameForObject(game)
            tryCompare(game, "phase", "over", 5000, cases[i].tag)
            var head = game.head
            compare(head.row >= 0 && head.row < game.rows && head.column >= 0 && head.column < game.columns,
                    cases[i].inField, cases[i].tag + ": where it crashed")
        }
        compare(game.best, 41)
        var crashedAt = game.head.row
        wait(400)
        compare(game.head.row, crashedAt, "the snake stops where it crashed")

        stopDemo()
        startDemo()
        tryCompare(game, "best", 41)
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.score, 0)
        compare(game.body.length, game.startLength - 1)
    }
}

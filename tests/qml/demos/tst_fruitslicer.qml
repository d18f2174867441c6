import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Fruit Slicer played through its window: a swipe of the mouse across the
// fruit slices it and scores, three in one swipe score a bonus, and three
// fruits let fall or one bomb sliced end the game, with the best score kept
// across a restart of the demo and the fruit back in its pool.
TestCase {
    id: testCase
    name: "FruitSlicer"
    when: windowShown

    property var game: null

    function openGame() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/FruitSlicer/qml/FruitSlicerMain.qml"))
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
        delete data.fruitSlicerBest
        game.settings.customData = data
        closeGame()
        openGame()
    }

    function cleanup() { closeGame() }

    // A game under the test's hand: no volleys of chance.
    function startQuietly() {
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        game.nextVolleyIn = 1000
    }

    // Fruit thrown straight up from these xs, waited for at the top of its flight.
    function throwUp(kind, xs) {
        var thrown = []
        for (var i = 0; i < xs.length; ++i)
            thrown.push(game.throwFruit(kind, xs[i], Qt.point(0, -600)))
        tryVerify(function() { return thrown[0].collider.linearVelocity.y > -60 }, 3000, "the fruit reaches the top")
        return thrown
    }

    // A horizontal swipe with the button held, in short moves as a hand makes.
    function swipe(y, fromX, toX) {
        mousePress(game.scene, fromX, y)
        for (var x = fromX; x <= toX; x += 40)
            mouseMove(game.scene, x, y, -1, Qt.LeftButton)
        mouseRelease(game.scene, toX, y)
    }

    function centreY(fruit) { return fruit.y + fruit.height / 2 }

    function test_swipesSliceAndThreeAtOnceScoreDouble() {
        startQuietly()
        var apple = throwUp("apple", [372])[0]
        swipe(centreY(apple), 250, 550)
        verify(apple.sliced)
        compare(game.score, 1)

        var three = throwUp("orange", [150, 374, 600])
        swipe(centreY(three[0]), 60, 740)
        verify(three[0].sliced && three[1].sliced && three[2].sliced)
        compare(game.score, 1 + 1 + 1 + 2)

        // Sliced halves fall out of the view and cost nothing.
        tryVerify(function() { return game.entityManager.getEntityArrayByType("fruit").length === 0 }, 5000)
        compare(game.misses, 0)
        compare(game.entityManager.getPooledEntityArrayByType("fruit").length, 4)
        var reused = game.throwFruit("orange", 300, Qt.point(0, -600))
        verify(!reused.sliced, "a fruit from the pool comes back whole")
        compare(game.entityManager.getPooledEntityArrayByType("fruit").length, 3)
    }

    function test_fallenFruitAndABombEndTheGame() {
        startQuietly()
        var apple = throwUp("apple", [372])[0]
        swipe(centreY(apple), 250, 550)
        compare(game.score, 1)
        // A bomb let fall is no miss; three fruits are.
        throwUp("bomb", [100])
        throwUp("melon", [200, 400, 600])
        tryCompare(game, "misses", 3, 5000)
        compare(game.phase, "over")
        compare(game.best, 1)

        closeGame()
        openGame()
        compare(game.best, 1, "the best score survives a restart of the demo")
        mouseClick(game.scene, 400, 300)
        compare(game.phase, "playing")
        game.nextVolleyIn = 1000
        var bomb = throwUp("bomb", [372])[0]
        swipe(centreY(bomb), 250, 550)
        compare(game.phase, "over")
        compare(game.best, 1)
    }
}

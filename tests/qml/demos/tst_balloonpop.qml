import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Balloon Pop played through its window: a touch pops a balloon and scores,
// a spiked ball and escaping balloons cost lives until the game is over, the
// best score is kept across a restart of the demo, and a new round plays on.
TestCase {
    id: testCase
    name: "BalloonPop"
    when: windowShown

    property var game: null

    function startDemo() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/BalloonPop/qml/BalloonPopMain.qml"))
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

    function balloons() { return game.entityManager.getEntityArrayByType("balloon") }

    // A balloon of `kind` in the middle of the scene, standing still, so a
    // touch finds it wherever the game's own balloons are.
    function stillBalloon(kind) {
        var balloon = game.spawnBalloon(kind, 376)
        balloon.y = 260
        balloon.z = 10
        balloon.collider.linearVelocity = Qt.point(0, 0)
        return balloon
    }

    function test_touchPopsAndScores() {
        compare(game.phase, "title")
        mouseClick(game.scene, 400, 300)
        compare(game.phase, "playing")
        // The world's clock raises balloons from below the scene.
        tryVerify(function() { return balloons().length >= 2 }, 5000, "balloons rise")
        var riser = balloons()[0]
        var y = riser.y
        tryVerify(function() { return riser.y < y - 20 }, 3000, "a balloon rises")

        var cases = [{ kind: "red", points: 1 }, { kind: "gold", points: 5 }]
        for (var i = 0; i < cases.length; ++i) {
            var score = game.score
            var balloon = stillBalloon(cases[i].kind)
            mouseClick(balloon, balloon.width / 2, 30)
            compare(game.score, score + cases[i].points, cases[i].kind)
            verify(!balloon.visible, "a popped balloon goes to the pool")
            verify(game.entityManager.getPooledEntityArrayByType("balloon").indexOf(balloon) >= 0)
        }
        verify(game.entityManager.getEntityArrayByType("burst").length >= 1, "a pop bursts into shreds")
        // The shreds fade on the world's clock and their entity returns to the pool.
        tryVerify(function() { return game.entityManager.getPooledEntityArrayByType("burst").length >= 1 }, 3000)
        var next = stillBalloon("blue")
        verify(game.entityManager.getPooledEntityArrayByType("balloon").indexOf(next) < 0, "a pooled balloon is reused")
    }

    function test_livesRunOutAndTheBestIsKept() {
        game.start()
        game.score = 321
        // The spiked ball costs a life and gives nothing.
        var spike = stillBalloon("spike")
        mouseClick(spike, spike.width / 2, spike.height / 2)
        compare(game.lives, game.startLives - 1)
        compare(game.score, 321)
        // Balloons that reach the sky cost the rest.
        for (var i = 0; i < game.startLives - 1; ++i)
            game.spawnBalloon("green", 100 + i * 150).collider.linearVelocity = Qt.point(0, -900)
        tryCompare(game, "phase", "over", 5000)
        compare(game.lives, 0)
        compare(game.best, 321)

        stopDemo()
        startDemo()
        tryCompare(game, "best", 321)
        compare(game.phase, "title")
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.score, 0)
        compare(game.lives, game.startLives)
    }
}

import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Pong played through its window: each player's keys move their own paddle
// and the walls stop it, a paddle sends the ball back faster and steeper the
// nearer its end it was hit, a ball past a paddle is the other player's
// point, seven points win, and the longest rally survives a restart of the
// demo.
TestCase {
    id: testCase
    name: "Pong"
    when: windowShown

    property var game: null

    function startDemo() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/Pong/qml/PongMain.qml"))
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

    // The served ball, put at (x, y) and sent with `velocity`.
    function sendBall(x, y, velocity) {
        tryVerify(function() { return game.currentBall() !== undefined }, 5000, "a ball is served")
        var ball = game.currentBall()
        ball.x = x
        ball.y = y
        ball.collider.linearVelocity = velocity
        return ball
    }

    function speedOf(ball) {
        var v = ball.collider.linearVelocity
        return Math.sqrt(v.x * v.x + v.y * v.y)
    }

    function test_keysMovePaddlesAndPaddlesReturnTheBall() {
        compare(game.phase, "title")
        // Nothing kept from the other test.
        game.settings.customData = {}
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")

        // W moves only the left paddle up, until the top wall stops it.
        var rightY = game.rightPaddle.y
        keyPress(Qt.Key_W)
        tryVerify(function() { return game.leftPaddle.y <= 0 }, 3000, "the left paddle goes up to the wall")
        wait(100)
        verify(game.leftPaddle.y > -10, "the wall stops it")
        keyRelease(Qt.Key_W)
        compare(game.rightPaddle.y, rightY)
        // Down moves only the right one.
        var leftY = game.leftPaddle.y
        keyPress(Qt.Key_Down)
        tryVerify(function() { return game.rightPaddle.y > rightY + 60 }, 3000, "the right paddle goes down")
        keyRelease(Qt.Key_Down)
        compare(game.leftPaddle.y, leftY)

        var paddle = game.leftPaddle
        var cases = [{ tag: "middle", offset: 0, steep: false }, { tag: "end", offset: 42, steep: true }]
        for (var i = 0; i < cases.length; ++i) {
            var rally = game.rally
            var ball = sendBall(paddle.x + 60, paddle.y + paddle.height / 2 - 12 + cases[i].offset, Qt.point(-300, 0))
            tryCompare(game, "rally", rally + 1, 3000, cases[i].tag)
            var v = ball.collider.linearVelocity
            verify(v.x > 0, cases[i].tag + ": the ball goes back")
            verify(speedOf(ball) > 300 * 1.05, cases[i].tag + ": and faster")
            compare(Math.abs(v.y) > Math.abs(v.x) * 0.5, cases[i].steep, cases[i].tag + ": steepness")
        }
        verify(game.entityManager.getEntityArrayByType("spark").length >= 1, "a hit sparks")
        compare(game.longestRally, 2)
    }

    function test_goalsWinTheGameAndTheLongestRallyIsKept() {
        game.start()
        // Past the right paddle: the left player's point, and the ball goes to the pool.
        game.rightPaddle.y = 0
        var ball = sendBall(600, 480, Qt.point(500, 0))
        tryCompare(game, "leftScore", 1, 3000)
        compare(game.rightScore, 0)
        verify(!ball.visible)
        compare(game.entityManager.getPooledEntityArrayByType("ball").length, 1)
        // The next serve reuses it.
        tryVerify(function() { return game.currentBall() === ball }, 3000, "the pooled ball is served again")

        game.leftScore = game.winningScore - 1
        game.rally = 0
        var settingsData = Object.assign({}, game.settings.customData)
        settingsData.pongLongestRally = 99
        game.settings.customData = settingsData
        sendBall(600, 480, Qt.point(500, 0))
        tryCompare(game, "phase", "over", 3000)
        compare(game.winner, "left")

        stopDemo()
        startDemo()
        tryCompare(game, "longestRally", 99)
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.leftScore, 0)
        compare(game.rightScore, 0)
    }
}

import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Pinball played through its window: the plunger shoots the ball out of the
// shooter lane, the flippers swing on the keys, a bumper kicks and scores,
// three lanes raise the multiplier and bring a second ball, and draining the
// last ball ends the game with its score among the kept best ones, which a
// new start of the demo still shows.
TestCase {
    id: testCase
    name: "Pinball"
    when: windowShown

    property var game: null

    function openGame() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/Pinball/qml/PinballMain.qml"))
        compare(component.status, Component.Ready, component.errorString())
        game = component.createObject(null)
        verify(game)
        game.requestActivate()
        tryVerify(function() { return game.active })
    }

    function init() { openGame() }

    function cleanup() {
        game.destroy()
        game = null
        wait(0)
    }

    function balls() { return game.balls() }

    // Puts a ball at a point of the table, unturned and not spinning (a ball
    // turns about its corner); the body follows its item.
    function place(ball, x, y, vx, vy) {
        ball.rotation = 0
        ball.x = x
        ball.y = y
        ball.collider.linearVelocity = Qt.point(vx || 0, vy || 0)
        ball.collider.angularVelocity = 0
    }

    function test_plungeFlipAndBumper() {
        compare(game.phase, "title")
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(balls().length, 1)
        var ball = balls()[0]
        tryVerify(function() { return ball.y > 600 }, 5000, "the served ball rests on the plunger")

        keyPress(Qt.Key_Space)
        tryVerify(function() { return game.plunger.pull > 40 }, 5000, "holding Space pulls the plunger down")
        keyRelease(Qt.Key_Space)
        tryVerify(function() { return ball.y < 250 }, 5000, "the plunger shoots the ball up the lane")

        // The left flipper rests tip down and swings up while its key is held.
        tryVerify(function() { return game.leftFlipper.joint.getJointAngle() > 25 })
        keyPress(Qt.Key_Left)
        tryVerify(function() { return game.leftFlipper.joint.getJointAngle() < -25 }, 5000, "the flipper swings up")
        keyRelease(Qt.Key_Left)
        tryVerify(function() { return game.leftFlipper.joint.getJointAngle() > 25 }, 5000, "the flipper falls back")

        // Dropped onto a bumper, the ball is kicked away and scores.
        var bumper = game.bumpers.at(0)
        // The ball has been in play: it may have met this bumper already.
        var before = game.score
        var hitsBefore = bumper.hits
        // Looked at after every step: on a slow machine the kicked ball may
        // meet something else before the test looks.
        var fastestUp = 0
        var watch = function() { fastestUp = Math.min(fastestUp, ball.collider.linearVelocity.y) }
        game.world.stepped.connect(watch)
        place(ball, bumper.x + bumper.radius - ball.radius, bumper.y - 3 * ball.radius, 0, 150)
        tryCompare(bumper, "hits", hitsBefore + 1, 5000)
        // It falls at 150 pixels a second; only the kick sends it up this
        // fast. The kick is set in the contact, so it shows after the step.
        tryVerify(function() { return fastestUp < -300 }, 2000, "kicked back up")
        game.world.stepped.disconnect(watch)
        verify(game.score >= before + 100, "the bumper scores")
    }

    function test_lanesRaiseTheMultiplierWithASecondBall() {
        game.start()
        var ball = balls()[0]
        for (var lane = 0; lane < 3; ++lane) {
            var sensor = game.lanes.at(lane)
            place(ball, sensor.x + 5, sensor.y + 7, 0, 0)
            tryVerify(function() { return game.lanesLit[lane] || game.multiplier === 2 }, 5000, "lane " + lane + " lights")
            place(ball, 200, 450, 0, 0) // out again, so the next lane is a new contact
            wait(50)
        }
        compare(game.multiplier, 2)
        compare(game.lanesLit, [false, false, false])
        compare(balls().length, 2)
        compare(game.score, 50 + 50 + 50 * 1 + 1000) // the third lane still at 1x, the bonus too

        // Draining one of two balls loses no ball.
        place(balls()[0], 200, 700, 0, 100)
        tryVerify(function() { return balls().length === 1 }, 5000, "the drained ball leaves the table")
        compare(game.ballsLeft, 3)
    }

    function test_gameOverKeepsTheBestScoresAndRestarts() {
        game.start()
        game.score = 4321
        for (var left = 3; left > 0; --left) {
            place(balls()[0], 200, 695, 0, 50)
            tryCompare(game, "ballsLeft", left - 1, 5000)
        }
        compare(game.phase, "over")
        verify(game.highScores.indexOf(4321) >= 0)
        compare(game.settings.customData.pinballScores, game.highScores)
        var kept = game.highScores

        // A new start of the demo reads them back.
        cleanup()
        openGame()
        compare(game.highScores, kept)
        compare(game.best, kept[0])
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.score, 0)
        compare(game.ballsLeft, 3)
        compare(game.multiplier, 1)
    }
}

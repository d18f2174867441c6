import QtQuick 2.5
import QtMultimedia 5.5
import QtTest 1.1
import Nimbo 2.0

// Meadow Dash played through its window: a key jumps the runner with its
// sound, a coin in the runner's way is picked up with its sound and scores,
// a crate ends the run and keeps the best score, Space runs again, and the
// best score is still there when the demo starts anew.
TestCase {
    id: testCase
    name: "MeadowDash"
    when: windowShown

    property var game: null

    function open() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/MeadowDash/qml/MeadowDashMain.qml"))
        compare(component.status, Component.Ready, component.errorString())
        game = component.createObject(null)
        verify(game)
        game.requestActivate()
        tryVerify(function() { return game.active })
        tryVerify(function() { return game.settings.fullyCompleted })
    }

    function close() {
        game.destroy()
        game = null
        wait(0)
    }

    function init() { open() }
    function cleanup() { close() }

    // Whether `effect` started playing from now on: short effects may be
    // over before a poll would see them.
    function playRecorder(effect) {
        var record = { started: 0 }
        effect.playingChanged.connect(function() { if (effect.playing) ++record.started })
        return record
    }

    // Starts a run in which nothing comes but what the test puts there.
    function startQuietRun() {
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        game.nextCrateAt = game.nextCoinsAt = 1e9
        game.entityManager.removeEntitiesByFilter(["crate", "coin"])
        tryVerify(function() { return game.runner.onGround }, 3000, "the runner lands on the ground")
    }

    // An entity put just ahead of the runner, sliding towards it.
    function putBeforeTheRunner(url, lift) {
        var id = game.entityManager.createEntityFromUrlWithProperties(url, {
            x: game.runner.x + game.runner.width + 30, y: game.groundTop - lift, speed: game.speed
        })
        return game.entityManager.getEntityById(id)
    }

    function test_jumpAndPickUp() {
        compare(game.phase, "title")
        tryCompare(game.music, "playing", true, 5000, "the music plays from the start")
        startQuietRun()
        tryCompare(game.jumpSound, "status", SoundEffect.Ready, 5000)

        var jumps = playRecorder(game.jumpSound)
        var groundY = game.runner.y
        var cameraY = game.level.y
        keyClick(Qt.Key_Up)
        tryVerify(function() { return game.runner.y < groundY - 80 }, 3000, "the runner jumps")
        verify(!game.runner.onGround)
        tryVerify(function() { return game.level.y > cameraY + 20 }, 3000, "the camera rises with the runner")
        tryVerify(function() { return jumps.started > 0 }, 3000, "the jump sounds")
        keyClick(Qt.Key_Up)
        compare(jumps.started, 1, "no second jump in the air")
        tryVerify(function() { return game.runner.onGround }, 3000, "and lands again")
        tryVerify(function() { return game.level.y === cameraY }, 3000, "the camera is back")

        // A coin at the runner's height a little ahead.
        tryCompare(game.pickupSound, "status", SoundEffect.Ready, 5000)
        var pickups = playRecorder(game.pickupSound)
        var score = game.score
        var coins = game.coins
        var coin = putBeforeTheRunner(game.coinUrl, 40)
        tryCompare(game, "coins", coins + 1, 3000, "the coin is picked up")
        verify(game.score >= score + game.coinPoints)
        verify(!coin.visible, "the coin went to the pool")
        verify(game.entityManager.getPooledEntityArrayByType("coin").indexOf(coin) >= 0)
        tryVerify(function() { return pickups.started > 0 }, 3000, "the pickup sounds")
        compare(game.phase, "playing")
    }

    function test_crateEndsTheRunAndTheBestStays() {
        startQuietRun()
        var best = game.best
        // Far beyond any best a run of this test can have left behind.
        game.distance = (best + 100) * game.pixelsPerPoint
        var hits = playRecorder(game.hitSound)
        putBeforeTheRunner(game.crateUrl, 40)
        tryCompare(game, "phase", "over", 3000, "a crate ends the run")
        var score = game.score
        verify(score > best)
        compare(game.best, score)
        compare(game.settings.customData.meadowDashBest, score)
        tryVerify(function() { return hits.started > 0 }, 3000, "the crash sounds")

        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.score, 0)
        compare(game.coins, 0)
        compare(game.entityManager.getEntityArrayByType("crate").length, 0, "the crates went back to the pool")
        compare(game.best, score)

        close()
        open()
        compare(game.phase, "title")
        compare(game.best, score, "the best score survives a new start of the demo")
    }

    function test_musicFollowsTheSetting() {
        tryCompare(game.music, "playing", true, 5000)
        mouseClick(findChild(game.scene, "musicSwitch"))
        compare(game.settings.musicEnabled, false)
        tryCompare(game.music, "playing", false, 3000)
        compare(game.phase, "title", "the switch does not start the game")
        mouseClick(findChild(game.scene, "musicSwitch"))
        compare(game.settings.musicEnabled, true)
        tryCompare(game.music, "playing", true, 3000)
    }
}

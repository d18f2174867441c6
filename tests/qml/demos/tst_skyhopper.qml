import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Sky Hopper played through its window: the hopper rises through a cloud
// from below and bounces off its top, the keys steer it, the camera follows
// the climb upwards only, and a fall out of the view ends the climb with
// the best height kept across a restart of the demo.
TestCase {
    id: testCase
    name: "SkyHopper"
    when: windowShown

    property var game: null

    function openGame() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/SkyHopper/qml/SkyHopperMain.qml"))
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
        delete data.skyHopperBest
        game.settings.customData = data
        closeGame()
        openGame()
    }

    function cleanup() { closeGame() }

    function velocityY() { return game.hopper.collider.linearVelocity.y }

    function test_throughFromBelowAndBounceOffTheTop() {
        compare(game.phase, "title")
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        verify(velocityY() < 0, "the climb starts with a hop")

        // One cloud just above the rising hopper, and nothing else.
        game.entityManager.removeEntitiesByFilter(["platform"])
        var cloud = game.entityManager.getEntityById(game.entityManager.createEntityFromUrlWithProperties(
            game.platformUrl, { x: game.hopper.x - 27, y: game.hopper.y - 70 }))
        game.highestPlatformY = -1e9 // no more clouds of chance
        tryVerify(function() { return game.hopper.y + game.hopper.height < cloud.y && velocityY() > 0 }, 3000,
                  "the hopper went up through the cloud and comes down")
        tryVerify(function() { return velocityY() < 0 }, 3000, "it bounces off the cloud's top")
        verify(game.hopper.y + game.hopper.height <= cloud.y + 10, "on top, not through it")
        verify(game.score > 0)

        var x = game.hopper.x
        keyPress(Qt.Key_Right)
        tryVerify(function() { return game.hopper.x > x + 30 }, 2000, "Right steers")
        keyRelease(Qt.Key_Right)
    }

    function test_theCameraFollowsUpAndAFallEndsTheClimb() {
        keyClick(Qt.Key_Space)
        var firstTop = game.cameraTop
        // Lift the hopper as a few bounces would.
        game.hopper.y -= 400
        tryVerify(function() { return game.cameraTop < firstTop - 100 }, 3000, "the camera went up")
        tryVerify(function() { return Math.abs(game.level.y + game.cameraTop) < 1 }, 1000, "the level moves with it")
        var top = game.cameraTop
        var height = game.score
        verify(height >= 40)

        // Without clouds the hopper falls, the camera stays, and the climb ends.
        game.highestPlatformY = -1e9
        game.entityManager.removeEntitiesByFilter(["platform"])
        tryCompare(game, "phase", "over", 5000)
        verify(game.cameraTop <= top)
        compare(game.best, game.score)
        verify(game.best >= height)
        var best = game.best
        verify(game.entityManager.getPooledEntityArrayByType("platform").length > 0, "the clouds went to the pool")

        closeGame()
        openGame()
        compare(game.best, best, "the best height survives a restart of the demo")
        mouseClick(game.scene, 240, 320)
        compare(game.phase, "playing")
        compare(game.score, 0)
        compare(game.cameraTop, game.skyHeight - game.scene.height)
    }
}

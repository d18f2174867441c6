import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Pebble Peaks played through its window on two small levels made for the
// test (written by tools/make-platformer-levels): the hero stomps a beetle,
// picks up a coin, jumps up through a one-way ledge and lands on it, and
// reaches the flag, which unlocks the next level for good; a lift carries
// it over a gorge; and a fall with the last life ends the game.
TestCase {
    id: testCase
    name: "PebblePeaks"
    when: windowShown

    property var game: null

    function openGame() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/PebblePeaks/qml/PebblePeaksMain.qml"))
        compare(component.status, Component.Ready, component.errorString())
        game = component.createObject(null, { levelsFolder: Qt.resolvedUrl("pebblepeaks/") })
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
        delete data.pebblePeaks
        game.settings.customData = data
        game.loadProgress()
    }

    function cleanup() { closeGame() }

    function heroFeet() { return game.hero.y + game.hero.height }
    function find(name) { return findChild(game.scene, name) }

    function test_playTheFirstLevelAndUnlockTheNext() {
        compare(game.levelCount, 2)
        mouseClick(game.scene, 400, 240)
        compare(game.phase, "select")
        verify(find("levelButton2").locked, "only the first level is open at first")
        waitForRendering(game.scene)
        mouseClick(find("levelButton1"))
        compare(game.phase, "playing")
        compare(game.levelName, "Test Walk")

        // The hero starts above a beetle and lands on it.
        compare(game.entityManager.getEntityArrayByType("beetle").length, 1)
        tryCompare(game, "score", game.stompPoints, 10000, "the fall flattened the beetle")
        compare(game.lives, game.startLives)
        compare(game.entityManager.getEntityArrayByType("beetle").length, 0)
        verify(game.entityManager.getPooledEntityArrayByType("beetle").length > 0, "the beetle went to the pool")

        // Running right picks up the coin on the way.
        tryVerify(function() { return game.hero.onGround }, 10000)
        keyPress(Qt.Key_Right)
        tryCompare(game, "levelCoins", 1, 10000)
        compare(game.score, game.stompPoints + game.coinPoints)

        // Under the ledge, a jump goes up through it and lands on its top.
        var ledge = game.entityManager.getEntityArrayByType("ledge")[0]
        tryVerify(function() { return game.hero.x > ledge.x + 10 }, 10000)
        verify(game.hero.y > ledge.y + ledge.height, "the hero walked under the ledge")
        keyPress(Qt.Key_Space)
        tryVerify(function() { return heroFeet() < ledge.y }, 10000, "up through the ledge")
        keyRelease(Qt.Key_Right)
        tryVerify(function() { return game.hero.collider.linearVelocity.y > 0 }, 10000)
        compare(game.hero.pose, "fall")
        keyRelease(Qt.Key_Space)
        tryVerify(function() { return game.hero.onGround }, 10000)
        verify(Math.abs(heroFeet() - ledge.y) < 3, "landed on the ledge's top, at " + heroFeet())
        compare(game.hero.pose, "idle")
        keyPress(Qt.Key_Right)
        tryCompare(game.hero, "pose", "run")

        // On to the flag: the level is cleared and the next one is open.
        tryCompare(game, "phase", "cleared", 10000)
        keyRelease(Qt.Key_Right)
        compare(game.unlocked, 2)
        compare(game.records[1].coins, 1)
        verify(game.records[1].time > 0)
        compare(game.bestScore, game.score)

        closeGame()
        openGame()
        compare(game.unlocked, 2, "the unlocked level survives a restart of the demo")
        compare(game.records[1].coins, 1)
        mouseClick(game.scene, 400, 240)
        verify(!find("levelButton2").locked)
        compare(find("levelButton1").detail, "1 coins, " + game.records[1].time + " s")
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.levelNumber, 2, "Space plays the newest open level")
    }

    function test_aLiftCarriesTheHeroOverTheGorge() {
        game.unlocked = 2
        game.newGame(2)
        var lift = game.entityManager.getEntityArrayByType("lift")[0]
        tryVerify(function() { return game.hero.onGround }, 10000)
        var startX = game.hero.x
        // Without a key, the hero rides along at the lift's speed.
        tryVerify(function() { return lift.x > 300 }, 10000)
        verify(game.hero.onGround)
        verify(game.hero.x > startX + 200, "carried from " + startX + " to " + game.hero.x)
        compare(game.hero.pose, "idle")
        verify(Math.abs(heroFeet() - lift.y) < 3)
        keyPress(Qt.Key_Right)
        tryCompare(game, "phase", "cleared", 10000)
        keyRelease(Qt.Key_Right)
        compare(game.unlocked, 2, "the last level unlocks nothing more")
        compare(find("nextButton").text, "Levels")
    }

    function test_aFallWithTheLastLifeEndsTheGame() {
        game.unlocked = 2
        game.newGame(2)
        game.score = 120
        // Two falls into the gorge: the first costs a life and starts over.
        tryVerify(function() { return game.hero.onGround }, 10000)
        game.hero.x = 480
        game.hero.y = 430
        tryCompare(game, "lives", game.startLives - 1, 10000)
        compare(game.phase, "playing")
        fuzzyCompare(game.hero.x, game.startPoint.x, 20)
        game.lives = 1
        game.hero.x = 480
        game.hero.y = 430
        tryCompare(game, "phase", "over", 10000)
        compare(game.bestScore, 120)
        waitForRendering(game.scene)
        mouseClick(find("nextButton"))
        compare(game.phase, "playing")
        compare(game.lives, game.startLives)
        compare(game.score, 0)
        closeGame()
        openGame()
        compare(game.bestScore, 120, "the best score survives a restart")
    }
}

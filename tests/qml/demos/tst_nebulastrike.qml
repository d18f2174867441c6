import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Nebula Strike played through its window: the first stage's fighters fly
// their path in; a short stage made for the test is played through with the
// keys: a drone steers into the line of fire and is shot for points, its
// power-up is flown into, the mothership's shot costs a life, and the
// mothership is shot down, which opens the next stage for good, with the
// best score. Losing the last life ends the game, a restart plays the
// same stage again, and the title button goes back to the title.
TestCase {
    id: testCase
    name: "NebulaStrike"
    when: windowShown

    property var game: null

    // One drone that comes in high and steers down to the player, and a
    // mothership that stays put and shoots once.
    readonly property var shortStage: ({
        "name": "Test", "scroll": 60,
        "boss": { "health": 3, "sweep": 0, "fireEvery": 100, "fan": 1 },
        "waves": [{ "at": 0.2, "type": "drone", "count": 1, "gap": 1, "speed": 80, "y": [120], "drop": "spread" }]
    })

    function openGame() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/NebulaStrike/qml/NebulaStrikeMain.qml"))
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
        delete data.nebulaStrike
        game.settings.customData = data
        closeGame()
        openGame()
    }

    function cleanup() { closeGame() }

    function entities(type) { return game.entityManager.getEntityArrayByType(type) }

    function test_playAStageThrough() {
        compare(game.phase, "title")
        compare(game.stages.length, 3)
        verify(!findChild(game.contentItem, "stage1").enabled)
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.stage.name, "Outer Rim")
        // The first wave's fighters come in on their path from the right.
        tryVerify(function() { return entities("enemy").length >= 2 }, 5000, "the first wave comes")
        var fighter = entities("enemy")[0]
        compare(fighter.variationType, "fighter")
        tryVerify(function() { return fighter.x < 700 && fighter.y > 110 }, 3000, "the fighter flies its path")
        var distance = game.distance
        tryVerify(function() { return game.distance > distance + 20 }, 3000, "the background scrolls")

        game.playStage(shortStage, 0)
        compare(entities("enemy").length, 0, "the stage's enemies went back to the pool")
        tryVerify(function() { return game.player.controller.activeFocus })
        keyPress(Qt.Key_Space)
        tryVerify(function() { return entities("enemy").length === 1 }, 3000, "the drone comes")
        var drone = entities("enemy")[0]
        compare(drone.variationType, "drone")
        verify(drone.y < 140, "the drone comes in high, at " + drone.y)
        tryCompare(game, "score", 150, 10000)
        verify(drone.y > 200, "the drone steered down into the line of fire, to " + drone.y)
        keyRelease(Qt.Key_Space)
        verify(game.entityManager.getPooledEntityArrayByType("enemy").length >= 1, "the drone went to the pool")
        compare(entities("powerup").length, 1)
        compare(entities("powerup")[0].variationType, "spread")
        compare(entities("explosion").length, 1)

        // Fly right into the power-up.
        keyPress(Qt.Key_Right)
        tryVerify(function() { return game.spreadLeft > 0 }, 5000, "the spread shot is taken")
        keyRelease(Qt.Key_Right)
        compare(entities("powerup").length, 0)
        tryVerify(function() { return game.entityManager.getPooledEntityArrayByType("laser").length > 0 },
                  3000, "shots that left the screen went back to the pool")

        // The mothership arrives and its shot costs a life.
        tryVerify(function() { return game.boss !== null }, 3000, "the mothership comes")
        tryCompare(game, "lives", 2, 10000)
        compare(game.spreadLeft, 0, "a lost life loses the spread shot")
        compare(game.player.x, 80)

        keyPress(Qt.Key_Space)
        tryCompare(game, "phase", "cleared", 10000)
        keyRelease(Qt.Key_Space)
        compare(game.score, 150 + 1000)
        compare(game.reached, 2)

        closeGame()
        openGame()
        compare(game.reached, 2)
        compare(game.best, 1150)
        verify(findChild(game.contentItem, "stage1").enabled)
        verify(!findChild(game.contentItem, "stage2").enabled)
        mouseClick(game.contentItem, 400, 500)
        compare(game.phase, "playing")
        compare(game.stage.name, "Ion Storm", "a click plays the newest open stage")
        compare(game.score, 0)
    }

    function test_gameOverAndRestart() {
        game.newGame(0)
        game.score = 1234
        for (var life = 3; life > 0; --life) {
            game.shieldLeft = 0
            game.fire("orb", game.player.x + 20, game.player.y + 10, 0, 0)
            tryCompare(game, "lives", life - 1, 3000)
        }
        compare(game.phase, "over")
        compare(game.best, 1234)
        compare(game.settings.customData.nebulaStrike.best, 1234)
        compare(game.settings.customData.nebulaStrike.reached, 1)
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.stageIndex, 0)
        compare(game.score, 0)
        compare(game.lives, 3)
        compare(game.best, 1234)

        // The title button after a game over takes the stage's entities along.
        tryVerify(function() { return entities("enemy").length > 0 }, 5000)
        game.shieldLeft = 0
        game.lives = 1
        game.fire("orb", game.player.x + 20, game.player.y + 10, 0, 0)
        tryCompare(game, "phase", "over", 3000)
        mouseClick(findChild(game.contentItem, "titleButton"))
        compare(game.phase, "title")
        compare(entities("enemy").length, 0)
        compare(entities("orb").length, 0)
    }
}

import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Rock Blaster played through its window: the ship turns and flies on the
// keys, a shot breaks a rock into two smaller ones and scores, losing the
// last life ends the game with the best score kept, and a restart plays on.
TestCase {
    id: testCase
    name: "RockBlaster"
    when: windowShown

    property var game: null

    function init() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/RockBlaster/qml/RockBlasterMain.qml"))
        compare(component.status, Component.Ready, component.errorString())
        game = component.createObject(null)
        verify(game)
        game.requestActivate()
        tryVerify(function() { return game.active })
    }

    function cleanup() {
        game.destroy()
        game = null
        wait(0)
    }

    function rocks() { return game.entityManager.getEntityArrayByType("rock") }

    function test_steerShootAndScore() {
        compare(game.phase, "title")
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(rocks().length, 3)
        tryVerify(function() { return game.ship.controller.activeFocus })

        // Left turns the ship anticlockwise, Up pushes it along its nose.
        keyPress(Qt.Key_Left)
        tryVerify(function() { return game.ship.rotation < -20 }, 3000, "the ship turns")
        keyRelease(Qt.Key_Left)
        var y = game.ship.y
        keyPress(Qt.Key_Up)
        tryVerify(function() { return Math.abs(game.ship.y - y) > 10 || Math.abs(game.ship.x - game.scene.width / 2) > 30 },
                  3000, "the ship flies")
        keyRelease(Qt.Key_Up)

        // Put a rock right in front of the ship, at rest, and fire at it.
        game.resetShip()
        var target = rocks()[0]
        var others = rocks().slice(1)
        for (var i = 0; i < others.length; ++i)
            others[i].x = -500 // out of the line of fire
        target.x = game.ship.x + game.ship.width / 2 - target.width / 2
        target.y = game.ship.y - 160
        target.collider.linearVelocity = Qt.point(0, 0)
        keyClick(Qt.Key_Space)
        tryCompare(game, "score", 20, 3000)
        verify(!target.visible, "the big rock went to the pool")
        compare(game.entityManager.getEntityArrayByType("medium").length, 2)
        verify(game.entityManager.getPooledEntityArrayByType("bullet").length >= 1, "the bullet went back to the pool")
    }

    function test_gameOverKeepsTheBestAndRestarts() {
        game.start()
        game.score = 1234
        for (var life = 3; life > 0; --life) {
            game.shieldLeft = 0
            // A new rock each time: one still touching the ship begins no contact.
            var rock = rocks()[3 - life]
            rock.collider.linearVelocity = Qt.point(0, 0)
            rock.x = game.ship.x + game.ship.width / 2 - rock.width / 2
            rock.y = game.ship.y + game.ship.height / 2 - rock.height / 2
            tryCompare(game, "lives", life - 1, 3000)
        }
        compare(game.phase, "over")
        compare(game.best, 1234)
        compare(game.settings.customData.rockBlasterBest, 1234)
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.score, 0)
        compare(game.lives, 3)
    }
}

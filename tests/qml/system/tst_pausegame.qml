import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Pausing a scene stops what runs below it and the game loop; resuming with
// any object of the same engine restarts exactly what the pause stopped.
Item {
    id: root
    width: 200
    height: 200

    Item {
        id: scene

        property int ticks: 0

        Item {
            Timer {
                id: gameTimer
                interval: 10
                repeat: true
                running: true
                onTriggered: scene.ticks++
            }
        }
        Timer {
            id: idleTimer
            interval: 10
            repeat: true
        }
        Rectangle {
            id: mover
            width: 10
            height: 10
            NumberAnimation on x {
                id: moving
                from: 0
                to: 100
                duration: 1000
                loops: Animation.Infinite
            }
            // Paused by the game itself: the pause must not take it over.
            NumberAnimation on y {
                id: held
                from: 0
                to: 100
                duration: 1000
                loops: Animation.Infinite
            }
        }
        AnimatedSprite {
            id: sprite
            width: 16
            height: 16
            source: "data/frames.png"
            frameCount: 4
            frameWidth: 16
            frameHeight: 16
            frameRate: 30
        }
        SpriteSequence {
            id: sequence
            width: 16
            height: 16
            sprites: Sprite {
                source: "data/frames.png"
                frameCount: 4
                frameWidth: 16
                frameHeight: 16
                frameRate: 30
            }
        }
    }

    Item {
        id: elsewhere

        Timer {
            id: outsideTimer
            interval: 10
            repeat: true
            running: true
        }
    }

    SignalSpy {
        id: pausedChanges
        target: system
        signalName: "gamePausedChanged"
    }

    TestCase {
        name: "PauseGame"
        when: windowShown

        function init() {
            pausedChanges.clear()
        }

        function test_pauseAndResumeScene() {
            held.pause()
            verify(gameTimer.running && moving.running && sprite.running && sequence.running)
            tryCompare(stepDriver, "state", 2) // QAbstractAnimation.Running
            tryVerify(function() { return scene.ticks > 0 })

            system.pauseGameForObject(scene)
            compare(system.gamePaused, true)
            compare(pausedChanges.count, 1)
            verify(!gameTimer.running)
            verify(moving.running && moving.paused)
            verify(!sprite.running)
            verify(!sequence.running)
            compare(stepDriver.state, 1) // QAbstractAnimation.Paused
            verify(outsideTimer.running) // not below the scene

            system.resumeGameForObject(elsewhere)
            compare(system.gamePaused, false)
            compare(pausedChanges.count, 2)
            verify(gameTimer.running)
            verify(moving.running && !moving.paused)
            verify(sprite.running)
            verify(sequence.running)
            compare(stepDriver.state, 2)
            verify(!idleTimer.running) // stopped before the pause, stays stopped
            verify(held.paused)
            var ticks = scene.ticks
            tryVerify(function() { return scene.ticks > ticks })
        }

        function test_secondResumeRestartsNothing() {
            system.pauseGameForObject(scene)
            system.resumeGameForObject(scene)
            gameTimer.stop()
            sprite.running = false
            system.resumeGameForObject(scene)
            verify(!gameTimer.running)
            verify(!sprite.running)
            compare(pausedChanges.count, 3)
            compare(stepDriver.state, 2)
            gameTimer.start()
            sprite.running = true
        }
    }
}

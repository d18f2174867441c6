import QtQuick 2.5
import Nimbo 2.0

// Rain Catcher: move the bucket with the arrow keys and catch the falling
// drops. Three misses end the round; the best score is kept in the settings.
//
// The drops and the bucket are bodies of a physics world: the engine's loop
// moves them, and the drops' sensors report what they reach.
GameWindow {
    id: gameWindow

    title: "Rain Catcher"
    activeScene: scene

    Scene {
        id: scene
        objectName: "scene"

        property int score: 0
        property int missed: 0
        property bool playing: false
        property bool leftHeld: false
        property bool rightHeld: false
        readonly property int maximumMisses: 3
        readonly property real bucketSpeed: 280 // pixels per second
        readonly property var cloudShapes: [{ "x": 30, "w": 120 }, { "x": 180, "w": 130 }, { "x": 340, "w": 110 }]
        // -1, 0 or 1: where the keys push the bucket, as far as the edges let it.
        readonly property int bucketDirection: (rightHeld && bucket.x < width - bucket.width ? 1 : 0)
                                               - (leftHeld && bucket.x > 0 ? 1 : 0)

        function startRound() {
            for (var i = 0; i < dropLayer.children.length; ++i)
                dropLayer.children[i].destroy()
            score = 0
            missed = 0
            bucket.x = (width - bucket.width) / 2
            playing = true
        }

        function endRound() {
            playing = false
            if (score > gameWindow.settings.maximumHighscore)
                gameWindow.settings.maximumHighscore = score
        }

        function spawnDrop() {
            var cloud = cloudShapes[Math.floor(Math.random() * cloudShapes.length)]
            dropComponent.createObject(dropLayer, {
                "x": cloud.x + 10 + Math.random() * (cloud.w - 20),
                "y": 44,
                // Heavier rain falls faster as the score grows.
                "speed": 90 + Math.random() * 40 + score * 3
            })
        }

        // A drop has reached the bucket's rim or the ground; it counts once.
        function dropLanded(drop, caught) {
            if (drop.done || !playing)
                return
            drop.done = true
            drop.destroy()
            if (caught) {
                score++
                return
            }
            missed++
            if (missed >= maximumMisses)
                endRound()
        }

        focus: true

        Keys.onPressed: {
            if (event.key === Qt.Key_Left) {
                leftHeld = true
                event.accepted = true
            } else if (event.key === Qt.Key_Right) {
                rightHeld = true
                event.accepted = true
            } else if (event.key === Qt.Key_Space && !playing) {
                startRound()
                event.accepted = true
            }
        }
        Keys.onReleased: {
            if (event.isAutoRepeat)
                return
            if (event.key === Qt.Key_Left)
                leftHeld = false
            else if (event.key === Qt.Key_Right)
                rightHeld = false
        }

        Rectangle {
            anchors.fill: scene.gameWindowAnchorItem
            gradient: Gradient {
                GradientStop { position: 0; color: "#3d5a80" }
                GradientStop { position: 1; color: "#98c1d9" }
            }
        }

        Repeater {
            model: scene.cloudShapes
            Rectangle {
                x: modelData.x
                y: 14
                width: modelData.w
                height: 40
                radius: 20
                color: "#e0e6ee"

                Rectangle {
                    x: parent.width * 0.25
                    y: -16
                    width: parent.width * 0.45
                    height: 40
                    radius: 20
                    color: parent.color
                }
            }
        }

        World {
            id: world
            anchors.fill: parent
            // Drops fall at their own steady speed, so the world has no gravity.
            gravity: Qt.point(0, 0)
            running: scene.playing

            // Kinematic bodies go wherever they are sent: hold the bucket inside.
            onStepped: {
                bucket.x = Math.max(0, Math.min(scene.width - bucket.width, bucket.x))
                dropSpawner.advance(timeStep)
            }

            Item {
                id: dropLayer
                objectName: "drops"
            }

            // The grass reaches the window's edges; the ground the drops
            // land on is the scene's width, whatever the window's size.
            Rectangle {
                id: ground
                x: scene.gameWindowAnchorItem.x
                width: scene.gameWindowAnchorItem.width
                y: scene.height - 10
                height: 10 + scene.gameWindowAnchorItem.height - scene.height
                color: "#3a7d44"
            }

            Item {
                id: groundBody
                y: ground.y
                width: scene.width
                height: 10
                Body {
                    world: world
                    target: groundBody
                    Box { id: groundShape; width: groundBody.width; height: groundBody.height }
                }
            }

            Rectangle {
                id: bucket
                objectName: "bucket"
                width: 56
                height: 34
                x: (scene.width - width) / 2
                y: ground.y - height
                color: "#ee6c4d"
                radius: 4
                Rectangle {
                    width: parent.width
                    height: 6
                    color: "#c4472b"
                }
                Body {
                    world: world
                    target: bucket
                    bodyType: Body.Kinematic
                    linearVelocity: Qt.point(scene.bucketDirection * scene.bucketSpeed, 0)
                    // Only the rim catches: a drop that hits the side is still missed.
                    Box { id: rimShape; width: bucket.width; height: 6 }
                }
            }
        }

        Component {
            id: dropComponent
            Rectangle {
                id: drop
                property real speed: 100 // pixels per second
                property bool done: false
                width: 8
                height: 14
                radius: 4
                color: "#1e6fd9"
                Body {
                    world: world
                    target: drop
                    bodyType: Body.Dynamic
                    linearVelocity: Qt.point(0, drop.speed)
                    fixedRotation: true
                    // Sensors pass through each other and report what they reach.
                    Box {
                        width: drop.width
                        height: drop.height
                        density: 1
                        sensor: true
                        onBeginContact: {
                            if (other === rimShape)
                                scene.dropLanded(drop, true)
                            else if (other === groundShape)
                                scene.dropLanded(drop, false)
                        }
                    }
                }
            }
        }

        Text {
            x: 10
            y: 60
            color: "#ffffff"
            font.pixelSize: 16
            text: "Score " + scene.score + "    Best " + gameWindow.settings.maximumHighscore
                  + "    Missed " + scene.missed + "/" + scene.maximumMisses
        }

        Text {
            anchors.centerIn: parent
            visible: !scene.playing
            horizontalAlignment: Text.AlignHCenter
            color: "#ffffff"
            font.pixelSize: 22
            text: (scene.missed >= scene.maximumMisses ? "Round over: " + scene.score + " drops\n" : "Rain Catcher\n")
                  + "Left and Right move the bucket\nSpace starts a round"
        }

        // Spawns a drop whenever the rain's interval has passed on the world's
        // clock, so a paused game rains no more.
        QtObject {
            id: dropSpawner
            objectName: "dropSpawner"
            property bool running: scene.playing
            readonly property real interval: Math.max(0.25, 1 - scene.score * 0.015) // seconds
            property real waited: 0

            function advance(seconds) {
                if (!running)
                    return
                waited += seconds
                if (waited < interval)
                    return
                waited = 0
                scene.spawnDrop()
            }
        }
    }
}

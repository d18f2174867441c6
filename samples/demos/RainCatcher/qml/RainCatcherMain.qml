import QtQuick 2.5
import Nimbo 2.0

// Rain Catcher: move the bucket with the arrow keys and catch the falling
// drops. Three misses end the round; the best score is kept in the settings.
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

        // One frame of play; dt in seconds.
        function step(dt) {
            var direction = (rightHeld ? 1 : 0) - (leftHeld ? 1 : 0)
            bucket.x = Math.max(0, Math.min(width - bucket.width, bucket.x + direction * bucketSpeed * dt))

            for (var i = 0; i < dropLayer.children.length; ++i) {
                var drop = dropLayer.children[i]
                if (drop.done)
                    continue
                drop.y += drop.speed * dt
                var overBucket = drop.x + drop.width > bucket.x && drop.x < bucket.x + bucket.width
                if (overBucket && drop.y + drop.height >= bucket.y && drop.y < bucket.y + bucket.height / 2) {
                    drop.done = true
                    drop.destroy()
                    score++
                } else if (drop.y > height) {
                    drop.done = true
                    drop.destroy()
                    missed++
                    if (missed >= maximumMisses)
                        endRound()
                }
            }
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

        Item {
            id: dropLayer
            objectName: "drops"
        }

        Component {
            id: dropComponent
            Rectangle {
                property real speed: 100 // pixels per second
                property bool done: false
                width: 8
                height: 14
                radius: 4
                color: "#1e6fd9"
            }
        }

        Rectangle {
            id: ground
            x: scene.gameWindowAnchorItem.x
            width: scene.gameWindowAnchorItem.width
            y: scene.height - 10
            height: 10 + scene.gameWindowAnchorItem.height - scene.height
            color: "#3a7d44"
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

        Timer {
            interval: Math.max(250, 1000 - scene.score * 15)
            repeat: true
            running: scene.playing
            onTriggered: scene.spawnDrop()
        }

        Timer {
            id: frameTimer
            interval: 16
            repeat: true
            running: scene.playing
            onTriggered: scene.step(interval / 1000)
        }
    }
}

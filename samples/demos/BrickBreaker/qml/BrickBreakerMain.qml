import QtQuick 2.5
import Nimbo 2.0

// Brick Breaker: keep the ball in play with the paddle and clear the wall.
// Each cleared wall returns one row deeper with a faster ball.
GameWindow {
    id: gameWindow

    title: "Brick Breaker"
    activeScene: scene

    Scene {
        id: scene
        objectName: "scene"

        readonly property int columns: 10
        readonly property real brickWidth: 44
        readonly property real brickHeight: 14
        readonly property real brickGap: 4
        readonly property real wallTop: 40
        readonly property real paddleSpeed: 320 // pixels per second

        property int level: 1
        property int score: 0
        property int balls: 3
        property int bricksLeft: 0
        property bool served: false
        property bool paused: false
        property bool gameOver: false
        property bool leftHeld: false
        property bool rightHeld: false
        property real ballSpeed: 200 // pixels per second
        property real velocityX: 0
        property real velocityY: 0

        function buildWall() {
            bricks.clear()
            var rows = Math.min(2 + level, 8)
            for (var row = 0; row < rows; ++row) {
                for (var column = 0; column < columns; ++column)
                    bricks.append({ "row": row, "column": column, "alive": true })
            }
            bricksLeft = rows * columns
        }

        function newGame() {
            level = 1
            score = 0
            balls = 3
            gameOver = false
            ballSpeed = 200
            buildWall()
            resetBall()
        }

        function resetBall() {
            served = false
            paddle.x = (width - paddle.width) / 2
            ball.x = paddle.x + (paddle.width - ball.width) / 2
            ball.y = paddle.y - ball.height
        }

        function serve() {
            var angle = (Math.random() * 0.6 - 0.3) * Math.PI / 2
            velocityX = ballSpeed * Math.sin(angle)
            velocityY = -ballSpeed * Math.cos(angle)
            served = true
        }

        function loseBall() {
            balls--
            if (balls <= 0) {
                gameOver = true
                if (score > gameWindow.settings.maximumHighscore)
                    gameWindow.settings.maximumHighscore = score
            }
            resetBall()
        }

        function wallCleared() {
            var data = gameWindow.settings.customData || {}
            data.wallsCleared = (data.wallsCleared || 0) + 1
            gameWindow.settings.customData = data
            level++
            ballSpeed += 30
            buildWall()
            resetBall()
        }

        // Bounces off the first living brick the ball overlaps.
        function hitBrick() {
            for (var i = 0; i < bricks.count; ++i) {
                var brick = bricks.get(i)
                if (!brick.alive)
                    continue
                var left = brickLeft(brick.column)
                var top = brickTop(brick.row)
                if (ball.x + ball.width < left || ball.x > left + brickWidth
                        || ball.y + ball.height < top || ball.y > top + brickHeight)
                    continue
                bricks.setProperty(i, "alive", false)
                bricksLeft--
                score += 10 * level
                // Coming in from a side flips x, from above or below flips y.
                var centerX = ball.x + ball.width / 2
                if (centerX < left || centerX > left + brickWidth)
                    velocityX = -velocityX
                else
                    velocityY = -velocityY
                return
            }
        }

        function brickLeft(column) {
            return (width - columns * (brickWidth + brickGap) + brickGap) / 2 + column * (brickWidth + brickGap)
        }

        function brickTop(row) {
            return wallTop + row * (brickHeight + brickGap)
        }

        // One frame of play; dt in seconds.
        function step(dt) {
            var direction = (rightHeld ? 1 : 0) - (leftHeld ? 1 : 0)
            paddle.x = Math.max(0, Math.min(width - paddle.width, paddle.x + direction * paddleSpeed * dt))
            if (!served) {
                ball.x = paddle.x + (paddle.width - ball.width) / 2
                return
            }

            ball.x += velocityX * dt
            ball.y += velocityY * dt
            if (ball.x < 0 || ball.x + ball.width > width) {
                ball.x = Math.max(0, Math.min(width - ball.width, ball.x))
                velocityX = -velocityX
            }
            if (ball.y < 0) {
                ball.y = 0
                velocityY = -velocityY
            }
            // Where the ball meets the paddle sets its new angle: the edges send it off steeply.
            if (velocityY > 0 && ball.y + ball.height >= paddle.y && ball.y + ball.height <= paddle.y + paddle.height
                    && ball.x + ball.width >= paddle.x && ball.x <= paddle.x + paddle.width) {
                var offset = (ball.x + ball.width / 2 - (paddle.x + paddle.width / 2)) / (paddle.width / 2)
                var angle = Math.max(-1, Math.min(1, offset)) * Math.PI / 3
                velocityX = ballSpeed * Math.sin(angle)
                velocityY = -ballSpeed * Math.cos(angle)
            }
            hitBrick()
            if (bricksLeft === 0)
                wallCleared()
            else if (ball.y > height)
                loseBall()
        }

        focus: true

        Keys.onPressed: {
            if (event.key === Qt.Key_Left) {
                leftHeld = true
            } else if (event.key === Qt.Key_Right) {
                rightHeld = true
            } else if (event.key === Qt.Key_Space) {
                if (gameOver)
                    newGame()
                else if (!served)
                    serve()
            } else if (event.key === Qt.Key_P) {
                paused = !paused
            } else {
                return
            }
            event.accepted = true
        }
        Keys.onReleased: {
            if (event.isAutoRepeat)
                return
            if (event.key === Qt.Key_Left)
                leftHeld = false
            else if (event.key === Qt.Key_Right)
                rightHeld = false
        }

        Component.onCompleted: newGame()

        ListModel {
            id: bricks
        }

        Rectangle {
            anchors.fill: scene.gameWindowAnchorItem
            color: "#14213d"
        }

        Rectangle {
            anchors.fill: parent
            color: "#1b2a4e"
        }

        Repeater {
            model: bricks
            Rectangle {
                x: scene.brickLeft(model.column)
                y: scene.brickTop(model.row)
                width: scene.brickWidth
                height: scene.brickHeight
                radius: 2
                visible: model.alive
                color: ["#e63946", "#f4a261", "#e9c46a", "#2a9d8f", "#8ab17d", "#a8dadc", "#b5838d", "#6d597a"][model.row]
            }
        }

        Rectangle {
            id: paddle
            objectName: "paddle"
            width: 70
            height: 10
            radius: 5
            y: scene.height - 26
            color: "#fca311"
        }

        Rectangle {
            id: ball
            objectName: "ball"
            width: 10
            height: 10
            radius: 5
            color: "#ffffff"
        }

        Text {
            x: 10
            y: 10
            color: "#ffffff"
            font.pixelSize: 14
            text: "Wall " + scene.level + "    Score " + scene.score + "    Balls " + scene.balls
                  + "    Best " + gameWindow.settings.maximumHighscore
        }

        Text {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 60
            visible: !scene.served || scene.paused
            horizontalAlignment: Text.AlignHCenter
            color: "#ffffff"
            font.pixelSize: 18
            text: scene.gameOver ? "Game over: " + scene.score + " points\nSpace starts a new game"
                  : scene.paused ? "Paused - P goes on"
                  : "Left and Right move the paddle\nSpace serves, P pauses"
        }

        Timer {
            interval: 16
            repeat: true
            running: !scene.paused && !scene.gameOver
            onTriggered: scene.step(interval / 1000)
        }
    }
}

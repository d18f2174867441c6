import QtQuick 2.5
import Nimbo 2.0

// Brick Breaker: keep the ball in play with the paddle and clear the wall.
// Each cleared wall returns one row deeper with a faster ball.
//
// Everything that moves is a body of one physics world without gravity:
// the ball bounces off the walls, the paddle and the bricks by itself, and
// the game hears of each touch through the fixtures' beginContact signals.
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
        // -1, 0 or 1: where the keys push the paddle, as far as the edges let it.
        readonly property int paddleDirection: (rightHeld && paddle.x < width - paddle.width ? 1 : 0)
                                               - (leftHeld && paddle.x > 0 ? 1 : 0)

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
            ball.body.linearVelocity = Qt.point(0, 0)
            rideOnPaddle()
        }

        function rideOnPaddle() {
            ball.x = paddle.x + (paddle.width - ball.width) / 2
            ball.y = paddle.y - ball.height
        }

        function serve() {
            var angle = (Math.random() * 0.6 - 0.3) * Math.PI / 2
            ball.body.linearVelocity = Qt.point(ballSpeed * Math.sin(angle), -ballSpeed * Math.cos(angle))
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

        function breakBrick(index) {
            if (!bricks.get(index).alive)
                return
            bricks.setProperty(index, "alive", false)
            bricksLeft--
            score += 10 * level
            // Later: the wall is rebuilt, and the brick that told us goes with it.
            if (bricksLeft === 0)
                Qt.callLater(wallCleared)
        }

        // Where the ball meets the paddle sets its new angle: the edges send it off steeply.
        function bounceOffPaddle() {
            var offset = (ball.x + ball.width / 2 - (paddle.x + paddle.width / 2)) / (paddle.width / 2)
            var angle = Math.max(-1, Math.min(1, offset)) * Math.PI / 3
            ball.body.linearVelocity = Qt.point(ballSpeed * Math.sin(angle), -ballSpeed * Math.cos(angle))
        }

        // The solver gains or loses a little speed at each bounce, and a path
        // that has become nearly flat would never come down: keep the ball at
        // its speed and at least a little steep.
        function keepBallOnCourse() {
            var velocity = ball.body.linearVelocity
            var steepest = ballSpeed * 0.3
            var vy = Math.abs(velocity.y) < steepest ? (velocity.y < 0 ? -steepest : steepest) : velocity.y
            var length = Math.sqrt(velocity.x * velocity.x + vy * vy)
            ball.body.linearVelocity = Qt.point(velocity.x * ballSpeed / length, vy * ballSpeed / length)
        }

        function brickLeft(column) {
            return (width - columns * (brickWidth + brickGap) + brickGap) / 2 + column * (brickWidth + brickGap)
        }

        function brickTop(row) {
            return wallTop + row * (brickHeight + brickGap)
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

        World {
            id: world
            anchors.fill: parent
            gravity: Qt.point(0, 0)
            // The engine's loop drives the play; pausing the world pauses the game.
            running: !scene.paused && !scene.gameOver

            onStepped: {
                // Kinematic bodies go wherever they are sent: hold the paddle inside.
                paddle.x = Math.max(0, Math.min(scene.width - paddle.width, paddle.x))
                if (scene.served)
                    scene.keepBallOnCourse()
                else
                    scene.rideOnPaddle()
            }

            // Left, right and top walls just outside the scene.
            Repeater {
                model: [Qt.rect(-20, -20, 20, scene.height + 40), Qt.rect(scene.width, -20, 20, scene.height + 40),
                        Qt.rect(0, -20, scene.width, 20)]
                Item {
                    id: wall
                    x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
                    Body {
                        world: world
                        target: wall
                        Box { width: wall.width; height: wall.height; friction: 0; restitution: 1 }
                    }
                }
            }

            // Below the paddle: a ball that gets here is lost.
            Item {
                id: floor
                y: scene.height + 10
                width: scene.width
                height: 20
                Body {
                    world: world
                    target: floor
                    Box {
                        width: floor.width
                        height: floor.height
                        sensor: true
                        onBeginContact: {
                            if (other === ball.fixture)
                                scene.loseBall()
                        }
                    }
                }
            }

            Repeater {
                model: bricks
                Rectangle {
                    id: brick
                    x: scene.brickLeft(model.column)
                    y: scene.brickTop(model.row)
                    width: scene.brickWidth
                    height: scene.brickHeight
                    radius: 2
                    visible: model.alive
                    color: ["#e63946", "#f4a261", "#e9c46a", "#2a9d8f", "#8ab17d", "#a8dadc", "#b5838d", "#6d597a"][model.row]
                    Body {
                        world: world
                        target: brick
                        active: model.alive
                        Box {
                            width: brick.width
                            height: brick.height
                            friction: 0
                            restitution: 1
                            onBeginContact: {
                                if (other === ball.fixture)
                                    scene.breakBrick(index)
                            }
                        }
                    }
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
                Body {
                    world: world
                    target: paddle
                    bodyType: Body.Kinematic
                    linearVelocity: Qt.point(scene.paddleDirection * scene.paddleSpeed, 0)
                    Box {
                        width: paddle.width
                        height: paddle.height
                        friction: 0
                        restitution: 1
                        onBeginContact: {
                            if (other === ball.fixture && scene.served)
                                scene.bounceOffPaddle()
                        }
                    }
                }
            }

            Rectangle {
                id: ball
                objectName: "ball"

                property alias body: ballBody
                property alias fixture: ballShape

                width: 10
                height: 10
                radius: 5
                color: "#ffffff"
                Body {
                    id: ballBody
                    world: world
                    target: ball
                    bodyType: Body.Dynamic
                    bullet: true
                    fixedRotation: true
                    Circle { id: ballShape; radius: ball.width / 2; density: 1; friction: 0; restitution: 1 }
                }
            }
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
    }
}

import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Pong for two players at one keyboard: W and S move the left paddle, the
// Up and Down arrows the right one. The ball speeds up with every hit and
// leaves a paddle steeper the nearer its end it was hit; the first to seven
// points wins. The longest rally is kept. The ball is a pooled physics
// entity bouncing off the walls by itself, hits and goals are contacts of
// colliders, and serves wait on the world's steps.
GameWindow {
    id: game

    readonly property url ballUrl: Qt.resolvedUrl("entities/Ball.qml")
    readonly property url sparkUrl: Qt.resolvedUrl("entities/Spark.qml")
    readonly property int winningScore: 7
    readonly property real serveSpeed: 330   // pixels per second
    readonly property real speedUp: 1.06     // per paddle hit
    readonly property real topSpeed: 900
    readonly property real maximumBounce: 55 // degrees off straight, at a paddle's end
    readonly property real servePause: 0.8   // seconds before a serve

    property string phase: "title"           // "title", "playing" or "over"
    property int leftScore: 0
    property int rightScore: 0
    property int rally: 0                    // paddle hits since the serve
    property string winner: ""
    property int serveDirection: 1           // 1 towards the right player, -1 towards the left
    property real untilServe: 0
    property bool leftUpHeld: false
    property bool leftDownHeld: false
    readonly property int longestRally: settings.customData.pongLongestRally || 0

    property alias world: world
    property alias entityManager: entityManager
    property alias scene: scene
    property alias leftPaddle: leftPaddle
    property alias rightPaddle: rightPaddle
    property alias controller: controller

    function start() {
        entityManager.removeEntitiesByFilter(["ball", "spark"])
        leftScore = 0
        rightScore = 0
        rally = 0
        winner = ""
        leftPaddle.y = rightPaddle.y = scene.height / 2 - leftPaddle.height / 2
        serveDirection = Math.random() < 0.5 ? -1 : 1
        untilServe = servePause
        phase = "playing"
    }

    function serve() {
        rally = 0
        var id = entityManager.createEntityFromUrlWithProperties(ballUrl, {
            x: scene.width / 2 - 12, y: scene.height / 2 - 12
        })
        var angle = (Math.random() - 0.5) * 50 * Math.PI / 180
        entityManager.getEntityById(id).collider.linearVelocity =
                Qt.point(serveDirection * serveSpeed * Math.cos(angle), serveSpeed * Math.sin(angle))
    }

    function currentBall() {
        return entityManager.getEntityArrayByType("ball")[0]
    }

    // Contacts arrive after the world's step, so the ball's way may be
    // changed and entities may come and go here.
    function paddleHit(ball, paddle) {
        var velocity = ball.collider.linearVelocity
        var away = paddle.side === "left" ? 1 : -1
        // Only the paddle's face sends the ball back; one that touches an end
        // from behind is lost anyway.
        var middle = ball.x + ball.width / 2
        if (paddle.side === "left" ? middle < paddle.x + paddle.width : middle > paddle.x)
            return
        var offset = (ball.y + ball.height / 2 - paddle.y - paddle.height / 2) / (paddle.height / 2)
        var angle = Math.max(-1, Math.min(1, offset)) * maximumBounce * Math.PI / 180
        var speed = Math.min(topSpeed, Math.sqrt(velocity.x * velocity.x + velocity.y * velocity.y) * speedUp)
        ball.collider.linearVelocity = Qt.point(away * speed * Math.cos(angle), speed * Math.sin(angle))
        rally++
        entityManager.createEntityFromUrlWithProperties(sparkUrl, {
            colour: paddle.side === "left" ? "#4cc9f0" : "#f77f00", angle: away > 0 ? 0 : 180, age: 0,
            x: paddle.side === "left" ? paddle.x + paddle.width : paddle.x, y: ball.y + ball.height / 2
        })
        paddleSound.play()
        if (rally > longestRally) {
            var data = Object.assign({}, settings.customData)
            data.pongLongestRally = rally
            settings.customData = data
        }
    }

    function wallHit(ball) {
        wallSound.play()
    }

    function goal(ball, goalEntity) {
        if (phase !== "playing" || !ball.visible)
            return
        entityManager.removeEntityById(ball.entityId)
        // The goal on the right is the left player's point.
        if (goalEntity.side === "right")
            leftScore++
        else
            rightScore++
        serveDirection = goalEntity.side === "right" ? 1 : -1
        if (leftScore >= winningScore || rightScore >= winningScore) {
            winner = leftScore > rightScore ? "left" : "right"
            phase = "over"
            overSound.play()
            return
        }
        goalSound.play()
        untilServe = servePause
    }

    function afterStep() {
        var dt = world.timeStep
        if (untilServe > 0) {
            untilServe -= dt
            if (untilServe <= 0)
                serve()
        }
        var sparks = entityManager.getEntityArrayByType("spark")
        for (var i = 0; i < sparks.length; ++i) {
            sparks[i].age += dt
            if (sparks[i].age > sparks[i].lifetime)
                entityManager.removeEntityById(sparks[i].entityId)
        }
    }

    width: 800
    height: 600
    title: "Pong"
    activeScene: scene

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: true
    }

    SoundEffectNimbo { id: paddleSound; source: "sounds/bounce.wav" }
    SoundEffectNimbo { id: wallSound; source: "sounds/thud.wav"; volume: 0.5 }
    SoundEffectNimbo { id: goalSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: overSound; source: "sounds/gameover.wav" }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600
        focus: true
        // Both players' keys reach the one controller, whatever has the focus.
        Keys.forwardTo: [controller]

        TwoAxisController {
            id: controller
            // Up and Down are the right player's axis; W and S, the left
            // player's, are actions of their own.
            inputActionsToKeyCode: ({ "up": Qt.Key_Up, "down": Qt.Key_Down, "leftUp": Qt.Key_W,
                                      "leftDown": Qt.Key_S, "start": Qt.Key_Space })
            onInputActionPressed: {
                if (actionName === "leftUp")
                    game.leftUpHeld = true
                else if (actionName === "leftDown")
                    game.leftDownHeld = true
                else if (actionName === "start" && game.phase !== "playing")
                    game.start()
            }
            onInputActionReleased: {
                if (actionName === "leftUp")
                    game.leftUpHeld = false
                else if (actionName === "leftDown")
                    game.leftDownHeld = false
            }
        }

        Rectangle {
            anchors.fill: scene.gameWindowAnchorItem
            color: "#14213d"
        }
        Column {
            // The middle line.
            x: scene.width / 2 - 3; y: 20
            spacing: 14
            Repeater {
                model: 20
                Rectangle { width: 6; height: 14; radius: 3; color: "#33415c" }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            spacing: 120
            Text { objectName: "leftScoreText"; color: "#4cc9f0"; font.pixelSize: 64; font.bold: true; text: game.leftScore }
            Text { objectName: "rightScoreText"; color: "#f77f00"; font.pixelSize: 64; font.bold: true; text: game.rightScore }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: scene.height - 44
            color: "#8d99ae"; font.pixelSize: 18
            text: "Rally " + game.rally + "    Longest rally " + game.longestRally
        }

        PhysicsWorld {
            id: world
            debugDrawVisible: false
            // Quick ball, small steps: it never passes a paddle between two.
            updatesPerSecondForPhysics: 60
            running: game.phase === "playing"
            onStepped: game.afterStep()
        }

        Repeater {
            // The top and bottom walls, just outside the scene.
            model: [-20, 600]
            EntityBase {
                entityType: "wall"
                x: -100; y: modelData
                width: scene.width + 200; height: 20
                BoxCollider { bodyType: Body.Static; friction: 0; restitution: 1 }
            }
        }
        Repeater {
            // A goal behind each paddle.
            model: ["left", "right"]
            EntityBase {
                property string side: modelData
                entityType: "goal"
                x: side === "left" ? -60 : scene.width + 20; y: 0
                width: 40; height: scene.height
                BoxCollider { bodyType: Body.Static; sensor: true }
            }
        }

        Paddle {
            id: leftPaddle
            objectName: "leftPaddle"
            side: "left"
            x: 30; y: scene.height / 2 - height / 2
            bottomLimit: scene.height
            axis: game.phase !== "playing" ? 0 : (game.leftUpHeld ? 1 : 0) - (game.leftDownHeld ? 1 : 0)
        }
        Paddle {
            id: rightPaddle
            objectName: "rightPaddle"
            side: "right"
            x: scene.width - 30 - width; y: scene.height / 2 - height / 2
            bottomLimit: scene.height
            axis: game.phase !== "playing" ? 0 : controller.yAxis
        }

        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            width: titleColumn.width + 48; height: titleColumn.height + 40
            radius: 16
            color: "#e0000814"
        }
        Column {
            id: titleColumn
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            spacing: 16
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"; font.pixelSize: 52; font.bold: true
                text: game.phase === "over" ? (game.winner === "left" ? "Left" : "Right") + " player wins" : "Pong"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: game.phase === "over"
                color: "#e9c46a"; font.pixelSize: 24
                text: game.leftScore + " : " + game.rightScore + "   Longest rally " + game.longestRally
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#8d99ae"; font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                text: "Left player: W and S.  Right player: Up and Down.\nFirst to " + game.winningScore
                      + " points wins. Touch or press Space to " + (game.phase === "over" ? "play again" : "start")
            }
        }

        MouseArea {
            anchors.fill: parent
            enabled: game.phase !== "playing"
            onClicked: game.start()
        }

        SimpleButton {
            objectName: "soundButton"
            x: scene.width - width - 12; y: 8
            width: 110; height: 36
            color: "#33415c"
            text: game.settings.soundEnabled ? "Sound on" : "Sound off"
            onClicked: game.settings.soundEnabled = !game.settings.soundEnabled
        }
    }
}

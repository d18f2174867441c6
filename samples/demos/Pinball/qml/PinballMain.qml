import QtQuick 2.15
import Nimbo 2.0
import "entities"
import "parts"

// Pinball: keep the ball on the table with the flippers and score on the
// bumpers, the targets and the three rollover lanes. Lighting all three
// lanes raises the multiplier (up to 5x) and puts a second ball in play.
// Three balls a game; the five best scores are kept.
//
// The table is one static body: its outer wall is a closed Chain, the guides
// above the flippers are open chains. Flippers turn on motor-driven revolute
// joints, the plunger slides on a prismatic joint, bumpers and targets are
// static bodies with restitution, lanes and the drain are sensors. Balls are
// pooled entities; every event of the game is a contact of the world.
GameWindow {
    id: game

    readonly property url ballUrl: Qt.resolvedUrl("entities/Ball.qml")
    readonly property point servePosition: Qt.point(443, 612)
    readonly property int maxMultiplier: 5
    readonly property int keptScores: 5

    property string phase: "title"            // "title", "playing" or "over"
    property int score: 0
    property int ballsLeft: 3
    property int multiplier: 1
    property var lanesLit: [false, false, false]
    property var highScores: []
    readonly property int best: highScores.length > 0 ? highScores[0] : 0

    property alias world: world
    property alias scene: scene
    property alias entityManager: entityManager
    property alias leftFlipper: leftFlipper
    property alias rightFlipper: rightFlipper
    property alias plunger: plunger
    property alias bumpers: bumpers
    property alias lanes: lanes
    property alias drain: drain

    function balls() { return entityManager.getEntityArrayByType("ball") }

    function start() {
        entityManager.removeEntitiesByFilter(["ball"])
        score = 0
        ballsLeft = 3
        multiplier = 1
        lanesLit = [false, false, false]
        phase = "playing"
        serveBall()
        scene.forceActiveFocus()
    }

    function serveBall() {
        // A reused ball may still be turned; it turns about its corner.
        var id = entityManager.createEntityFromUrlWithProperties(ballUrl, {
            x: servePosition.x, y: servePosition.y, rotation: 0
        })
        var ball = entityManager.getEntityById(id)
        ball.collider.linearVelocity = Qt.point(0, 0)
        ball.collider.angularVelocity = 0
        return ball
    }

    function addPoints(points) {
        score += points * multiplier
    }

    function laneRolled(index) {
        if (lanesLit[index])
            return
        var lit = lanesLit.slice()
        lit[index] = true
        lanesLit = lit
        addPoints(50)
        laneSound.play()
        if (lit.indexOf(false) >= 0)
            return
        // All three: a bonus, a higher multiplier and a second ball.
        addPoints(1000)
        multiplier = Math.min(maxMultiplier, multiplier + 1)
        lanesLit = [false, false, false]
        var extra = entityManager.getEntityById(entityManager.createEntityFromUrlWithProperties(ballUrl, {
            x: 210, y: 130
        }))
        extra.collider.linearVelocity = Qt.point(-40, 120)
    }

    // Contacts arrive after the world's step, so balls may come and go here.
    function ballDrained(ball) {
        if (!ball.visible || phase !== "playing")
            return
        entityManager.removeEntityById(ball.entityId)
        if (balls().length > 0)
            return // multiball: play on with the others
        drainSound.play()
        --ballsLeft
        if (ballsLeft > 0) {
            serveBall()
            return
        }
        gameOver()
    }

    function gameOver() {
        phase = "over"
        leftFlipper.raised = false
        rightFlipper.raised = false
        plunger.reset()
        var scores = highScores.concat([score])
        scores.sort(function(a, b) { return b - a })
        highScores = scores.slice(0, keptScores)
        var data = settings.customData || {}
        data.pinballScores = highScores
        settings.customData = data
    }

    // The game's clock is the world's: the plunger's pull is read and stray
    // balls are caught once per physics step.
    function afterStep() {
        plunger.update()
        var all = balls()
        for (var i = 0; i < all.length; ++i) {
            var ball = all[i]
            if (ball.y > scene.height + 40 || ball.x < -40 || ball.x > scene.width + 40)
                ballDrained(ball)
        }
    }

    function setFlipper(flipper, raised) {
        if (phase !== "playing" || flipper.raised === raised)
            return
        flipper.raised = raised
        if (raised)
            flipperSound.play()
    }

    width: 480
    height: 720
    title: "Pinball"
    activeScene: scene

    Component.onCompleted: {
        var data = settings.customData || {}
        highScores = data.pinballScores || []
    }

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: true
    }

    SoundEffectNimbo { id: bumperSound; source: "sounds/bumper.wav" }
    SoundEffectNimbo { id: flipperSound; source: "sounds/flipper.wav" }
    SoundEffectNimbo { id: plungerSound; source: "sounds/plunger.wav" }
    SoundEffectNimbo { id: drainSound; source: "sounds/drain.wav" }
    SoundEffectNimbo { id: laneSound; source: "sounds/pickup.wav" }

    Scene {
        id: scene
        objectName: "scene"
        width: 480
        height: 720
        focus: true

        Keys.onPressed: {
            if (event.isAutoRepeat) {
                event.accepted = true
                return
            }
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Down) {
                if (game.phase !== "playing")
                    game.start()
                else
                    plunger.startPulling()
            } else if (event.key === Qt.Key_Left || event.key === Qt.Key_Z) {
                game.setFlipper(leftFlipper, true)
            } else if (event.key === Qt.Key_Right || event.key === Qt.Key_M || event.key === Qt.Key_Slash) {
                game.setFlipper(rightFlipper, true)
            } else {
                return
            }
            event.accepted = true
        }
        Keys.onReleased: {
            if (event.isAutoRepeat) {
                event.accepted = true
                return
            }
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Down)
                plunger.letGo()
            else if (event.key === Qt.Key_Left || event.key === Qt.Key_Z)
                game.setFlipper(leftFlipper, false)
            else if (event.key === Qt.Key_Right || event.key === Qt.Key_M || event.key === Qt.Key_Slash)
                game.setFlipper(rightFlipper, false)
            else
                return
            event.accepted = true
        }

        TableArt { anchors.fill: parent; outline: table.outline; leftGuide: table.leftGuide; rightGuide: table.rightGuide }

        // The table's walls: one static body whose coordinates are the scene's.
        Item {
            id: table
            width: scene.width
            height: scene.height

            // Round the top in 16 straight pieces; below the scene the loop
            // closes, so a drained ball meets the drain sensor, never a gap.
            readonly property var outline: {
                var points = [Qt.point(10, 760), Qt.point(10, 240)]
                for (var i = 1; i < 16; ++i) {
                    var angle = Math.PI - i / 16 * Math.PI
                    points.push(Qt.point(240 + 230 * Math.cos(angle), 240 - 230 * Math.sin(angle)))
                }
                points.push(Qt.point(470, 240), Qt.point(470, 760))
                return points
            }
            readonly property var leftGuide: [Qt.point(10, 500), Qt.point(132, 606)]
            readonly property var rightGuide: [Qt.point(428, 500), Qt.point(306, 606)]
            property alias body: tableBody

            Body {
                id: tableBody
                target: table
                bodyType: Body.Static
                Chain { vertices: table.outline; loop: true; friction: 0.1; restitution: 0.3 }
                Chain { vertices: table.leftGuide; friction: 0.1; restitution: 0.2 }
                Chain { vertices: table.rightGuide; friction: 0.1; restitution: 0.2 }
                // The wall between the playfield and the shooter lane.
                Box { x: 428; y: 230; width: 8; height: 530; friction: 0.1 }
                // Posts that part the rollover lanes.
                Circle { x: 114; y: 181; radius: 4 }
                Circle { x: 179; y: 181; radius: 4 }
                Circle { x: 244; y: 181; radius: 4 }
                Circle { x: 309; y: 181; radius: 4 }
            }
        }

        Item {
            id: lanes
            function at(index) { return laneRepeater.itemAt(index) }
            Repeater {
                id: laneRepeater
                model: 3
                Sensor {
                    x: 130 + index * 65; y: 170; width: 30; height: 34
                    onEntered: game.laneRolled(index)
                    Rectangle {
                        anchors.centerIn: parent
                        width: 14; height: 14; radius: 7
                        color: game.lanesLit[index] ? "#ffee58" : "#5d4037"
                        border.color: "#fff59d"
                    }
                }
            }
        }

        Item {
            id: bumpers
            function at(index) { return bumperRepeater.itemAt(index) }
            Repeater {
                id: bumperRepeater
                model: [Qt.point(160, 300), Qt.point(280, 300), Qt.point(220, 390)]
                Bumper {
                    x: modelData.x - radius
                    y: modelData.y - radius
                    color: ["#ec407a", "#ab47bc", "#42a5f5"][index]
                    onHit: {
                        game.addPoints(100)
                        bumperSound.play()
                    }
                }
            }
        }

        Target { x: 10; y: 360; width: 10; height: 60; onHit: game.addPoints(250) }
        Target { x: 418; y: 360; width: 10; height: 60; onHit: game.addPoints(250) }

        Sensor {
            id: drain
            x: 10; y: 690; width: 418; height: 40
            onEntered: game.ballDrained(ball)
        }

        Flipper { id: leftFlipper; table: tableBody; pivot: Qt.point(138, 614) }
        Flipper { id: rightFlipper; table: tableBody; pivot: Qt.point(300, 614); mirrored: true }

        Plunger {
            id: plunger
            table: tableBody
            rest: Qt.point(439, 640)
            onReleased: if (strength > 0.05) plungerSound.play()
        }

        PhysicsWorld {
            id: world
            debugDrawVisible: false
            gravity.y: 12
            updatesPerSecondForPhysics: 60
            running: game.phase === "playing"
            onStepped: game.afterStep()
        }

        // Touch: the lower corners are the flippers, the shooter lane pulls.
        MouseArea {
            x: 0; y: 460; width: 219; height: 260
            enabled: game.phase === "playing"
            onPressed: game.setFlipper(leftFlipper, true)
            onReleased: game.setFlipper(leftFlipper, false)
        }
        MouseArea {
            x: 219; y: 460; width: 211; height: 260
            enabled: game.phase === "playing"
            onPressed: game.setFlipper(rightFlipper, true)
            onReleased: game.setFlipper(rightFlipper, false)
        }
        MouseArea {
            x: 430; y: 480; width: 50; height: 240
            enabled: game.phase === "playing"
            onPressed: plunger.startPulling()
            onReleased: plunger.letGo()
        }

        Column {
            x: 8; y: 6
            Text { objectName: "scoreText"; color: "white"; font.pixelSize: 20; font.bold: true; text: game.score }
            Text { color: "#ffcc80"; font.pixelSize: 14; text: "x" + game.multiplier }
        }
        Column {
            anchors.right: parent.right; anchors.rightMargin: 8; y: 6
            Text { anchors.right: parent.right; color: "#90caf9"; font.pixelSize: 14; text: "Balls " + game.ballsLeft }
            Text { anchors.right: parent.right; color: "#c5e1a5"; font.pixelSize: 14; text: "Best " + game.best }
        }

        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            width: 380; height: column.height + 40
            radius: 12
            color: "#cc1a1033"
            border.color: "#7e57c2"
            Column {
                id: column
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 10
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "white"; font.pixelSize: 44; font.bold: true
                    text: game.phase === "over" ? "Game Over" : "Pinball"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: game.phase === "over"
                    color: "#c5e1a5"; font.pixelSize: 22
                    text: "Score " + game.score
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: game.highScores.length > 0
                    color: "#ffe082"; font.pixelSize: 16
                    horizontalAlignment: Text.AlignHCenter
                    text: "Best scores\n" + game.highScores.join("\n")
                }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    color: "#b0bec5"; font.pixelSize: 15
                    horizontalAlignment: Text.AlignHCenter
                    text: "Left / Z and Right / M flip, hold Space to pull the plunger and let go to shoot. "
                          + "Light all three lanes for a higher multiplier and a second ball.\n"
                          + "Press Space or click to " + (game.phase === "over" ? "play again" : "start")
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            enabled: game.phase !== "playing"
            onClicked: game.start()
        }
    }
}

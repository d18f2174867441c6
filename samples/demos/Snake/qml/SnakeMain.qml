import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Snake: steer with the arrow keys (or touch beside the head) and eat the
// apples; each one makes the snake longer and faster. Running into a wall or
// into itself ends the game; the best score is kept. The snake moves one
// cell at a time on the world's steps, what it runs into is a contact of its
// head's collider, and its pieces and the apples are pooled entities.
GameWindow {
    id: game

    readonly property url segmentUrl: Qt.resolvedUrl("entities/Segment.qml")
    readonly property url appleUrl: Qt.resolvedUrl("entities/Apple.qml")
    readonly property url sparkleUrl: Qt.resolvedUrl("entities/Sparkle.qml")
    readonly property int cell: 25
    readonly property int columns: 32
    readonly property int rows: 22
    readonly property real gridTop: 50
    readonly property int startLength: 3
    readonly property var steps: ({ "up": [0, -1], "down": [0, 1], "left": [-1, 0], "right": [1, 0] })
    readonly property var headings: ({ "up": 270, "down": 90, "left": 180, "right": 0 })
    readonly property var opposite: ({ "up": "down", "down": "up", "left": "right", "right": "left" })

    property string phase: "title"  // "title", "playing" or "over"
    property int score: 0
    property var body: []           // the pieces behind the head, nearest first
    property string direction: "right"
    property var turns: []          // turns asked for, taken one per move
    property int growing: 0         // pieces still to add at the tail
    property real untilMove: 0
    // The snake speeds up with every apple.
    readonly property real moveInterval: Math.max(0.055, 0.16 - score * 0.005)
    readonly property int best: settings.customData.snakeBest || 0

    property alias world: world
    property alias entityManager: entityManager
    property alias scene: scene
    property alias head: head

    function place(entity, column, row) {
        entity.column = column
        entity.row = row
        entity.x = column * cell
        entity.y = gridTop + row * cell
    }

    function start() {
        entityManager.removeEntitiesByFilter(["segment", "apple", "sparkle"])
        score = 0
        direction = "right"
        turns = []
        growing = 0
        untilMove = moveInterval
        // From the left, with room ahead to look around first.
        var column = 6, row = Math.floor(rows / 2)
        place(head, column, row)
        head.heading = headings.right
        var pieces = []
        for (var i = 1; i < startLength; ++i)
            pieces.push(addPiece(column - i, row, i))
        body = pieces
        placeApple()
        phase = "playing"
    }

    function addPiece(column, row, index) {
        var id = entityManager.createEntityFromUrlWithProperties(segmentUrl, { light: index % 2 === 0 })
        var piece = entityManager.getEntityById(id)
        place(piece, column, row)
        return piece
    }

    function occupied(column, row) {
        if (head.column === column && head.row === row)
            return true
        for (var i = 0; i < body.length; ++i) {
            if (body[i].column === column && body[i].row === row)
                return true
        }
        return false
    }

    function placeApple() {
        var column, row
        do {
            column = Math.floor(Math.random() * columns)
            row = Math.floor(Math.random() * rows)
        } while (occupied(column, row))
        var id = entityManager.createEntityFromUrlWithProperties(appleUrl, {})
        var apple = entityManager.getEntityById(id)
        place(apple, column, row)
        return apple
    }

    function turn(where) {
        if (phase !== "playing")
            return
        // Never straight back into itself; a second quick turn waits for the next move.
        var last = turns.length ? turns[turns.length - 1] : direction
        if (where === last || where === opposite[last] || turns.length >= 2)
            return
        turns = turns.concat([where])
    }

    function move() {
        if (turns.length) {
            direction = turns[0]
            turns = turns.slice(1)
        }
        var tail = body.length ? body[body.length - 1] : head
        var tailColumn = tail.column, tailRow = tail.row
        for (var i = body.length - 1; i > 0; --i)
            place(body[i], body[i - 1].column, body[i - 1].row)
        if (body.length)
            place(body[0], head.column, head.row)
        place(head, head.column + steps[direction][0], head.row + steps[direction][1])
        head.heading = headings[direction]
        if (growing > 0) {
            --growing
            body = body.concat([addPiece(tailColumn, tailRow, body.length + 1)])
        }
    }

    // Contacts arrive after the world's step, so entities may come and go here.
    function headTouched(entity) {
        if (phase !== "playing")
            return
        if (entity.entityType === "apple") {
            if (!entity.visible)
                return
            score++
            growing++
            burst("#ffd60a", entity)
            entityManager.removeEntityById(entity.entityId)
            placeApple()
            eatSound.play()
        } else if (entity.entityType === "segment" || entity.entityType === "wall") {
            crash()
        }
    }

    function crash() {
        phase = "over"
        burst("#d00000", head)
        crashSound.play()
        if (score > best) {
            var data = Object.assign({}, settings.customData)
            data.snakeBest = score
            settings.customData = data
        }
    }

    function burst(colour, at) {
        entityManager.createEntityFromUrlWithProperties(sparkleUrl, {
            colour: colour, age: 0, x: at.x + cell / 2, y: at.y + cell / 2
        })
    }

    // The game's clock is the world's: the snake moves every moveInterval.
    function afterStep() {
        var dt = world.timeStep
        var sparkles = entityManager.getEntityArrayByType("sparkle")
        for (var i = 0; i < sparkles.length; ++i) {
            sparkles[i].age += dt
            if (sparkles[i].age > sparkles[i].lifetime)
                entityManager.removeEntityById(sparkles[i].entityId)
        }
        if (phase !== "playing")
            return
        untilMove -= dt
        if (untilMove <= 0) {
            untilMove += moveInterval
            move()
        }
    }

    width: 800
    height: 600
    title: "Snake"
    activeScene: scene

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: true
    }

    SoundEffectNimbo { id: eatSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: crashSound; source: "sounds/gameover.wav" }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600
        focus: true
        Keys.forwardTo: [controller]

        TwoAxisController {
            id: controller
            inputActionsToKeyCode: ({ "up": Qt.Key_Up, "down": Qt.Key_Down, "left": Qt.Key_Left,
                                      "right": Qt.Key_Right, "start": Qt.Key_Space })
            onInputActionPressed: {
                if (actionName === "start") {
                    if (game.phase !== "playing")
                        game.start()
                } else {
                    game.turn(actionName)
                }
            }
        }

        Rectangle {
            anchors.fill: scene.gameWindowAnchorItem
            color: "#1b4332"
        }
        Grid {
            // The checked field.
            y: game.gridTop
            columns: game.columns
            Repeater {
                model: game.columns * game.rows
                Rectangle {
                    width: game.cell; height: game.cell
                    color: (index + Math.floor(index / game.columns)) % 2 ? "#95d5b2" : "#b7e4c7"
                }
            }
        }

        PhysicsWorld {
            id: world
            debugDrawVisible: false
            // Steps a few times within every move, even at full speed.
            updatesPerSecondForPhysics: 60
            running: game.phase !== "title"
            onStepped: game.afterStep()
        }

        Repeater {
            // Walls one cell outside the field on every side.
            model: [Qt.rect(-1, -1, game.columns + 2, 1), Qt.rect(-1, game.rows, game.columns + 2, 1),
                    Qt.rect(-1, 0, 1, game.rows), Qt.rect(game.columns, 0, 1, game.rows)]
            EntityBase {
                entityType: "wall"
                x: modelData.x * game.cell; y: game.gridTop + modelData.y * game.cell
                width: modelData.width * game.cell; height: modelData.height * game.cell
                BoxCollider { bodyType: Body.Static; sensor: true }
            }
        }

        Segment {
            id: head
            objectName: "head"
            head: true
            visible: game.phase !== "title"
            Component.onCompleted: game.place(head, game.columns / 2, game.rows / 2)
        }

        Row {
            x: 16; y: 10
            spacing: 24
            Text { objectName: "scoreText"; color: "white"; font.pixelSize: 24; font.bold: true; text: "Score " + game.score }
            Text { color: "#b7e4c7"; font.pixelSize: 24; text: "Length " + (game.body.length + 1) }
            Text { color: "#ffd60a"; font.pixelSize: 24; text: "Best " + game.best }
        }

        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            width: titleColumn.width + 48; height: titleColumn.height + 40
            radius: 16
            color: "#e01b4332"
        }
        Column {
            id: titleColumn
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            spacing: 16
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"; font.pixelSize: 52; font.bold: true
                text: game.phase === "over" ? "Game Over" : "Snake"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: game.phase === "over"
                color: "#ffd60a"; font.pixelSize: 24
                text: "Score " + game.score + "   Best " + game.best
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#b7e4c7"; font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                text: "The arrow keys steer, or touch beside the head. Every apple makes you longer and faster.\n"
                      + "Keep off the walls and your own tail. Touch or press Space to "
                      + (game.phase === "over" ? "play again" : "start")
            }
        }

        MouseArea {
            anchors.fill: parent
            onPressed: {
                if (game.phase !== "playing") {
                    game.start()
                    return
                }
                // A touch turns the head towards it, along the side it is further off.
                var dx = mouse.x - (head.x + game.cell / 2), dy = mouse.y - (head.y + game.cell / 2)
                if (Math.abs(dx) > Math.abs(dy))
                    game.turn(dx > 0 ? "right" : "left")
                else
                    game.turn(dy > 0 ? "down" : "up")
            }
        }

        SimpleButton {
            objectName: "soundButton"
            x: scene.width - width - 12; y: 7
            width: 110; height: 36
            color: "#2d6a4f"
            text: game.settings.soundEnabled ? "Sound on" : "Sound off"
            onClicked: game.settings.soundEnabled = !game.settings.soundEnabled
        }
    }
}

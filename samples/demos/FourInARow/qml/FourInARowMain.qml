import QtQuick 2.15
import Nimbo 2.0
import "entities"
import "rules.mjs" as Rules

// Four in a Row against the computer: drop discs into the columns, and the
// first to line up four, across, down or slanting, wins. Three levels, each
// opened by beating the one before; the computer looks 2, 4 or 6 moves
// ahead. A game in progress is saved after every move and comes back when
// the demo starts again; Undo takes back your last move and the reply.
//
// Discs are pooled entities that fall and stack by physics between the
// board's static walls; the rules decide the cell, the world shows the drop,
// and the game moves on when the disc comes to rest on the world's steps.
// The computer thinks in a WorkerScript, so the window keeps drawing.
GameWindow {
    id: game

    readonly property url discUrl: Qt.resolvedUrl("entities/Disc.qml")
    readonly property int cellSize: 64
    readonly property point boardOrigin: Qt.point(176, 170)
    readonly property var levels: [
        { "name": "Easy", "depth": 2 },
        { "name": "Medium", "depth": 4 },
        { "name": "Hard", "depth": 6 }
    ]
    readonly property int restSteps: 90 // a disc still bouncing after this many steps is put in its cell

    property string phase: "title"          // "title", "playing" or "over"
    property string outcome: ""             // "won", "lost" or "draw"
    property int level: 0
    property int unlockedLevel: 0
    property var moves: []                  // the columns played, the player's first
    property var discIds: []                // the entity of each move
    property int selectedColumn: 3
    property var falling: null              // the disc on its way down
    property int fallingSteps: 0
    property bool thinking: false
    property var stats: ({ "won": 0, "lost": 0, "draw": 0 })
    property var savedGame: null            // { level, moves } of an unfinished game

    readonly property bool playersTurn: phase === "playing" && !falling && !thinking && moves.length % 2 === 0

    property alias world: world
    property alias scene: scene
    property alias entityManager: entityManager

    function discs() { return entityManager.getEntityArrayByType("disc") }

    function cellPosition(cell) {
        var row = Math.floor(cell / Rules.columns), column = cell % Rules.columns
        return Qt.point(boardOrigin.x + column * cellSize + 4, boardOrigin.y + row * cellSize + 4)
    }

    function start(newLevel) {
        clearBoard()
        level = newLevel
        outcome = ""
        phase = "playing"
        save()
        scene.forceActiveFocus()
    }

    function resume() {
        var saved = savedGame
        clearBoard()
        level = saved.level
        outcome = ""
        phase = "playing"
        var board = Rules.emptyBoard()
        var ids = []
        for (var i = 0; i < saved.moves.length; ++i) {
            var row = Rules.landingRow(board, saved.moves[i])
            var cell = row * Rules.columns + saved.moves[i]
            board[cell] = i % 2 === 0 ? 1 : 2
            ids.push(placeDisc(cell, i % 2 === 0 ? 1 : 2, true).entityId)
        }
        moves = saved.moves.slice()
        discIds = ids
        scene.forceActiveFocus()
        if (moves.length % 2 === 1)
            think()
    }

    // The saved game if there is one, otherwise a new one at the highest open level.
    function startOrResume() {
        if (savedGame)
            resume()
        else
            start(unlockedLevel)
    }

    function clearBoard() {
        entityManager.removeEntitiesByFilter(["disc"])
        moves = []
        discIds = []
        falling = null
        thinking = false
    }

    function placeDisc(cell, side, resting) {
        var position = cellPosition(cell)
        var id = entityManager.createEntityFromUrlWithProperties(discUrl, {
            side: side, cell: cell, resting: resting, winning: false,
            x: position.x, y: resting ? position.y : boardOrigin.y - cellSize
        })
        var disc = entityManager.getEntityById(id)
        disc.collider.linearVelocity = Qt.point(0, resting ? 0 : 60)
        return disc
    }

    // Plays a column for whoever's turn it is; false when it cannot be played.
    function play(column) {
        if (phase !== "playing" || falling)
            return false
        var board = Rules.boardFromMoves(moves)
        var row = Rules.landingRow(board, column)
        if (row < 0)
            return false
        var side = moves.length % 2 === 0 ? 1 : 2
        var disc = placeDisc(row * Rules.columns + column, side, false)
        falling = disc
        fallingSteps = 0
        moves = moves.concat([column])
        discIds = discIds.concat([disc.entityId])
        save()
        return true
    }

    function playerDrops(column) {
        if (playersTurn)
            play(column)
    }

    // The disc is in its cell: the game goes on from the new board.
    function settled() {
        var disc = falling
        var position = cellPosition(disc.cell)
        disc.x = position.x
        disc.y = position.y
        disc.collider.linearVelocity = Qt.point(0, 0)
        disc.resting = true
        falling = null
        dropSound.play()
        var board = Rules.boardFromMoves(moves)
        var line = Rules.winningLine(board)
        if (line) {
            finish(board[line[0]] === 1 ? "won" : "lost", line)
            return
        }
        if (Rules.isFull(board)) {
            finish("draw", [])
            return
        }
        if (moves.length % 2 === 1)
            think()
    }

    function think() {
        thinking = true
        planner.sendMessage({ "moves": moves, "depth": levels[level].depth })
    }

    function undo() {
        if (!playersTurn || moves.length < 2)
            return
        entityManager.removeEntityById(discIds[discIds.length - 1])
        entityManager.removeEntityById(discIds[discIds.length - 2])
        moves = moves.slice(0, moves.length - 2)
        discIds = discIds.slice(0, discIds.length - 2)
        save()
    }

    function finish(result, line) {
        phase = "over"
        outcome = result
        var list = discs()
        for (var d = 0; d < list.length; ++d)
            list[d].winning = line.indexOf(list[d].cell) >= 0
        var counts = stats
        counts[result] = (counts[result] || 0) + 1
        stats = counts
        if (result === "won" && level === unlockedLevel && unlockedLevel < levels.length - 1)
            ++unlockedLevel
        if (result === "won")
            winSound.play()
        else if (result === "lost")
            loseSound.play()
        save()
    }

    // Everything worth keeping goes to the settings at once: the unfinished
    // game, the opened levels and the tally.
    function save() {
        savedGame = phase === "playing" && moves.length > 0 ? { "level": level, "moves": moves } : null
        var data = settings.customData || {}
        data.fourInARow = { "savedGame": savedGame, "unlockedLevel": unlockedLevel, "stats": stats }
        settings.customData = data
    }

    function afterStep() {
        if (!falling)
            return
        ++fallingSteps
        var target = cellPosition(falling.cell)
        var speed = Math.abs(falling.collider.linearVelocity.y)
        if ((falling.y >= target.y - 2 && speed < 15) || fallingSteps > restSteps)
            settled()
    }

    width: 800
    height: 600
    title: "Four in a Row"
    activeScene: scene

    Component.onCompleted: {
        var data = (settings.customData || {}).fourInARow || {}
        unlockedLevel = data.unlockedLevel || 0
        stats = data.stats || { "won": 0, "lost": 0, "draw": 0 }
        savedGame = data.savedGame || null
    }

    WorkerScript {
        id: planner
        source: "planner.mjs"
        onMessage: {
            // A reply to a board that has changed since (a new game) is dropped.
            if (!game.thinking || messageObject.moves !== game.moves.length)
                return
            game.thinking = false
            game.play(messageObject.column)
        }
    }

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: true
    }

    SoundEffectNimbo { id: dropSound; source: "sounds/hit.wav" }
    SoundEffectNimbo { id: winSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: loseSound; source: "sounds/drain.wav" }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600
        focus: true

        Keys.onPressed: {
            if (game.phase !== "playing") {
                if (event.key === Qt.Key_Space || event.key === Qt.Key_Return) {
                    game.startOrResume()
                    event.accepted = true
                }
                return
            }
            if (event.key === Qt.Key_Left)
                game.selectedColumn = Math.max(0, game.selectedColumn - 1)
            else if (event.key === Qt.Key_Right)
                game.selectedColumn = Math.min(Rules.columns - 1, game.selectedColumn + 1)
            else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Down)
                game.playerDrops(game.selectedColumn)
            else if (event.key === Qt.Key_U || (event.key === Qt.Key_Z && (event.modifiers & Qt.ControlModifier)))
                game.undo()
            else
                return
            event.accepted = true
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#263238" }
                GradientStop { position: 1; color: "#37474f" }
            }
        }

        Text {
            x: 20; y: 14
            color: "white"; font.pixelSize: 28; font.bold: true
            text: "Four in a Row"
        }
        Column {
            x: 20; y: 70
            spacing: 6
            Text { color: "#ef9a9a"; font.pixelSize: 18; text: "You: red" }
            Text { color: "#fff59d"; font.pixelSize: 18; text: "Computer: yellow" }
            Text { color: "#b0bec5"; font.pixelSize: 16; text: "Level " + game.levels[game.level].name }
            Item { width: 1; height: 10 }
            Text { color: "#c5e1a5"; font.pixelSize: 16; text: "Won " + game.stats.won }
            Text { color: "#ffab91"; font.pixelSize: 16; text: "Lost " + game.stats.lost }
            Text { color: "#b0bec5"; font.pixelSize: 16; text: "Drawn " + game.stats.draw }
        }
        Text {
            objectName: "turnText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            color: "white"; font.pixelSize: 20
            text: game.phase !== "playing" ? "" : game.thinking ? "The computer is thinking..." : game.playersTurn ? "Your move" : ""
        }
        Column {
            x: 660; y: 70
            spacing: 10
            SimpleButton {
                objectName: "undoButton"
                width: 120; height: 40
                text: "Undo"
                color: "#5c6bc0"
                enabled: game.playersTurn && game.moves.length >= 2
                opacity: enabled ? 1 : 0.5
                activeFocusOnPress: false
                onClicked: game.undo()
            }
            SimpleButton {
                width: 120; height: 40
                text: "New game"
                color: "#26a69a"
                activeFocusOnPress: false
                onClicked: game.start(game.level)
            }
        }

        // The discs fall behind the board's face, between its static walls.
        Item {
            id: boardFloor
            x: game.boardOrigin.x - 20
            y: game.boardOrigin.y + Rules.rows * game.cellSize
            width: Rules.columns * game.cellSize + 40
            height: 20
            Body {
                target: boardFloor
                bodyType: Body.Static
                Box { width: boardFloor.width; height: boardFloor.height }
            }
        }
        Repeater {
            model: Rules.columns + 1
            Item {
                id: wall
                x: game.boardOrigin.x + index * game.cellSize - 2
                y: game.boardOrigin.y - game.cellSize
                width: 4
                height: (Rules.rows + 1) * game.cellSize
                Body {
                    target: wall
                    bodyType: Body.Static
                    Box { width: wall.width; height: wall.height; friction: 0 }
                }
            }
        }

        PhysicsWorld {
            id: world
            debugDrawVisible: false
            gravity.y: 20
            updatesPerSecondForPhysics: 60
            running: game.phase !== "title"
            onStepped: game.afterStep()
        }

        Canvas {
            id: face
            x: game.boardOrigin.x - 10
            y: game.boardOrigin.y - 10
            width: Rules.columns * game.cellSize + 20
            height: Rules.rows * game.cellSize + 20
            z: 2
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = "#1e88e5"
                ctx.fillRule = Qt.OddEvenFill
                ctx.beginPath()
                ctx.roundedRect(0, 0, width, height, 14, 14)
                for (var row = 0; row < Rules.rows; ++row) {
                    for (var column = 0; column < Rules.columns; ++column) {
                        var cx = 10 + column * game.cellSize + game.cellSize / 2
                        var cy = 10 + row * game.cellSize + game.cellSize / 2
                        ctx.moveTo(cx + 26, cy)
                        ctx.arc(cx, cy, 26, 0, Math.PI * 2)
                    }
                }
                ctx.fill()
                ctx.strokeStyle = "#1565c0"
                ctx.lineWidth = 3
                ctx.stroke()
            }
        }

        // The disc about to drop, over the chosen column.
        Rectangle {
            visible: game.playersTurn
            x: game.boardOrigin.x + game.selectedColumn * game.cellSize + 4
            y: game.boardOrigin.y - game.cellSize - 4
            width: 56; height: 56; radius: 28
            color: "#e53935"
            opacity: 0.6
            Behavior on x { NumberAnimation { duration: 80 } }
        }

        MouseArea {
            x: game.boardOrigin.x
            y: game.boardOrigin.y - game.cellSize
            width: Rules.columns * game.cellSize
            height: (Rules.rows + 1) * game.cellSize
            hoverEnabled: true
            enabled: game.phase === "playing"
            onPositionChanged: game.selectedColumn = Math.max(0, Math.min(Rules.columns - 1, Math.floor(mouse.x / game.cellSize)))
            onClicked: game.playerDrops(Math.floor(mouse.x / game.cellSize))
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 570
            color: "#90a4ae"; font.pixelSize: 14
            text: "Click a column or use Left, Right and Space. U or Ctrl+Z takes back a move."
        }

        // A click beside the panel's buttons goes on as Space does.
        MouseArea {
            anchors.fill: parent
            z: 3
            enabled: game.phase !== "playing"
            onClicked: game.startOrResume()
        }
        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            z: 3
            width: 420; height: panel.height + 40
            radius: 12
            color: "#e6263238"
            border.color: "#90caf9"
            Column {
                id: panel
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 12
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "white"; font.pixelSize: 36; font.bold: true
                    text: game.outcome === "won" ? "You win!" : game.outcome === "lost" ? "The computer wins"
                        : game.outcome === "draw" ? "A draw" : "Four in a Row"
                }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    color: "#b0bec5"; font.pixelSize: 15
                    text: game.savedGame ? "Space or a click goes on with your saved game."
                                         : "Choose a level; beat it to open the next. Space or a click starts the highest open one."
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    Repeater {
                        model: game.levels
                        SimpleButton {
                            objectName: "level" + index
                            width: 110; height: 40
                            text: modelData.name
                            enabled: index <= game.unlockedLevel
                            opacity: enabled ? 1 : 0.4
                            color: "#43a047"
                            activeFocusOnPress: false
                            onClicked: game.start(index)
                        }
                    }
                }
                SimpleButton {
                    objectName: "continueButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: game.savedGame !== null
                    width: 200; height: 40
                    text: "Continue saved game"
                    color: "#fb8c00"
                    activeFocusOnPress: false
                    onClicked: game.resume()
                }
            }
        }
    }
}

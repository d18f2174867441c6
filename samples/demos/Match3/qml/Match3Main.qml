import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Match-3: swap two neighbouring jewels to line up three or more of a kind;
// they shatter, the jewels above fall into the gap and new ones fall in from
// above, and lines those make count again, more with every cascade. Twenty
// moves a round; a swap that lines nothing up is undone and costs none. The
// best score is kept. The jewels are pooled entities of a grid, and every
// slide and fall is a movement animation on the engine's loop.
GameWindow {
    id: game

    readonly property url jewelUrl: Qt.resolvedUrl("entities/Jewel.qml")
    readonly property url shatterUrl: Qt.resolvedUrl("entities/Shatter.qml")
    readonly property var kinds: ["ruby", "sapphire", "emerald", "amethyst", "amber", "topaz"]
    readonly property var colours: ({ "ruby": "#e63946", "sapphire": "#3a86ff", "emerald": "#2a9d8f",
                                      "amethyst": "#9b5de5", "amber": "#fb8500", "topaz": "#ffd60a" })
    readonly property int size: 8       // cells a side
    readonly property int cell: 64
    readonly property real boardX: 20
    readonly property real boardY: 60
    readonly property int movesPerRound: 20

    property string phase: "title"      // "title", "playing" or "over"
    property int score: 0
    property int movesLeft: movesPerRound
    property int cascade: 0             // lines cleared one after the other since the last move
    property bool busy: false           // jewels are moving or being cleared
    property var grid: []               // grid[column][row], row 0 at the top
    property var chosen: null
    property var pendingSwap: null      // the two jewels of a swap not yet judged
    property real lastTick: 0
    readonly property int best: settings.customData.match3Best || 0

    property alias entityManager: entityManager
    property alias scene: scene

    function xOf(column) { return boardX + column * cell }
    function yOf(row) { return boardY + row * cell }
    function jewelAt(column, row) { return grid[column][row] }

    function start() {
        entityManager.removeEntitiesByFilter(["jewel", "shatter"])
        score = 0
        movesLeft = movesPerRound
        cascade = 0
        chosen = null
        pendingSwap = null
        var columns = []
        for (var c = 0; c < size; ++c) {
            columns.push([])
            for (var r = 0; r < size; ++r) {
                // A kind that lines up with nothing dealt so far.
                var kind
                do {
                    kind = kinds[Math.floor(Math.random() * kinds.length)]
                } while ((c >= 2 && columns[c - 1][r].kind === kind && columns[c - 2][r].kind === kind)
                         || (r >= 2 && columns[c][r - 1].kind === kind && columns[c][r - 2].kind === kind))
                columns[c].push(dropJewel(kind, c, r, size))
            }
        }
        grid = columns
        busy = true
        phase = "playing"
    }

    // A new jewel above the board that falls to its cell; `above` is how
    // many cells over the board it starts.
    function dropJewel(kind, column, row, above) {
        var id = entityManager.createEntityFromUrlWithProperties(jewelUrl, {
            kind: kind, column: column, row: row, chosen: false,
            x: xOf(column), y: yOf(row - above)
        })
        var jewel = entityManager.getEntityById(id)
        jewel.fallTo(yOf(row))
        return jewel
    }

    function jewelTouched(jewel) {
        if (phase !== "playing" || busy)
            return
        if (!chosen) {
            choose(jewel)
        } else if (chosen === jewel) {
            choose(null)
        } else if (Math.abs(chosen.column - jewel.column) + Math.abs(chosen.row - jewel.row) === 1) {
            var other = chosen
            choose(null)
            swap(other, jewel)
            pendingSwap = [other, jewel]
        } else {
            choose(jewel)
        }
    }

    function choose(jewel) {
        if (chosen)
            chosen.chosen = false
        chosen = jewel
        if (jewel)
            jewel.chosen = true
    }

    function swap(a, b) {
        var column = a.column, row = a.row
        place(a, b.column, b.row)
        place(b, column, row)
        a.slideTo(xOf(a.column), yOf(a.row))
        b.slideTo(xOf(b.column), yOf(b.row))
        busy = true
        swapSound.play()
    }

    function place(jewel, column, row) {
        jewel.column = column
        jewel.row = row
        grid[column][row] = jewel
    }

    function jewelSettled() {
        Qt.callLater(resolve)
    }

    // Once everything is at rest: judge a swap, clear the lines, let the
    // jewels above fall and new ones come in, and go on until nothing lines up.
    function resolve() {
        if (phase !== "playing")
            return
        var jewels = entityManager.getEntityArrayByType("jewel")
        for (var i = 0; i < jewels.length; ++i) {
            if (jewels[i].moving)
                return
        }
        var lines = findLines()
        if (pendingSwap) {
            var swapped = pendingSwap
            pendingSwap = null
            if (lines.length === 0) {
                // Nothing lined up: back they go, and the move is not counted.
                swap(swapped[0], swapped[1])
                missSound.play()
                return
            }
            --movesLeft
            cascade = 0
        }
        if (lines.length === 0) {
            busy = false
            if (movesLeft === 0)
                endRound()
            return
        }
        ++cascade
        score += lines.length * 10 * cascade
        clear(lines)
        matchSound.play()
    }

    // Every jewel in a row or column of three or more of one kind, once.
    function findLines() {
        var found = []
        var mark = function(jewel) {
            if (found.indexOf(jewel) < 0)
                found.push(jewel)
        }
        for (var pass = 0; pass < 2; ++pass) {
            for (var a = 0; a < size; ++a) {
                var run = []
                for (var b = 0; b <= size; ++b) {
                    var jewel = b < size ? (pass === 0 ? grid[b][a] : grid[a][b]) : null
                    if (jewel && run.length && run[0].kind === jewel.kind) {
                        run.push(jewel)
                        continue
                    }
                    if (run.length >= 3)
                        run.forEach(mark)
                    run = jewel ? [jewel] : []
                }
            }
        }
        return found
    }

    function clear(lines) {
        for (var i = 0; i < lines.length; ++i) {
            var jewel = lines[i]
            grid[jewel.column][jewel.row] = null
            entityManager.createEntityFromUrlWithProperties(shatterUrl, {
                colour: colours[jewel.kind], age: 0, x: jewel.x + cell / 2, y: jewel.y + cell / 2
            })
            entityManager.removeEntityById(jewel.entityId)
        }
        for (var column = 0; column < size; ++column) {
            // The jewels left fall to the bottom of their column, in order.
            var bottom = size - 1
            for (var row = size - 1; row >= 0; --row) {
                var left = grid[column][row]
                if (!left)
                    continue
                if (row !== bottom) {
                    grid[column][row] = null
                    place(left, column, bottom)
                    left.fallTo(yOf(bottom))
                }
                --bottom
            }
            // New ones fill the gap from above.
            for (var fill = bottom; fill >= 0; --fill)
                grid[column][fill] = dropJewel(kinds[Math.floor(Math.random() * kinds.length)], column, fill, bottom + 1)
        }
    }

    function endRound() {
        phase = "over"
        overSound.play()
        if (score > best) {
            var data = Object.assign({}, settings.customData)
            data.match3Best = score
            settings.customData = data
        }
    }

    // Shards fade on the game's clock.
    function tick(now) {
        var dt = now - lastTick
        lastTick = now
        var shards = entityManager.getEntityArrayByType("shatter")
        for (var i = 0; i < shards.length; ++i) {
            shards[i].age += dt
            if (shards[i].age > shards[i].lifetime)
                entityManager.removeEntityById(shards[i].entityId)
        }
    }

    width: 800
    height: 600
    title: "Match-3"
    activeScene: scene

    // The game's clock: a hidden item's x moves one per second of the engine's loop.
    Item {
        id: clock
        visible: false
        onXChanged: game.tick(x)
    }
    MovementAnimation {
        target: clock
        property: "x"
        velocity: 1
        running: true
    }

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: true
    }

    SoundEffectNimbo { id: swapSound; source: "sounds/bounce.wav" }
    SoundEffectNimbo { id: matchSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: missSound; source: "sounds/thud.wav" }
    SoundEffectNimbo { id: overSound; source: "sounds/gameover.wav" }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600
        focus: true

        Keys.onSpacePressed: {
            if (game.phase !== "playing")
                game.start()
        }

        Rectangle {
            anchors.fill: scene.gameWindowAnchorItem
            gradient: Gradient {
                GradientStop { position: 0; color: "#240046" }
                GradientStop { position: 1; color: "#3c096c" }
            }
        }
        Grid {
            // The board's cells.
            x: game.boardX; y: game.boardY
            columns: game.size
            Repeater {
                model: game.size * game.size
                Rectangle {
                    width: game.cell; height: game.cell
                    color: (index + Math.floor(index / game.size)) % 2 ? "#5a189a" : "#4a148c"
                }
            }
        }
        Rectangle {
            // Jewels falling in from above come out from behind it.
            x: scene.gameWindowAnchorItem.x
            width: scene.gameWindowAnchorItem.width
            y: scene.gameWindowAnchorItem.y
            height: game.boardY - y
            z: 2
            color: "#240046"
        }

        Text {
            x: game.boardX; y: 14
            z: 3
            color: "white"; font.pixelSize: 24; font.bold: true
            text: "Match-3"
        }
        Column {
            x: game.boardX + game.size * game.cell + 30; y: game.boardY
            spacing: 8
            Text { color: "#e0aaff"; font.pixelSize: 20; text: "Score" }
            Text { objectName: "scoreText"; color: "white"; font.pixelSize: 40; font.bold: true; text: game.score }
            Item { width: 1; height: 12 }
            Text { color: "#e0aaff"; font.pixelSize: 20; text: "Moves left" }
            Text { color: "white"; font.pixelSize: 40; font.bold: true; text: game.movesLeft }
            Item { width: 1; height: 12 }
            Text { color: "#e0aaff"; font.pixelSize: 20; text: "Best" }
            Text { color: "#ffd60a"; font.pixelSize: 32; text: game.best }
            Item { width: 1; height: 12 }
            Text {
                color: "#ffd60a"; font.pixelSize: 22
                visible: game.cascade > 1
                text: "Cascade x" + game.cascade
            }
        }

        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            z: 5
            width: titleColumn.width + 48; height: titleColumn.height + 40
            radius: 16
            color: "#e010002b"
        }
        Column {
            id: titleColumn
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            z: 5
            spacing: 16
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"; font.pixelSize: 52; font.bold: true
                text: game.phase === "over" ? "Out of moves" : "Match-3"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: game.phase === "over"
                color: "#ffd60a"; font.pixelSize: 24
                text: "Score " + game.score + "   Best " + game.best
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#e0aaff"; font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                text: "Touch a jewel, then a neighbour, to swap them. Line up three or more of a kind.\n"
                      + game.movesPerRound + " moves a round. Touch or press Space to "
                      + (game.phase === "over" ? "play again" : "start")
            }
        }

        MouseArea {
            anchors.fill: parent
            z: 5
            enabled: game.phase !== "playing"
            onClicked: game.start()
        }

        SimpleButton {
            objectName: "soundButton"
            x: scene.width - width - 12; y: 10
            z: 3
            width: 110; height: 36
            color: "#5a189a"
            text: game.settings.soundEnabled ? "Sound on" : "Sound off"
            onClicked: game.settings.soundEnabled = !game.settings.soundEnabled
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0
import "entities"

// Memory: sixteen cards lie face down, two of each symbol. Turn two; a pair
// stays up, two that differ turn back. Find all eight pairs in as little time
// and as few moves as you can; the best time and the fewest moves are kept.
// The cards are pooled entities, they turn on the engine's loop, and the
// round's clock is a movement animation on the same loop.
GameWindow {
    id: game

    readonly property url cardUrl: Qt.resolvedUrl("entities/Card.qml")
    readonly property url sparkleUrl: Qt.resolvedUrl("entities/Sparkle.qml")
    readonly property var symbols: ["star", "heart", "moon", "sun", "drop", "leaf", "bolt", "gem"]
    readonly property int columns: 4
    readonly property real showTime: 0.9 // seconds two cards that differ stay up

    property string phase: "title"  // "title", "playing" or "over"
    property int moves: 0
    property int pairs: 0
    // Seconds of this round, on the engine's loop (below).
    readonly property real elapsed: clock.x
    property var shown: []          // the cards turned up and not yet matched
    property real hideAt: 0
    property real lastTick: 0
    readonly property real bestTime: settings.customData.memoryBestTime || 0
    readonly property int fewestMoves: settings.customData.memoryFewestMoves || 0

    property alias entityManager: entityManager
    property alias scene: scene

    function start() {
        entityManager.removeEntitiesByFilter(["card", "sparkle"])
        var deck = symbols.concat(symbols)
        for (var i = deck.length - 1; i > 0; --i) {
            var j = Math.floor(Math.random() * (i + 1))
            var swap = deck[i]; deck[i] = deck[j]; deck[j] = swap
        }
        for (var k = 0; k < deck.length; ++k) {
            entityManager.createEntityFromUrlWithProperties(cardUrl, {
                symbol: deck[k], matched: false,
                x: board.x + (k % columns) * 116, y: board.y + Math.floor(k / columns) * 132
            })
        }
        var dealt = cards()
        for (var c = 0; c < dealt.length; ++c)
            dealt[c].lieDown()
        moves = 0
        pairs = 0
        clock.x = 0
        lastTick = 0
        shown = []
        phase = "playing"
    }

    function cards() {
        return entityManager.getEntityArrayByType("card")
    }

    function cardTouched(card) {
        if (phase !== "playing" || card.matched || card.faceUp || card.turning || shown.length === 2)
            return
        card.turnUp()
        flipSound.play()
        shown = shown.concat([card])
        if (shown.length < 2)
            return
        moves++
        if (shown[0].symbol !== card.symbol) {
            hideAt = elapsed + showTime
            return
        }
        shown[0].matched = card.matched = true
        celebrate(shown[0])
        celebrate(card)
        shown = []
        pairs++
        if (pairs < symbols.length) {
            matchSound.play()
            return
        }
        phase = "over"
        winSound.play()
        var data = Object.assign({}, settings.customData)
        if (!bestTime || elapsed < bestTime)
            data.memoryBestTime = elapsed
        if (!fewestMoves || moves < fewestMoves)
            data.memoryFewestMoves = moves
        settings.customData = data
    }

    function celebrate(card) {
        entityManager.createEntityFromUrlWithProperties(sparkleUrl, {
            age: 0, x: card.x + card.width / 2, y: card.y + card.height / 2
        })
    }

    function formatTime(seconds) {
        return seconds ? seconds.toFixed(1) + " s" : "-"
    }

    onElapsedChanged: {
        var dt = Math.max(0, elapsed - lastTick)
        lastTick = elapsed
        var sparkles = entityManager.getEntityArrayByType("sparkle")
        for (var i = 0; i < sparkles.length; ++i) {
            sparkles[i].age += dt
            if (sparkles[i].age > sparkles[i].lifetime)
                entityManager.removeEntityById(sparkles[i].entityId)
        }
        if (shown.length === 2 && elapsed >= hideAt) {
            shown[0].turnDown()
            shown[1].turnDown()
            shown = []
            missSound.play()
        }
    }

    width: 800
    height: 600
    title: "Memory"
    activeScene: scene

    // The round's clock: a hidden item's x moves one per second of the
    // engine's loop, so the game's pause stops it too.
    Item { id: clock; visible: false }
    MovementAnimation {
        target: clock
        property: "x"
        velocity: 1
        running: game.phase === "playing"
    }

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: true
    }

    SoundEffectNimbo { id: flipSound; source: "sounds/bounce.wav" }
    SoundEffectNimbo { id: matchSound; source: "sounds/pickup.wav" }
    SoundEffectNimbo { id: missSound; source: "sounds/thud.wav"; volume: 0.6 }
    SoundEffectNimbo { id: winSound; source: "sounds/gameover.wav" }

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
                GradientStop { position: 0; color: "#2b2d42" }
                GradientStop { position: 1; color: "#3d405b" }
            }
        }
        Item {
            // Where the cards are dealt.
            id: board
            x: (scene.width - 4 * 116 + 16) / 2
            y: 62
        }

        Row {
            x: 16; y: 14
            spacing: 24
            Text { objectName: "timeText"; color: "white"; font.pixelSize: 22; font.bold: true; text: "Time " + game.elapsed.toFixed(1) + " s" }
            Text { color: "#a8dadc"; font.pixelSize: 22; text: "Moves " + game.moves }
            Text { color: "#f4a261"; font.pixelSize: 22; text: "Pairs " + game.pairs + "/" + game.symbols.length }
        }
        Column {
            x: scene.width - 150; y: 70
            spacing: 6
            Text { color: "#ffd166"; font.pixelSize: 18; text: "Best time" }
            Text { color: "white"; font.pixelSize: 22; text: game.formatTime(game.bestTime) }
            Item { width: 1; height: 12 }
            Text { color: "#ffd166"; font.pixelSize: 18; text: "Fewest moves" }
            Text { color: "white"; font.pixelSize: 22; text: game.fewestMoves || "-" }
        }

        Rectangle {
            visible: game.phase !== "playing"
            anchors.centerIn: parent
            z: 5
            width: titleColumn.width + 48; height: titleColumn.height + 40
            radius: 16
            color: "#e02b2d42"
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
                text: game.phase === "over" ? "All pairs found!" : "Memory"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: game.phase === "over"
                color: "#ffd166"; font.pixelSize: 24
                text: game.formatTime(game.elapsed) + " in " + game.moves + " moves   Best " + game.formatTime(game.bestTime)
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#a8dadc"; font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                text: "Turn two cards: a pair stays up, two that differ turn back.\nTouch or press Space to "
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
            width: 110; height: 36
            color: "#3d405b"
            text: game.settings.soundEnabled ? "Sound on" : "Sound off"
            onClicked: game.settings.soundEnabled = !game.settings.soundEnabled
        }
    }
}

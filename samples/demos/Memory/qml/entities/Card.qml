import QtQuick 2.15
import Nimbo 2.0

// A card of the deck. A touch asks the game to turn it; it turns about its
// upright middle on the engine's loop, showing its back up to half way and
// its face after. Pooled: the next deal reuses the cards of the last.
EntityBase {
    id: card

    property string symbol: "star"
    property bool matched: false
    // Degrees turned: 0 shows the back, 180 the face. The animation turns a
    // hidden item's rotation, which it reads and writes directly.
    readonly property real flip: turned.rotation
    readonly property bool faceUp: flip >= 90
    readonly property bool turning: turn.running

    function turnUp() { turnTo(1) }
    function turnDown() { turnTo(-1) }
    function turnTo(direction) {
        turn.velocity = direction * 600
        turn.running = true
    }
    function lieDown() {
        turn.running = false
        turned.rotation = 0
    }

    entityType: "card"
    poolingEnabled: true
    width: 100
    height: 120

    Item { id: turned; visible: false }
    MovementAnimation {
        id: turn
        target: turned
        property: "rotation"
        minPropertyValue: 0
        maxPropertyValue: 180
        onLimitReached: running = false
    }

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        visible: !card.faceUp
        source: Qt.resolvedUrl("../atlas/memory.json")
        frameNames: ["card_back"]
        running: false
        transform: Rotation { origin.x: card.width / 2; axis { x: 0; y: 1; z: 0 } angle: card.flip }
    }
    TexturePackerAnimatedSpriteNimbo {
        objectName: "face"
        anchors.fill: parent
        visible: card.faceUp
        opacity: card.matched ? 0.75 : 1
        source: Qt.resolvedUrl("../atlas/memory.json")
        frameNames: ["card_" + card.symbol]
        running: false
        transform: Rotation { origin.x: card.width / 2; axis { x: 0; y: 1; z: 0 } angle: card.flip - 180 }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: game.cardTouched(card)
    }
}

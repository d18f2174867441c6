import QtQuick 2.15
import Nimbo 2.0

// A balloon that rises from below the scene: "red", "blue" and "green" give
// a point, "gold" rises faster and gives five, and a "spike" costs a life
// when it is touched. Its string sways in the atlas animation; a touch pops
// it, and a balloon that reaches the sky above the scene has escaped.
EntityBase {
    id: balloon

    property string kind: "red"
    property alias collider: collider

    entityType: "balloon"
    poolingEnabled: true
    width: 48
    height: kind === "spike" ? 48 : 80

    TexturePackerAnimatedSpriteNimbo {
        objectName: "sprite"
        anchors.fill: parent
        source: Qt.resolvedUrl("../atlas/balloonpop.json")
        frameNames: balloon.kind === "spike"
                    ? ["spike"]
                    : ["0", "1", "2", "3"].map(function(i) { return "balloon_" + balloon.kind + "_" + i })
        frameRate: 5
        running: frameNames.length > 1
    }

    CircleCollider {
        id: collider
        // The round part only: the string is not hit.
        radius: 22
        x: 2
        y: balloon.kind === "spike" ? 2 : 6
        gravityScale: 0
        sensor: true
        categories: Box.Category1
        collidesWith: Box.Category2
        fixture.onBeginContact: game.balloonEscaped(balloon)
    }

    MouseArea {
        objectName: "touchArea"
        anchors.fill: parent
        enabled: balloon.visible && game.phase === "playing"
        onPressed: game.popBalloon(balloon)
    }
}

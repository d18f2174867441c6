import QtQuick 2.15
import Nimbo 2.0

// The apple the snake is after; eaten, it goes to the pool and the next one
// comes from there.
EntityBase {
    id: apple

    // Its cell; the game places it there (x and y follow).
    property int column: 0
    property int row: 0

    entityType: "apple"
    poolingEnabled: true
    width: game.cell
    height: game.cell

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: Qt.resolvedUrl("../atlas/snake.json")
        frameNames: ["apple_0", "apple_1", "apple_2", "apple_3", "apple_0", "apple_0", "apple_0", "apple_0"]
        frameRate: 8
    }

    BoxCollider {
        x: 6; y: 6
        width: apple.width - 12; height: apple.height - 12
        bodyType: Body.Kinematic
        collisionTestingOnlyMode: true
    }
}

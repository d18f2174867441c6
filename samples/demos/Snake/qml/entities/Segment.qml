import QtQuick 2.15
import Nimbo 2.0

// A piece of the snake on the grid: the head, which runs into things, or a
// piece of its body, which the head must not run into. Body pieces are
// pooled, so a long snake and the next round reuse them.
EntityBase {
    id: segment

    // Its cell; the game places it there (x and y follow).
    property int column: 0
    property int row: 0
    property bool head: false
    property bool light: true // the body's stripes alternate
    property real heading: 0  // degrees the head looks, clockwise from the right
    property alias collider: collider

    entityType: head ? "head" : "segment"
    poolingEnabled: !head
    width: game.cell
    height: game.cell

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        rotation: segment.heading
        source: Qt.resolvedUrl("../atlas/snake.json")
        frameNames: segment.head ? ["head_0", "head_1", "head_2", "head_3", "head_0", "head_0"]
                                 : [segment.light ? "body_light" : "body_dark"]
        frameRate: 8
        running: segment.head
    }

    BoxCollider {
        id: collider
        // Smaller than a cell, so that neighbouring pieces never touch.
        x: 6; y: 6
        width: segment.width - 12; height: segment.height - 12
        // Only the head is dynamic: contacts need a dynamic body, and
        // pieces of the body never meet each other.
        bodyType: segment.head ? Body.Dynamic : Body.Kinematic
        collisionTestingOnlyMode: true
        gravityScale: 0
        fixture.onBeginContact: {
            if (!segment.head)
                return
            var entity = other.getBody().target
            if (entity)
                game.headTouched(entity)
        }
    }
}

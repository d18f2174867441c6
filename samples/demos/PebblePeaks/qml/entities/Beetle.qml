import QtQuick 2.15
import Nimbo 2.0

// A beetle walking to and fro between two x positions of the level. Landing
// on its back flattens it; touching it any other way hurts the hero. A
// kinematic sensor: it walks a line and only tells the game about touches.
EntityBase {
    id: beetle

    property real patrolLeft: 0
    property real patrolRight: 0
    property real speed: 60 // pixels per second
    property real direction: -1
    property alias collider: collider

    function advance() {
        if (x <= patrolLeft)
            direction = 1
        else if (x >= patrolRight)
            direction = -1
        collider.linearVelocity = Qt.point(direction * speed, 0)
    }

    entityType: "beetle"
    poolingEnabled: true
    toStoreProperties: ["patrolLeft", "patrolRight", "speed"]
    width: 44
    height: 32

    onEntityCreated: direction = -1

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: "../art/peaks.json"
        frameNames: ["beetle_0", "beetle_1", "beetle_2", "beetle_3"]
        frameRate: 8
        mirrorX: beetle.direction > 0
        running: beetle.visible
    }

    BoxCollider {
        id: collider
        // A little narrower than the picture, so a near miss is one.
        x: 4; width: beetle.width - 8
        y: 4; height: beetle.height - 4
        bodyType: Body.Kinematic
        sensor: true
    }
}

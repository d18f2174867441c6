import QtQuick 2.15
import Nimbo 2.0

// A player's paddle: a kinematic body that goes where its axis sends it
// (1 up, -1 down), held between the walls.
EntityBase {
    id: paddle

    property string side: "left"
    property real axis: 0
    property real speed: 420 // pixels per second
    property real topLimit: 0
    property real bottomLimit: 600
    property alias collider: collider
    // The keys' direction, as far as the walls let it go.
    readonly property real direction: (axis > 0 && y > topLimit ? -1 : 0) + (axis < 0 && y + height < bottomLimit ? 1 : 0)

    entityType: "paddle"
    width: 16
    height: 100

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: Qt.resolvedUrl("../atlas/pong.json")
        frameNames: ["paddle_" + paddle.side]
        running: false
    }

    BoxCollider {
        id: collider
        bodyType: Body.Kinematic
        friction: 0
        linearVelocity: Qt.point(0, paddle.direction * paddle.speed)
    }
}

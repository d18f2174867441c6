import QtQuick 2.15
import Nimbo 2.0

// A crate that slides towards the runner with the ground: a kinematic body,
// so gravity leaves it alone and the runner cannot push it. Pooled.
EntityBase {
    id: crate

    property real speed: 0 // pixels per second to the left
    property alias collider: collider

    entityType: "crate"
    poolingEnabled: true
    width: 40
    height: 40


    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: "../art/runner.json"
        frameNames: ["crate"]
        running: false
    }

    BoxCollider {
        id: collider
        bodyType: Body.Kinematic
        linearVelocity: Qt.point(-crate.speed, 0)
        categories: Box.Category2
        collidesWith: Box.Category1
    }
}

import QtQuick 2.15
import Nimbo 2.0

// A shot: pooled, so a stream of them reuses a handful of objects.
EntityBase {
    id: bullet

    property real age: 0 // seconds
    property alias collider: collider

    entityType: "bullet"
    poolingEnabled: true
    width: 6
    height: 6

    Rectangle { anchors.fill: parent; radius: 3; color: "#fff59d" }

    CircleCollider {
        id: collider
        radius: 3
        density: 0.001
        bullet: true
        sensor: true
        gravityScale: 0
        categories: Box.Category3
        collidesWith: Box.Category2
    }
}

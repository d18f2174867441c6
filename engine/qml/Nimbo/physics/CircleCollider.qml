import QtQuick 2.5
import Nimbo 2.0

// A circle at the collider's position.
ColliderBase {
    id: root

    property alias fixture: circle
    property alias radius: circle.radius
    property alias friction: circle.friction
    property alias restitution: circle.restitution
    property alias density: circle.density
    // A sensor when asked, and always while only testing for collisions.
    property bool sensor: false
    property alias categories: circle.categories
    property alias collidesWith: circle.collidesWith
    property alias groupIndex: circle.groupIndex

    objectName: "circleCollider"
    colliderType: "circle"

    fixtures: Circle {
        id: circle
        x: root.x
        y: root.y
        sensor: root.sensor || root.collisionTestingOnlyMode
    }
}

import QtQuick 2.5
import Nimbo 2.0

// A polygon of the given vertices, in the entity's coordinates.
ColliderBase {
    id: root

    property alias fixture: polygon
    property alias vertices: polygon.vertices
    property alias friction: polygon.friction
    property alias restitution: polygon.restitution
    property alias density: polygon.density
    // A sensor when asked, and always while only testing for collisions.
    property bool sensor: false
    property alias categories: polygon.categories
    property alias collidesWith: polygon.collidesWith
    property alias groupIndex: polygon.groupIndex

    objectName: "PolygonCollider"
    colliderType: "polygon"

    fixtures: Polygon {
        id: polygon
        sensor: root.sensor || root.collisionTestingOnlyMode
    }
}

import QtQuick 2.5
import Nimbo 2.0

// A box the size of the collider (the entity's size unless set otherwise).
ColliderBase {
    id: root

    property alias fixture: box
    property alias friction: box.friction
    property alias restitution: box.restitution
    property alias density: box.density
    // A sensor when asked, and always while only testing for collisions.
    property bool sensor: false
    property alias categories: box.categories
    property alias collidesWith: box.collidesWith
    property alias groupIndex: box.groupIndex

    objectName: "boxCollider"
    colliderType: "box"

    fixtures: Box {
        id: box
        x: root.x
        y: root.y
        width: root.width
        height: root.height
        sensor: root.sensor || root.collisionTestingOnlyMode
    }
}

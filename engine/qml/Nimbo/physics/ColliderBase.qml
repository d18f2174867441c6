import QtQuick 2.5
import Nimbo 2.0

// What the colliders share: one dynamic body that moves its owning entity,
// takes part in physics while the entity's colliders and the collider itself
// are active, and never sleeps while it only tests for collisions.
ComponentBase {
    id: root

    property alias body: body
    property alias fixtures: body.fixtures
    property alias collisionTestingOnlyMode: body.collisionTestingOnlyMode
    property alias linearDamping: body.linearDamping
    property alias angularDamping: body.angularDamping
    property alias linearVelocity: body.linearVelocity
    property alias angularVelocity: body.angularVelocity
    property alias fixedRotation: body.fixedRotation
    property alias bullet: body.bullet
    property alias sleeping: body.awake
    property alias bodyType: body.bodyType
    property alias sleepingAllowed: body.sleepingAllowed
    property alias force: body.force
    property alias torque: body.torque
    property alias gravityScale: body.gravityScale
    property bool active: owningEntity && owningEntity.collidersActive !== undefined
                          ? owningEntity.collidersActive : true
    property string colliderType: ""

    function applyLinearImpulse(impulseVector, worldPoint) {
        body.applyLinearImpulse(impulseVector, worldPoint)
    }

    width: owningEntity ? owningEntity.width : 0
    height: owningEntity ? owningEntity.height : 0

    Body {
        id: body
        bodyType: Body.Dynamic
        target: root.owningEntity
        active: root.active && (!root.owningEntity || root.owningEntity.collidersActive !== false)
        sleepingAllowed: !root.collisionTestingOnlyMode
    }
}

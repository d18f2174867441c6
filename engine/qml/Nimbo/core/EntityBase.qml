import QtQuick 2.5
import "entitybase.js" as EntityLib

// A game object: a player, an enemy, a bullet, a wall. It carries an id that
// is unique among the live entities and a type, and registers itself with the
// game's `entityManager`, which creates, finds, removes and pools entities.
Item {
    id: root

    property string entityId: ""
    property string entityType: "UNDEFINED_ENTITY_TYPE"
    property string variationType: ""
    property bool collidersActive: visible
    property bool preventFromRemovalFromEntityManager: false
    property var toStoreProperties: []
    property bool poolingEnabled: false

    // The manager it registered with: the game's `entityManager`.
    property var __entityManager: null
    property var __defaults: null
    property var __parts: null

    signal entityCreated()
    signal entityDestroyed()
    signal movedToPool()
    signal usedFromPool()

    function isOfType(type) {
        return type === entityType || (variationType !== "" && type === variationType)
    }

    function getComponent(name) {
        for (var i = 0; i < children.length; ++i) {
            if (children[i].objectName === name)
                return children[i]
        }
        return undefined
    }

    function removeEntity() {
        if (__entityManager)
            __entityManager.removeEntityById(entityId)
    }

    // What reuse from the pool puts back: the entity's own plain values as
    // they were when it was first created, and bodies at rest.
    function saveProperties(object) {
        __defaults = EntityLib.plainValues(object === undefined ? root : object)
    }

    function resetDefaultProperties() {
        EntityLib.restore(root, __defaults)
        EntityLib.stopBodies(root)
    }

    // While pooled, nothing of the entity runs: its timers and animations are
    // held and taken up again when it is reused.
    function __holdRunningParts() {
        EntityLib.holdRunningParts(root)
    }

    function __resumeRunningParts() {
        EntityLib.resumeRunningParts(root)
    }

    objectName: entityId
    transformOrigin: Item.TopLeft

    Component.onCompleted: {
        saveProperties()
        __entityManager = typeof entityManager !== "undefined" ? entityManager : null
        if (__entityManager)
            __entityManager.addEntityIfNotRegistered(root)
        else
            EntityLib.warnOnceWithoutManager()
    }

    Component.onDestruction: {
        entityDestroyed()
        if (__entityManager && !__entityManager.__destroying)
            __entityManager.removeEntityIfDefinedInQmlFiles(entityId, root)
    }
}

import QtQuick 2.5
import Nimbo 2.0

// The scenes the entity benchmark times: 1,000 crates with a box collider
// made and removed through the manager, with and without its pool, and the
// same file made and destroyed with the raw component calls.
Item {
    id: root
    width: 800; height: 600

    readonly property url crateUrl: Qt.resolvedUrl("Crate.qml")
    property var crateComponent: Qt.createComponent(crateUrl)

    PhysicsWorld { id: world; running: false }

    // The manager creates into an item that has a parent.
    Item { id: field; anchors.fill: parent }

    EntityManager {
        id: entityManager
        entityContainer: field
    }

    function managerCycle(count, pooling) {
        entityManager.poolingEnabled = pooling
        for (var i = 0; i < count; ++i)
            entityManager.createEntityFromUrlWithProperties(crateUrl, { x: i % 40 * 20, y: Math.floor(i / 40) * 20 })
        entityManager.removeAllEntities()
    }

    function rawCycle(count) {
        var made = []
        for (var i = 0; i < count; ++i)
            made.push(crateComponent.createObject(field, { x: i % 40 * 20, y: Math.floor(i / 40) * 20 }))
        for (var j = 0; j < made.length; ++j)
            made[j].destroy()
    }

    function fill(count) {
        entityManager.poolingEnabled = false
        for (var i = 0; i < count; ++i)
            entityManager.createEntityFromUrlWithProperties(crateUrl,
                { entityType: i % 10 === 0 ? "barrel" : "crate" })
    }

    function lookUpById(times) {
        var found = 0
        for (var i = 0; i < times; ++i)
            found += entityManager.getEntityById("crate_" + (i % 900)) ? 1 : 0
        return found
    }

    function lookUpByType(times) {
        var found = 0
        for (var i = 0; i < times; ++i)
            found += entityManager.getEntityArrayByType("barrel").length
        return found
    }

    function clear() {
        entityManager.poolingEnabled = false
        entityManager.removeAllEntities()
    }
}

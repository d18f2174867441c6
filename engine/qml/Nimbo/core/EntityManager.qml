import QtQuick 2.5
import "EntityManager.js" as Manager

// Keeps the live entities of a game: creates them from QML files or
// components into `entityContainer`, finds them by id or type, removes them,
// and keeps removed ones in a pool for reuse when pooling is on for the
// manager and the entity. A game declares one, with the id `entityManager`.
QtObject {
    id: root

    property Item entityContainer: null
    property bool poolingEnabled: false
    property var dynamicCreationEntityList: []
    property bool initialized: false

    property bool __destroying: false
    property bool __completed: false

    signal entityManagerDestroyed()

    function createEntityFromUrl(url) { return Manager.createFromUrl(url, {}) }
    function createEntityFromUrlWithProperties(url, properties) { return Manager.createFromUrl(url, properties) }
    function createEntityFromComponent(component) { return Manager.createFromComponent(component, {}) }
    function createEntityFromComponentWithProperties(component, properties) {
        return Manager.createFromComponent(component, properties)
    }
    function createEntityFromEntityTypeAndVariationType(properties) { return Manager.createByType(properties) }
    function createPooledEntitiesFromUrl(url, amount) { Manager.createPooledFromUrl(url, amount) }
    function createPooledEntitiesFromComponent(component, amount) { Manager.createPooledFromComponent(component, amount) }

    function addEntityIfNotRegistered(entity) { Manager.addEntityIfNotRegistered(entity) }
    function removeEntityIfDefinedInQmlFiles(entityId, entity) { Manager.unregisterDestroyed(entityId, entity) }

    function getEntityById(entityId) { return Manager.entityById(entityId) }
    function getLastAddedEntity() { return Manager.lastAddedEntity() }
    function getEntityArrayByType(type) { return Manager.entitiesOfType(type) }
    function getPooledEntityArrayByType(type) { return Manager.pooledEntitiesOfType(type) }
    function getLiveEntityCount() { return Manager.liveCount() }
    function getPooledEntityCount() { return Manager.pooledCount() }

    function removeEntityById(entityId) { Manager.removeById(entityId) }
    function removeLastAddedEntity() { Manager.removeLastAdded() }
    function removeEntitiesByFilter(types) { Manager.removeByFilter(types) }
    function removeAllEntities() { Manager.removeAll() }
    function removeAllPooledEntities() { Manager.removeAllPooled() }

    function storeEntitiesAsJson(types) { return Manager.store(types, undefined) }
    function storeEntitiesAsJsonWithProperties(types, toStorePropertiesForAllEntities) {
        return Manager.store(types, toStorePropertiesForAllEntities)
    }

    onEntityContainerChanged: Manager.containerChanged()
    onPoolingEnabledChanged: {
        if (!poolingEnabled)
            Manager.removeAllPooled()
    }

    Component.onCompleted: {
        __completed = true
        Manager.initializeIfReady()
    }

    Component.onDestruction: {
        __destroying = true
        entityManagerDestroyed()
    }
}

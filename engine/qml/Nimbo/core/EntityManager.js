// State and algorithms of one EntityManager. Imported without
// ".pragma library", so every manager has a copy of its own and `root` is
// the manager.

var state = {
    entities: [],                     // live entities in order of registration
    entitiesMap: Object.create(null), // id -> entity
    byType: Object.create(null),      // entity type or variation type -> live entities, in order
    pooledEntities: Object.create(null), // entity type -> pooled entities
    // Keyed by the component object itself: a Map, so that two components
    // never share a key through their text.
    componentToEntityType: new Map(),
    componentToVariationType: new Map(),
    // entity type -> { entityTypeComponent: c } or { variationTypeComponents: { variation: c } }
    entityTypeAndVariationTypeToComponentMap: Object.create(null),
    urlToEntityType: Object.create(null),
    urlToComponent: Object.create(null)
}

function containerUsable() {
    return root.entityContainer !== null && root.entityContainer.parent !== null
}

function initializeIfReady() {
    if (root.initialized || !root.__completed || !containerUsable())
        return
    root.initialized = true
    var list = root.dynamicCreationEntityList || []
    for (var i = 0; i < list.length; ++i) {
        var entry = list[i]
        if (typeof entry === "string" || entry instanceof String || isUrl(entry))
            createPooledFromUrl(entry, 1)
        else if (entry && entry.createObject !== undefined)
            createPooledFromComponent(entry, 1)
        else
            console.debug("ERROR: EntityManager: entry", i, "of dynamicCreationEntityList is neither a component nor a url")
    }
}

function isUrl(value) {
    return value !== null && typeof value === "object" && value.createObject === undefined
           && /^[a-z][a-z0-9+.-]*:/i.test(String(value))
}

function containerChanged() {
    if (root.initialized)
        console.warn("WARNING: EntityManager: entityContainer changed after initialization; entities created before stay where they are")
    else
        initializeIfReady()
}

// --- ids

function uniqueId(requested, entityType, variationType) {
    var id = requested
    if (!id)
        id = entityType + "_" + (variationType ? variationType + "_" : "") + state.entities.length
    while (id in state.entitiesMap) {
        console.debug("WARNING: EntityManager: an entity wants to be created which id is already assigned to another entity - following entityId:", id)
        id += "_"
    }
    return id
}

// --- registration

// The type index holds every live entity under its entity type and, when it
// has a different one, under its variation type. No arrays are made per
// call: a pooled game registers and unregisters on every spawn.
function addToIndex(key, entity) {
    var list = state.byType[key]
    if (!list)
        list = state.byType[key] = []
    list.push(entity)
}

function removeFromIndex(key, entity) {
    var list = state.byType[key]
    if (list)
        removeFrom(list, entity)
}

function hasOwnVariation(entity) {
    return entity.variationType !== "" && entity.variationType !== entity.entityType
}

function register(entity) {
    state.entities.push(entity)
    state.entitiesMap[entity.entityId] = entity
    addToIndex(entity.entityType, entity)
    if (hasOwnVariation(entity))
        addToIndex(entity.variationType, entity)
}

function removeFrom(list, entity) {
    var index = list.lastIndexOf(entity)
    if (index >= 0)
        list.splice(index, 1)
    return index >= 0
}

function unregister(entity) {
    removeFrom(state.entities, entity)
    if (state.entitiesMap[entity.entityId] === entity)
        delete state.entitiesMap[entity.entityId]
    removeFromIndex(entity.entityType, entity)
    if (hasOwnVariation(entity))
        removeFromIndex(entity.variationType, entity)
}

function addEntityIfNotRegistered(entity) {
    if (entity.entityType === "UNDEFINED_ENTITY_TYPE")
        console.debug("WARNING: EntityManager: an entity has no entityType set:", entity)
    if (state.entitiesMap[entity.entityId] !== entity) {
        // A declared entity whose id is taken gets the same rule as a created one.
        entity.entityId = uniqueId(entity.entityId, entity.entityType, entity.variationType)
        register(entity)
    }
    entity.entityCreated()
}

function unregisterDestroyed(entityId, entity) {
    if (state.entitiesMap[entityId] === entity)
        unregister(entity)
    for (var type in state.pooledEntities)
        removeFrom(state.pooledEntities[type], entity)
}

// --- creation

function copyOf(properties) {
    var copy = {}
    if (properties) {
        for (var key in properties)
            copy[key] = properties[key]
    }
    return copy
}

function takeFromPool(properties) {
    if (!root.poolingEnabled || properties.entityType === undefined)
        return null
    var pool = state.pooledEntities[properties.entityType]
    if (!pool || pool.length === 0)
        return null
    var wanted = properties.variationType ? properties.variationType : properties.entityType
    var entity = null
    for (var i = 0; i < pool.length; ++i) {
        if (pool[i].isOfType(wanted)) {
            entity = pool.splice(i, 1)[0]
            break
        }
    }
    if (!entity)
        return null
    entity.entityId = uniqueId(properties.entityId, entity.entityType, entity.variationType)
    register(entity)
    entity.resetDefaultProperties()
    for (var key in properties) {
        if (key !== "entityId" && entity[key] !== properties[key]) {
            console.debug("EntityManager: reused entity", entity.entityId, "gets", key, properties[key])
            entity[key] = properties[key]
        }
    }
    entity.__resumeRunningParts()
    entity.usedFromPool()
    entity.visible = true
    entity.entityCreated()
    return entity
}

function recordKind(component, entity, properties) {
    if (properties.entityType === undefined)
        state.componentToEntityType.set(component, entity.entityType)
    if (entity.variationType !== "" && properties.variationType === undefined)
        state.componentToVariationType.set(component, entity.variationType)
    var kinds = state.entityTypeAndVariationTypeToComponentMap[entity.entityType]
    if (!kinds)
        kinds = state.entityTypeAndVariationTypeToComponentMap[entity.entityType] = {}
    if (entity.variationType !== "") {
        if (!kinds.variationTypeComponents)
            kinds.variationTypeComponents = {}
        if (!kinds.variationTypeComponents[entity.variationType])
            kinds.variationTypeComponents[entity.variationType] = component
    } else if (!kinds.entityTypeComponent) {
        kinds.entityTypeComponent = component
    }
}

function create(component, properties, url) {
    if (!containerUsable()) {
        console.debug("ERROR: EntityManager: entityContainer is not set or has no parent; no entity is created")
        return undefined
    }
    properties = copyOf(properties)
    if (properties.entityId)
        properties.entityId = uniqueId(properties.entityId, "", "")
    if (properties.entityType === undefined && state.componentToEntityType.has(component))
        properties.entityType = state.componentToEntityType.get(component)
    if (properties.variationType === undefined && state.componentToVariationType.has(component))
        properties.variationType = state.componentToVariationType.get(component)

    var reused = takeFromPool(properties)
    if (reused)
        return reused.entityId

    var entity = component.createObject(root.entityContainer, properties)
    if (!entity) {
        console.debug("ERROR: EntityManager: the entity could not be created:", component.errorString())
        return undefined
    }
    recordKind(component, entity, properties)
    if (url !== undefined && root.poolingEnabled && entity.poolingEnabled)
        state.urlToEntityType[url] = entity.entityType
    // The entity registered itself on completion, inside createObject.
    return entity.entityId
}

function createFromComponent(component, properties) {
    return create(component, properties, undefined)
}

function componentForUrl(url) {
    var key = String(url)
    var component = state.urlToComponent[key]
    if (!component) {
        component = Qt.createComponent(url)
        if (component.status === Component.Ready)
            state.urlToComponent[key] = component
    }
    return component
}

function createFromUrl(url, properties) {
    var key = String(url)
    properties = copyOf(properties)
    if (properties.entityType === undefined && key in state.urlToEntityType) {
        properties.entityType = state.urlToEntityType[key]
        if (containerUsable()) {
            var reused = takeFromPool(properties)
            if (reused)
                return reused.entityId
        }
    }
    var component = componentForUrl(url)
    if (component.status !== Component.Ready) {
        console.debug("ERROR: failed to create sprite from url:", url, component.status, component.errorString())
        return undefined
    }
    return create(component, properties, key)
}

function createByType(properties) {
    if (!properties || properties.entityType === undefined) {
        console.debug("ERROR: EntityManager: no entityType value is contained in the properties of createEntityWithProperties() - you need to define an entityType so it is known which entity should be created")
        return undefined
    }
    var kinds = state.entityTypeAndVariationTypeToComponentMap[properties.entityType]
    var component = null
    if (kinds) {
        if (typeof properties.variationType === "string" && properties.variationType !== "") {
            var variations = kinds.variationTypeComponents || {}
            component = variations[properties.variationType] || null
            if (!component) {
                for (var other in variations) {
                    component = variations[other]
                    break
                }
            }
            if (!component)
                component = kinds.entityTypeComponent || null
        } else {
            component = kinds.entityTypeComponent || null
        }
    }
    if (!component) {
        console.debug("ERROR: EntityManager: no component known for entityType", properties.entityType,
                      "and variationType", properties.variationType)
        return undefined
    }
    return create(component, properties, undefined)
}

// All are made before any is removed, so none of them comes out of the pool.
function createPooled(createOne, amount) {
    var ids = []
    for (var i = 0; i < amount; ++i) {
        var id = createOne()
        if (id !== undefined)
            ids.push(id)
    }
    removeIds(ids)
}

function createPooledFromUrl(url, amount) {
    createPooled(function() { return createFromUrl(url, { visible: false }) }, amount)
}

function createPooledFromComponent(component, amount) {
    createPooled(function() { return createFromComponent(component, { visible: false }) }, amount)
}

// --- lookups

function entityById(entityId) {
    return entityId in state.entitiesMap ? state.entitiesMap[entityId] : undefined
}

function lastAddedEntity() {
    return state.entities.length ? state.entities[state.entities.length - 1] : undefined
}

function entitiesOfType(type) {
    var list = state.byType[type]
    return list ? list.slice() : []
}

function pooledEntitiesOfType(type) {
    var pool = state.pooledEntities[type]
    return pool ? pool.slice() : []
}

function liveCount() {
    return state.entities.length
}

function pooledCount() {
    var count = 0
    for (var type in state.pooledEntities)
        count += state.pooledEntities[type].length
    return count
}

// --- removal

function removeById(entityId) {
    var entity = entityById(entityId)
    if (!entity || state.entities.indexOf(entity) < 0) {
        console.warn("WARNING: EntityManager: entity to remove could not be found with id:", entityId)
        return
    }
    if (entity.preventFromRemovalFromEntityManager)
        return
    unregister(entity)
    if (root.poolingEnabled && entity.poolingEnabled) {
        entity.entityDestroyed()
        entity.visible = false
        entity.__holdRunningParts()
        entity.movedToPool()
        var pool = state.pooledEntities[entity.entityType]
        if (!pool)
            pool = state.pooledEntities[entity.entityType] = []
        pool.push(entity)
    } else {
        entity.destroy()
    }
}

function idsOf(entities) {
    var ids = []
    for (var i = 0; i < entities.length; ++i)
        ids.push(entities[i].entityId)
    return ids
}

function removeIds(ids) {
    for (var i = 0; i < ids.length; ++i)
        removeById(ids[i])
}

function removeLastAdded() {
    var entity = lastAddedEntity()
    if (entity)
        removeById(entity.entityId)
}

function typeList(types) {
    if (types === undefined || types === null)
        return null
    return typeof types === "string" ? [types] : types
}

function matches(entity, types) {
    if (types === null)
        return true
    for (var i = 0; i < types.length; ++i) {
        if (entity.isOfType(types[i]))
            return true
    }
    return false
}

function removeByFilter(types) {
    types = typeList(types)
    removeIds(idsOf(state.entities.filter(function(entity) { return matches(entity, types) })))
}

function removeAll() {
    removeIds(idsOf(state.entities))
}

function removeAllPooled() {
    var pools = state.pooledEntities
    state.pooledEntities = Object.create(null)
    for (var type in pools) {
        for (var i = 0; i < pools[type].length; ++i)
            pools[type][i].destroy()
    }
}

// --- snapshot

function store(types, toStorePropertiesForAllEntities) {
    types = typeList(types)
    var snapshot = {}
    for (var i = 0; i < state.entities.length; ++i) {
        var entity = state.entities[i]
        if (!entity.visible || entity.preventFromRemovalFromEntityManager || !matches(entity, types))
            continue
        var record = {
            entityId: entity.entityId,
            entityType: entity.entityType,
            variationType: entity.variationType,
            x: entity.x,
            y: entity.y,
            rotation: entity.rotation
        }
        var names = (entity.toStoreProperties || []).concat(toStorePropertiesForAllEntities || [])
        for (var n = 0; n < names.length; ++n) {
            var value = entity[names[n]]
            // A health of 0 or `collected: false` is a value too.
            if (value === undefined)
                continue
            if (!value)
                console.debug("EntityManager: stored property", names[n], "of", entity.entityId, "is", value)
            record[names[n]] = value
        }
        snapshot[entity.entityId] = record
    }
    return snapshot
}

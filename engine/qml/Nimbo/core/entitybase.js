.pragma library
// Helpers of EntityBase that need no QML context: what pooling saves,
// restores and holds.

var warnedWithoutManager = false

function warnOnceWithoutManager() {
    if (warnedWithoutManager)
        return
    warnedWithoutManager = true
    console.warn("WARNING: EntityBase: no entityManager found; entities are not registered, found or pooled without one")
}

// Item's own properties, which the game never declared on its entity.
var itemPropertyNames = null
var bookkeeping = ["entityId", "entityType", "variationType", "collidersActive",
                   "preventFromRemovalFromEntityManager", "toStoreProperties", "poolingEnabled",
                   "objectName", "visible"]
// Item properties that a game changes on its entities and expects back on
// reuse.
var restoredItemProperties = ["rotation", "opacity", "scale", "z"]

function isPlainValue(value) {
    var type = typeof value
    return type === "number" || type === "string" || type === "boolean"
}

function ownPropertyNames(entity) {
    if (itemPropertyNames === null) {
        var probe = Qt.createQmlObject("import QtQuick 2.5; Item {}", entity, "entitybase-probe")
        itemPropertyNames = {}
        for (var key in probe)
            itemPropertyNames[key] = true
        probe.destroy()
    }
    var names = []
    for (var name in entity) {
        if (name.charAt(0) === "_" || bookkeeping.indexOf(name) >= 0)
            continue
        if (itemPropertyNames[name] && restoredItemProperties.indexOf(name) < 0)
            continue
        names.push(name)
    }
    return names
}

// name -> value of every plain (number, string, bool) property of the entity.
function plainValues(entity) {
    var values = {}
    var names = ownPropertyNames(entity)
    for (var i = 0; i < names.length; ++i) {
        var value = entity[names[i]]
        if (isPlainValue(value))
            values[names[i]] = value
    }
    return values
}

function restore(entity, values) {
    if (!values)
        return
    for (var name in values) {
        if (entity[name] !== values[name])
            entity[name] = values[name]
    }
}

// The entity's parts that pooling touches, found once by a walk over its
// tree: bodies (of its colliders) and parts that can run (timers,
// animations). Pooling then loops over these without making anything.
function collectParts(object, parts) {
    var children = object.data !== undefined ? object.data : object.children
    if (!children)
        return
    for (var i = 0; i < children.length; ++i) {
        var part = children[i]
        var body = part.body
        if (body && body.linearVelocity !== undefined)
            parts.bodies.push(body)
        if (part.running !== undefined && typeof part.running === "boolean")
            parts.runnable.push(part)
        collectParts(part, parts)
    }
}

function partsOf(entity) {
    if (!entity.__parts) {
        var parts = { bodies: [], runnable: [], held: [] }
        collectParts(entity, parts)
        entity.__parts = parts
    }
    return entity.__parts
}

// Bodies of the entity's colliders come back at rest.
function stopBodies(entity) {
    var bodies = partsOf(entity).bodies
    for (var i = 0; i < bodies.length; ++i) {
        bodies[i].linearVelocity = Qt.point(0, 0)
        bodies[i].angularVelocity = 0
    }
}

// Timers and animations of the entity that run: paused where they can be,
// else stopped, and marked so that they are taken up again.
var notHeld = 0, heldPaused = 1, heldStopped = 2

function holdRunningParts(entity) {
    var parts = partsOf(entity)
    parts.held.length = parts.runnable.length
    for (var i = 0; i < parts.runnable.length; ++i) {
        var part = parts.runnable[i]
        parts.held[i] = notHeld
        if (part.running !== true)
            continue
        if (part.paused === false) {
            part.paused = true
            parts.held[i] = heldPaused
        } else if (part.paused === undefined) {
            part.running = false
            parts.held[i] = heldStopped
        }
    }
}

function resumeRunningParts(entity) {
    var parts = partsOf(entity)
    for (var i = 0; i < parts.held.length; ++i) {
        if (parts.held[i] === heldPaused)
            parts.runnable[i].paused = false
        else if (parts.held[i] === heldStopped)
            parts.runnable[i].running = true
        parts.held[i] = notHeld
    }
}

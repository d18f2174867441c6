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

function forEachPart(object, visit) {
    var parts = object.data !== undefined ? object.data : object.children
    if (!parts)
        return
    for (var i = 0; i < parts.length; ++i) {
        visit(parts[i])
        forEachPart(parts[i], visit)
    }
}

// Bodies of the entity's colliders come back at rest.
function stopBodies(entity) {
    forEachPart(entity, function(part) {
        var body = part.body
        if (body && body.linearVelocity !== undefined) {
            body.linearVelocity = Qt.point(0, 0)
            body.angularVelocity = 0
        }
    })
}

// Timers and animations of the entity that run: paused where they can be,
// else stopped; returned so that they can be taken up again.
function holdRunningParts(entity) {
    var held = []
    forEachPart(entity, function(part) {
        if (part.running !== true)
            return
        if (part.paused === false) {
            part.paused = true
            held.push({ part: part, paused: true })
        } else if (part.paused === undefined) {
            part.running = false
            held.push({ part: part, paused: false })
        }
    })
    return held
}

function resumeRunningParts(held) {
    for (var i = 0; i < held.length; ++i) {
        var entry = held[i]
        if (!entry.part)
            continue
        if (entry.paused)
            entry.part.paused = false
        else
            entry.part.running = true
    }
}

.pragma library

// Saving, reading and removing the levels of one LevelStorage.

var indexKey = "levels"
var highestId = 10001

function nowText() {
    return new Date().toISOString()
}

function copyOf(value) {
    return value === undefined ? undefined : JSON.parse(JSON.stringify(value))
}

function loadIndex(store) {
    var index = store.getValue(indexKey)
    store.allLevels = index && index.length !== undefined ? index : []
    return store.allLevels
}

function indexOfId(index, levelId) {
    for (var i = 0; i < index.length; ++i) {
        if (index[i].levelId === levelId)
            return i
    }
    return -1
}

// An id from 1 to 10001 that no stored level has, or 0 once all are taken.
function freeId(index) {
    var taken = {}
    for (var i = 0; i < index.length; ++i)
        taken[index[i].levelId] = true
    for (var attempt = 0; attempt < 100; ++attempt) {
        var id = Math.round(Math.random() * (highestId - 1)) + 1
        if (!taken[id])
            return id
    }
    // Crowded: look for any id still free rather than draw for ever.
    for (var candidate = 1; candidate <= highestId; ++candidate) {
        if (!taken[candidate])
            return candidate
    }
    return 0
}

function save(store, levelData) {
    store.lastSaveError = ""
    var level = copyOf(levelData) || {}
    var meta = level.levelMetaData = level.levelMetaData || {}
    var index = loadIndex(store).slice()
    // A level of another store gets an id of its own here, so that it can
    // never take the place of a level stored under the same id.
    if (meta.storageLocation !== undefined && meta.storageLocation !== store.storageLocation)
        delete meta.levelId
    meta.lastModificationTime = nowText()
    meta.storageLocation = store.storageLocation

    var position = meta.levelId !== undefined ? indexOfId(index, meta.levelId) : -1
    var isNew = position < 0
    if (isNew && meta.levelId === undefined) {
        var id = freeId(index)
        if (id === 0) {
            store.lastSaveError = "no free level id is left in storageLocation " + store.storageLocation
            console.warn("ERROR: LevelStorage: " + store.lastSaveError)
            return null
        }
        meta.levelId = id
    }
    if (isNew) {
        meta.creationTime = meta.lastModificationTime
        index.push(meta)
    } else {
        if (index[position].creationTime !== undefined)
            meta.creationTime = index[position].creationTime
        index[position] = meta
    }

    if (store.setValue(meta.levelId, level) !== 1) {
        store.lastSaveError = "the level could not be stored"
        return null
    }
    if (store.setValue(indexKey, index) !== 1) {
        if (isNew)
            store.clearValue(meta.levelId)
        store.lastSaveError = "the level index could not be stored"
        return null
    }
    store.allLevels = index
    store.currentActiveLevel = level
    return level
}

function get(store, levelId) {
    var level = store.getValue(levelId)
    store.currentActiveLevel = level === undefined ? null : level
    return store.currentActiveLevel
}

function remove(store, levelId) {
    var index = loadIndex(store).slice()
    var position = indexOfId(index, levelId)
    if (position < 0) {
        console.warn("ERROR: LevelStorage: no level with levelId", levelId, "found in storageLocation", store.storageLocation)
    } else {
        index.splice(position, 1)
        store.setValue(indexKey, index)
        store.allLevels = index
    }
    store.clearValue(levelId)
    var current = store.currentActiveLevel
    if (current && current.levelMetaData && current.levelMetaData.levelId === levelId)
        store.currentActiveLevel = null
    return position >= 0
}

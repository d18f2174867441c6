// The level editor's algorithms. Imported without ".pragma library": `root`
// is the editor, and the game's services are seen as the editor sees them.

var memberNames = ["entityData", "editableComponentData", "customData", "levelMetaData"]

function copyOf(value) {
    return value === undefined || value === null ? {} : JSON.parse(JSON.stringify(value))
}

function error(code, requestType, message) {
    root.levelError({ code: code, requestType: requestType, message: message })
}

// --- application levels

function storeApplicationLevels() {
    var qmlStore = root.__storage(root.applicationQMLLevelsLocation)
    qmlStore.clearAllLevels()
    var list = root.qmlLevelList || []
    for (var i = 0; i < list.length; ++i)
        storeApplicationLevel(qmlStore, list[i], i)

    var jsonStore = root.__storage(root.applicationJSONLevelsLocation)
    jsonStore.clearAllLevels()
    var folder = String(root.applicationJSONLevelsDirectory)
    if (folder === "")
        return
    if (folder.charAt(folder.length - 1) !== "/")
        folder += "/"
    // Sorted, so the levels come in the same order and with the same ids
    // on every start, whatever order the file system lists them in.
    var names = fileUtils.listFiles(folder, ["*.json"]).sort()
    for (var n = 0; n < names.length; ++n) {
        var level
        try {
            level = JSON.parse(fileUtils.readFile(folder + names[n]))
        } catch (e) {
            level = undefined
        }
        if (level === null || typeof level !== "object" || Array.isArray(level)) {
            console.warn("ERROR: LevelEditor: skipped the application level file " + names[n] + ": it holds no level record")
            continue
        }
        storeApplicationLevel(jsonStore, level, n)
    }
}

// Application levels are numbered by their position, so that a saved
// reference to one stays valid from one start to the next.
function storeApplicationLevel(store, record, position) {
    var level = copyOf(record)
    level.levelMetaData = level.levelMetaData || {}
    level.levelMetaData.levelId = position + 1
    level.levelMetaData.storageLocation = store.storageLocation
    store.saveLevel(level)
}

// --- level base

function loadedLevelBase() {
    var loader = root.__levelLoader
    var base = loader ? loader.loadedLevel : null
    return base && base.levelData !== undefined ? base : null
}

var schemePattern = /^[a-z][a-z0-9+.-]*:/i

// A level base from level data is taken only as a relative url inside the
// game's folder: level data may come from anywhere, and must not make the
// game load code from elsewhere.
function isSafeRelativeUrl(text) {
    if (text === "" || schemePattern.test(text) || text.charAt(0) === "/" || text.indexOf("\\") >= 0)
        return false
    return text.split("/").indexOf("..") < 0
}

// The level base's url: "" for none.
function levelBaseUrlOf(meta) {
    if (meta.levelBaseUrl !== undefined && meta.levelBaseUrl !== "") {
        var text = String(meta.levelBaseUrl)
        if (!isSafeRelativeUrl(text)) {
            console.warn("ERROR: LevelEditor: refused levelBaseUrl \"" + text + "\": only a relative url without \"..\" or a scheme is accepted")
            return ""
        }
        return text
    }
    if (meta.levelBaseName !== undefined && meta.levelBaseName !== "") {
        var entry = (root.levelBaseNameToUrlMap || {})[meta.levelBaseName]
        if (!entry || entry.url === undefined) {
            console.warn("ERROR: LevelEditor: levelBaseName " + meta.levelBaseName + " is not in levelBaseNameToUrlMap")
            return ""
        }
        return String(entry.url)
    }
    return ""
}

function metaDataChanged(meta) {
    var current = root.levelData.levelMetaData || {}
    for (var key in meta) {
        if (JSON.stringify(meta[key]) !== JSON.stringify(current[key]))
            return true
    }
    return false
}

function removeLevelEntities() {
    var manager = root.__entityManager
    if (manager && root.toRemoveEntityTypes && root.toRemoveEntityTypes.length > 0)
        manager.removeEntitiesByFilter(root.toRemoveEntityTypes)
}

function loadLevelBase(meta) {
    var url = levelBaseUrlOf(meta)
    var changed = metaDataChanged(meta)
    if (url === "") {
        if (changed)
            removeLevelEntities()
        return
    }
    var loader = root.__levelLoader
    if (!loader) {
        console.warn("ERROR: LevelEditor: the level has a level base, but there is no levelLoader to load it")
        return
    }
    var resolved = schemePattern.test(url) ? url : String(fileUtils.getPathUrl(url, loader))
    if (resolved !== String(loader.levelSource) || changed)
        removeLevelEntities()
    loader.levelSource = resolved
}

// --- the current level

function makeCurrent(level) {
    var meta = level ? (level.levelMetaData || {}) : {}
    root.currentLevelData = level ? level : null
    root.currentLevelId = level ? meta.levelId : undefined
    root.currentLevelName = level && meta.levelName !== undefined ? String(meta.levelName) : ""
    root.currentLevelStorageLocation = level && meta.storageLocation !== undefined ? meta.storageLocation : ""
    // The stores hand out records of their own, so the level's parts are
    // shared rather than copied: a level of many entities loads and saves
    // without copying them again.
    var base = loadedLevelBase()
    for (var i = 0; i < memberNames.length; ++i) {
        var name = memberNames[i]
        var part = level && level[name] !== undefined && level[name] !== null ? level[name] : {}
        root.levelData[name] = part
        if (base)
            base.levelData[name] = part
    }
    if (base)
        base.levelLoaded()
}

function createNewLevel(properties) {
    var given = properties || {}
    var meta = copyOf(given.levelMetaData)
    delete meta.levelId
    meta.storageLocation = root.authorGeneratedLevelsLocation
    loadLevelBase(meta)
    makeCurrent({ entityData: {}, editableComponentData: {},
                  customData: copyOf(given.customData), levelMetaData: meta })
    root.newLevelFinished(true)
}

function duplicateCurrentLevel(properties) {
    if (save(properties, true))
        root.newLevelFinished(false)
}

function saveCurrentLevel(properties) {
    save(properties, false)
}

// Members of the level base's own data that the caller did not give; a
// member given on both sides keeps the given value.
function mergeFromBase(given, fromBase, skipped) {
    for (var key in fromBase) {
        if (key === skipped)
            continue
        if (given[key] === undefined)
            given[key] = fromBase[key]
        else if (JSON.stringify(given[key]) !== JSON.stringify(fromBase[key]))
            console.warn("WARNING: LevelEditor: " + key + " is set by saveCurrentLevel() and by the level base; the value given to saveCurrentLevel() is kept")
    }
}

function save(properties, asNewLevel) {
    var given = copyOf(properties)
    var givenMeta = given.levelMetaData || {}
    var current = root.currentLevelData || {}
    var base = loadedLevelBase()
    if (base) {
        base.levelAboutToBeSaved()
        given.customData = given.customData || {}
        mergeFromBase(given.customData, base.levelData.customData || {}, undefined)
        mergeFromBase(givenMeta, base.levelData.levelMetaData || {}, "levelId")
    }

    var meta = copyOf(current.levelMetaData)
    for (var key in givenMeta)
        meta[key] = givenMeta[key]
    if (asNewLevel) {
        delete meta.levelId
        delete meta.creationTime
        delete meta.publishedLevelId
    }
    if (meta.levelName === undefined || meta.levelName === "") {
        console.debug("LevelEditor: the level has no levelName, it is saved as DefaultLevelName")
        meta.levelName = "DefaultLevelName"
    }
    var manager = root.__entityManager
    var editor = root.__itemEditor
    var level = {
        entityData: manager ? manager.storeEntitiesAsJson(root.toStoreEntityTypes) : {},
        editableComponentData: editor ? editor.saveAllComponentsToJSON() : {},
        customData: given.customData !== undefined ? given.customData : copyOf(current.customData),
        levelMetaData: meta
    }

    var store = root.__storage(root.authorGeneratedLevelsLocation)
    var saved = store.saveLevel(level)
    if (!saved) {
        error(1, asNewLevel ? "duplicateCurrentLevel" : "saveCurrentLevel",
              "Error at saving level " + meta.levelName + ": " + store.lastSaveError)
        return false
    }
    makeCurrent(saved)
    root.saveLevelFinished()
    return true
}

function createLevelEntities(entityData) {
    var manager = root.__entityManager
    if (!manager)
        return
    for (var id in entityData) {
        var record = entityData[id]
        if (manager.createEntityFromEntityTypeAndVariationType(record) === undefined)
            console.warn("ERROR: LevelEditor: loading the entity of type " + record.entityType
                         + " failed - did you add it to EntityManager.dynamicCreationEntityList?")
    }
}

function loadSingleLevel(levelMetaData) {
    var meta = levelMetaData || {}
    var location = meta.storageLocation || root.authorGeneratedLevelsLocation
    var store = root.__storage(location)
    if (!store) {
        console.warn("ERROR: LevelEditor: unknown storageLocation " + location)
        return
    }
    loadLevelBase(meta)
    var level = store.getLevel(meta.levelId)
    if (!level) {
        console.warn("ERROR: LevelEditor: no level with levelId " + meta.levelId + " is stored in " + location)
        return
    }
    if (location !== root.applicationQMLLevelsLocation) {
        createLevelEntities(level.entityData || {})
        if (root.__itemEditor && level.editableComponentData)
            root.__itemEditor.loadAllComponentsFromJSON(level.editableComponentData)
    }
    makeCurrent(level)
    root.loadLevelFinished()
}

function removeCurrentLevel() {
    if (!root.currentLevelData) {
        error(3, "removeCurrentLevel", "RemoveCurrentLevel failed, because there is none active currently")
        return
    }
    var location = root.currentLevelStorageLocation
    if (location === root.applicationJSONLevelsLocation || location === root.applicationQMLLevelsLocation) {
        error(4, "removeCurrentLevel", "RemoveCurrentLevel failed, because the level is an application level and not a user-generated one")
        return
    }
    var store = root.__storage(location) || root.__storage(root.authorGeneratedLevelsLocation)
    var name = root.currentLevelName
    store.removeLevel(root.currentLevelId)
    makeCurrent(null)
    root.removeLevelFinished(name)
}

function loadAllLevelsFromStorageLocation(location) {
    var store = root.__storage(location)
    if (!store) {
        console.warn("ERROR: LevelEditor: unknown storageLocation " + location)
        return
    }
    root.loadAllLevelsFromStorageLocationFinished(location, store.loadAllLevels())
}

function clearAllLevels() {
    root.__storage(root.authorGeneratedLevelsLocation).clearAllLevels()
    makeCurrent(null)
}

// --- export

// A plain file name: no folders, no "..", none of the characters that file
// systems give a meaning. The file always lands in the documents folder.
function safeFileName(name) {
    var text = String(name).replace(/[\/\\:*?"<>|\x00-\x1f\x7f]/g, "_")
    text = text.replace(/\.\.+/g, "")
    return text.replace(/^[\s.]+|[\s.]+$/g, "")
}

// The text as UTF-8 bytes, whatever the system's own encoding.
function utf8Bytes(text) {
    var encoded = unescape(encodeURIComponent(text))
    var bytes = new Uint8Array(encoded.length)
    for (var i = 0; i < encoded.length; ++i)
        bytes[i] = encoded.charCodeAt(i)
    return bytes.buffer
}

function exportLevelAsFile(filename) {
    var requested = filename !== undefined && filename !== null && String(filename) !== ""
                    ? String(filename) : root.currentLevelNameString
    var name = safeFileName(requested)
    var written = false
    if (name !== "") {
        var record = {}
        for (var i = 0; i < memberNames.length; ++i)
            record[memberNames[i]] = root.levelData[memberNames[i]]
        try {
            written = fileUtils.writeFile(name + ".json", utf8Bytes(JSON.stringify(record)))
        } catch (e) {
            written = false
        }
    }
    if (!written) {
        error(2, "exportLevelAsFile", "Error at saving level as file with filename" + requested)
        return
    }
    root.exportLevelAsFileFinished()
}

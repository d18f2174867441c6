.pragma library
.import QtQuick.LocalStorage 2.0 as Sql

// Key-value logic of Storage. Each store keeps its own open database and
// table flag on itself (store._database, store._tableReady), so one shared
// library serves every store. Keys and values always travel as bound
// parameters: game code may pass any text as a key.

var createTableStatement = "CREATE TABLE IF NOT EXISTS settings(setting TEXT UNIQUE, value TEXT)"

function log(store) {
    if (!store.logOutputStorageEnabled)
        return
    var parts = []
    for (var i = 1; i < arguments.length; ++i)
        parts.push(arguments[i])
    console.debug(parts.join(" "))
}

function databaseIdentity(store, identifier) {
    return (identifier === undefined || identifier === null ? "" : String(identifier))
            + "-" + store.databaseName
}

function database(store) {
    if (!store._database) {
        store._databaseIdentity = databaseIdentity(store, store._projectIdentifier())
        store._database = Sql.LocalStorage.openDatabaseSync(store._databaseIdentity, "1.0",
                                                            "StorageDatabase", 100000)
        log(store, "Storage: opened database", store._databaseIdentity)
    }
    return store._database
}

function ensureTable(store) {
    var db = database(store)
    if (!store._tableReady) {
        db.transaction(function(tx) { tx.executeSql(createTableStatement) })
        store._tableReady = true
    }
    return db
}

function reportError(store, code, message, requestType) {
    log(store, message)
    store.storageError({ code: code, message: message, requestType: requestType })
}

function getValue(store, key, callback) {
    key = String(key)
    var text = ""
    try {
        ensureTable(store).readTransaction(function(tx) {
            var rs = tx.executeSql("SELECT value FROM settings WHERE setting=?;", [key])
            if (rs.rows.length > 0 && rs.rows.item(0).value !== null)
                text = String(rs.rows.item(0).value)
        })
    } catch (e) {
        log(store, "Storage: reading failed for key", key, e.message)
        text = ""
    }

    if (text === "") {
        reportError(store, 10, "getValue for key '" + key + "' failed", "getValue")
        return undefined
    }

    var value
    try {
        value = JSON.parse(text)
    } catch (e) {
        reportError(store, 10, "getValue for key '" + key + "' failed", "getValue")
        return undefined
    }
    log(store, "Storage: getValue for key", key, "gives", text)
    if (typeof callback === "function") {
        callback(value)
        return undefined
    }
    return value
}

function setValue(store, key, value) {
    key = String(key)
    var text = JSON.stringify(value)
    var affected = 0
    if (key === "") {
        // Nothing could read it back under that name.
        log(store, "Storage: an empty key is refused")
    } else {
        try {
            ensureTable(store).transaction(function(tx) {
                affected = tx.executeSql("INSERT OR REPLACE INTO settings VALUES (?,?);",
                                         [key, text === undefined ? null : text]).rowsAffected
            })
        } catch (e) {
            // A refused write is a failed write, never a silent success.
            log(store, "Storage: writing failed for key", key, e.message)
            affected = 0
        }
    }
    if (affected > 0) {
        log(store, "Storage: setValue for key", key, "to", text)
        return 1
    }
    console.debug("ERROR: Storage: call of Storage.setData() was not successful for key", key)
    store.storageError({ code: 11,
                         message: "setValue for key '" + key + "' and value '" + value + "' failed",
                         requestType: "setValue" })
    return undefined
}

function clearValue(store, key) {
    key = String(key)
    ensureTable(store).transaction(function(tx) {
        tx.executeSql("DELETE FROM settings WHERE setting=?;", [key])
    })
    log(store, "Storage: cleared key", key)
}

function clearAll(store) {
    ensureTable(store).transaction(function(tx) {
        tx.executeSql("DROP TABLE settings")
        tx.executeSql(createTableStatement)
    })
    log(store, "Storage: cleared all keys of", store._databaseIdentity)
}

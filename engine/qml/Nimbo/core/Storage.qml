import QtQuick 2.5
import "storage.js" as StorageLib

// A key-value store over one local SQL database, named after the project's
// identifier and `databaseName`. Values are kept as JSON text.
QtObject {
    id: root

    property string databaseName
    property bool cacheEnabled: false
    property bool logOutputStorageEnabled: false
    property bool clearAllAtStartup: false

    // Opened once per store on first use, see storage.js.
    property var _database: null
    property string _databaseIdentity
    property bool _tableReady: false

    signal storageError(variant errorData)

    function getValue(key, callback) {
        return StorageLib.getValue(root, key, callback)
    }

    function setValue(key, value) {
        return StorageLib.setValue(root, key, value)
    }

    function clearValue(key) {
        StorageLib.clearValue(root, key)
    }

    function clearAll() {
        StorageLib.clearAll(root)
    }

    function _projectIdentifier() {
        return typeof system !== "undefined" ? system.getConfigValue("identifier") : ""
    }

    // Runs after the store is set up; stores built on this one do their
    // start-up work here so it always follows clearAllAtStartup.
    function _storageCompleted() {
    }

    onStorageError: {
        if (!errorData)
            console.debug("ERROR: Storage.onStorageError called without errorData")
    }

    Component.onCompleted: {
        if (cacheEnabled) {
            console.warn("WARNING: setting Storage::cacheEnabled to true is not supported in Nimbo 2.0 yet")
            cacheEnabled = false
        }
        if (clearAllAtStartup)
            clearAll()
        root._storageCompleted()
    }
}

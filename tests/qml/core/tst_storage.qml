import QtQuick 2.5
import QtQuick.LocalStorage 2.0
import QtTest 1.1
import Nimbo 2.0

TestCase {
    id: root
    name: "Storage"

    Storage { id: store; databaseName: "storagetest" }
    Storage { id: otherStore; databaseName: "storagetest2" }

    SignalSpy { id: errorSpy; target: store; signalName: "storageError" }

    function rawDatabase(s) {
        return LocalStorage.openDatabaseSync(s._databaseIdentity, "1.0", "StorageDatabase", 100000)
    }

    function init() {
        store.clearAll()
        otherStore.clearAll()
        rawDatabase(store).transaction(function(tx) {
            tx.executeSql("DROP TRIGGER IF EXISTS refuse")
        })
        errorSpy.clear()
    }

    function test_valuesRoundTrip_data() {
        return [
            { tag: "false", value: false },
            { tag: "zero", value: 0 },
            { tag: "empty text", value: "" },
            { tag: "text", value: "hello" },
            { tag: "real", value: -2.5 },
            { tag: "object", value: { level: 3, names: ["a", "b"], nested: { on: true } } },
            { tag: "array", value: [1, "two", null] },
        ]
    }

    function test_valuesRoundTrip(data) {
        compare(store.setValue("key", data.value), 1)
        compare(store.getValue("key"), data.value)
        var passed
        compare(store.getValue("key", function(v) { passed = v }), undefined)
        compare(passed, data.value)
        compare(errorSpy.count, 0)
    }

    function test_keysAreBoundNotSpliced() {
        var key = "it's\"; DROP TABLE settings; --"
        compare(store.setValue(key, "safe"), 1)
        compare(store.setValue(42, "number key"), 1)
        compare(store.getValue(key), "safe")
        compare(store.getValue("42"), "number key")
        store.clearValue(key)
        compare(store.getValue("42"), "number key")
    }

    function test_missingKeyReportsCode10() {
        var called = false
        compare(store.getValue("nothing here", function() { called = true }), undefined)
        verify(!called)
        compare(errorSpy.count, 1)
        var error = errorSpy.signalArguments[0][0]
        compare(error.code, 10)
        compare(error.message, "getValue for key 'nothing here' failed")
        compare(error.requestType, "getValue")
    }

    function test_clearValueAndClearAll() {
        store.setValue("a", 1)
        store.setValue("b", 2)
        store.clearValue("a")
        compare(store.getValue("a"), undefined)
        compare(store.getValue("b"), 2)
        store.clearAll()
        compare(store.getValue("b"), undefined)
        compare(store.setValue("b", 3), 1)
        compare(store.getValue("b"), 3)
    }

    // A write the database turns down, silently (no row) or with an error,
    // reports code 11 and returns nothing.
    function test_refusedWriteReportsCode11_data() {
        return [
            { tag: "no row affected", action: "RAISE(IGNORE)" },
            { tag: "database error", action: "RAISE(ABORT, 'refused')" },
        ]
    }

    function test_refusedWriteReportsCode11(data) {
        store.setValue("kept", "old")
        rawDatabase(store).transaction(function(tx) {
            tx.executeSql("CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT "
                          + data.action + "; END")
        })
        compare(store.setValue("kept", "new"), undefined)
        compare(errorSpy.count, 1)
        var error = errorSpy.signalArguments[0][0]
        compare(error.code, 11)
        compare(error.message, "setValue for key 'kept' and value 'new' failed")
        compare(error.requestType, "setValue")
        compare(store.getValue("kept"), "old")
    }

    // An empty key names nothing that could be read back: refused, and no
    // row is written for it.
    function test_emptyKeyIsRefused() {
        compare(store.setValue("", "lost"), undefined)
        compare(errorSpy.count, 1)
        var error = errorSpy.signalArguments[0][0]
        compare(error.code, 11)
        compare(error.message, "setValue for key '' and value 'lost' failed")
        compare(error.requestType, "setValue")
        var rows = 0
        rawDatabase(store).readTransaction(function(tx) {
            rows = tx.executeSql("SELECT * FROM settings").rows.length
        })
        compare(rows, 0)
    }

    function test_storesWithOtherNamesAreApart() {
        verify(store._databaseIdentity !== otherStore._databaseIdentity)
        compare(store._databaseIdentity.slice(-"-storagetest".length), "-storagetest")
        store.setValue("shared", "first")
        otherStore.setValue("shared", "second")
        compare(store.getValue("shared"), "first")
        compare(otherStore.getValue("shared"), "second")
    }

    Component {
        id: startupStore
        Storage { databaseName: "storagetest"; clearAllAtStartup: true; cacheEnabled: true }
    }

    function test_startupOptions() {
        store.setValue("left over", true)
        ignoreWarning("WARNING: setting Storage::cacheEnabled to true is not supported in Nimbo 2.0 yet")
        var fresh = createTemporaryObject(startupStore, root)
        verify(!fresh.cacheEnabled)
        compare(store.getValue("left over"), undefined)
    }
}

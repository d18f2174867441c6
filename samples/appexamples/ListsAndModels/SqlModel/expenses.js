.pragma library
.import QtQuick.LocalStorage 2.0 as Sql

// The expenses table of the example, in SQLite through Qt's LocalStorage.
// Every value goes into the statements as a bound parameter, never as text
// of the statement, so nothing typed into the app can change a query.

var categories = ["Food", "Home", "Travel"]

var _database = null

function database() {
    if (!_database) {
        _database = Sql.LocalStorage.openDatabaseSync("NimboSqlModelExample", "1.0", "Expenses of the SQLite model example", 100000)
        _database.transaction(function(tx) {
            tx.executeSql("CREATE TABLE IF NOT EXISTS expenses(id INTEGER PRIMARY KEY AUTOINCREMENT, "
                          + "category TEXT NOT NULL, item TEXT NOT NULL, amount REAL NOT NULL)")
            if (tx.executeSql("SELECT COUNT(*) AS n FROM expenses").rows.item(0).n === 0)
                _seed(tx)
        })
    }
    return _database
}

// A first start shows a filled list rather than an empty one.
function _seed(tx) {
    var rows = [["Food", "Bread", 3.2], ["Food", "Coffee beans", 11.5], ["Home", "Light bulbs", 7.9],
                ["Home", "Plant pot", 14], ["Travel", "Train ticket", 23.4], ["Travel", "Bike repair", 18]]
    for (var i = 0; i < rows.length; ++i)
        tx.executeSql("INSERT INTO expenses(category, item, amount) VALUES (?, ?, ?)", rows[i])
}

// Fills `model` (a ListModel) with every expense, grouped by category as the
// list's sections want them; returns the sum of all amounts.
function load(model) {
    var total = 0
    database().readTransaction(function(tx) {
        var result = tx.executeSql("SELECT id, category, item, amount FROM expenses ORDER BY category, item COLLATE NOCASE")
        model.clear()
        for (var i = 0; i < result.rows.length; ++i) {
            var row = result.rows.item(i)
            model.append({ "rowId": row.id, "category": row.category, "item": row.item, "amount": row.amount })
            total += row.amount
        }
    })
    return total
}

// False when the entry is not one to keep: no name, an unknown category or
// an amount that is not a positive number.
function add(category, item, amount) {
    var name = item.trim()
    if (name === "" || categories.indexOf(category) < 0 || !(amount > 0) || !isFinite(amount))
        return false
    database().transaction(function(tx) {
        tx.executeSql("INSERT INTO expenses(category, item, amount) VALUES (?, ?, ?)", [category, name, amount])
    })
    return true
}

function remove(rowId) {
    database().transaction(function(tx) {
        tx.executeSql("DELETE FROM expenses WHERE id = ?", [rowId])
    })
}

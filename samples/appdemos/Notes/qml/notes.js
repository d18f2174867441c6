.pragma library
.import QtQuick.LocalStorage 2.0 as Sql

// The notes' database: a table of notes, their tags one row each, and a
// full-text index (SQLite FTS5) over title, body and tags. Every change runs
// in one transaction, so the index never disagrees with the notes.

var database = null

var welcomeNotes = [
    { "title": "Welcome to Notes",
      "body": "Write a note on the right and press Save. Type any word into the search field to find it again: "
              + "the search looks at titles, texts and tags, and a word's beginning is enough.",
      "tags": "help" },
    { "title": "Shopping",
      "body": "Coffee beans, oat milk, two lemons, batteries for the game controller.",
      "tags": "home, lists" },
    { "title": "Level ideas",
      "body": "A cave level where the lights go out every ten seconds. Moving platforms over lava.",
      "tags": "games, ideas" }
]

function open() {
    database = Sql.LocalStorage.openDatabaseSync("NimboNotes", "1.0", "Notes", 1000000)
    database.transaction(function(tx) {
        var created = tx.executeSql("SELECT name FROM sqlite_master WHERE type='table' AND name='notes'").rows.length === 0
        tx.executeSql("CREATE TABLE IF NOT EXISTS notes(id INTEGER PRIMARY KEY, title TEXT, body TEXT, tags TEXT, updated INTEGER)")
        tx.executeSql("CREATE TABLE IF NOT EXISTS note_tags(note_id INTEGER, tag TEXT, UNIQUE(note_id, tag))")
        tx.executeSql("CREATE VIRTUAL TABLE IF NOT EXISTS notes_index USING fts5(title, body, tags, tokenize='unicode61 remove_diacritics 2')")
        if (created) {
            for (var i = 0; i < welcomeNotes.length; ++i)
                write(tx, -1, welcomeNotes[i].title, welcomeNotes[i].body, welcomeNotes[i].tags, welcomeNotes.length - i)
        }
    })
}

// "Games, ideas ,games" -> ["games", "ideas"]: lower case, trimmed, each once.
function tagList(text) {
    var tags = []
    var parts = text.split(",")
    for (var i = 0; i < parts.length; ++i) {
        var tag = parts[i].trim().toLowerCase()
        if (tag !== "" && tags.indexOf(tag) === -1)
            tags.push(tag)
    }
    return tags
}

function tagText(tags) {
    return tags.join(", ")
}

function write(tx, id, title, body, tagsText, updated) {
    var tags = tagList(tagsText)
    var tagsJoined = tagText(tags)
    // A note deleted meanwhile (in another window) is stored again as a new one.
    var replaced = id !== -1
                  && tx.executeSql("UPDATE notes SET title=?, body=?, tags=?, updated=? WHERE id=?",
                                   [title, body, tagsJoined, updated, id]).rowsAffected > 0
    if (replaced) {
        tx.executeSql("DELETE FROM notes_index WHERE rowid=?", [id])
        tx.executeSql("DELETE FROM note_tags WHERE note_id=?", [id])
    } else {
        id = parseInt(tx.executeSql("INSERT INTO notes(title, body, tags, updated) VALUES (?, ?, ?, ?)",
                                    [title, body, tagsJoined, updated]).insertId)
    }
    tx.executeSql("INSERT INTO notes_index(rowid, title, body, tags) VALUES (?, ?, ?, ?)", [id, title, body, tagsJoined])
    for (var i = 0; i < tags.length; ++i)
        tx.executeSql("INSERT INTO note_tags(note_id, tag) VALUES (?, ?)", [id, tags[i]])
    return id
}

// Returns the note's id, which is new for a note not saved before.
function save(id, title, body, tagsText) {
    var saved = id
    database.transaction(function(tx) {
        saved = write(tx, id, title, body, tagsText, Date.now())
    })
    return saved
}

function remove(id) {
    database.transaction(function(tx) {
        tx.executeSql("DELETE FROM notes WHERE id=?", [id])
        tx.executeSql("DELETE FROM notes_index WHERE rowid=?", [id])
        tx.executeSql("DELETE FROM note_tags WHERE note_id=?", [id])
    })
}

function note(id) {
    var found = null
    database.readTransaction(function(tx) {
        var rows = tx.executeSql("SELECT id, title, body, tags FROM notes WHERE id=?", [id]).rows
        if (rows.length > 0)
            found = rows.item(0)
    })
    return found
}

// What the user typed, as an FTS5 query that takes no syntax from it: each
// word quoted, quotes inside doubled, and matched by its beginning.
function matchQuery(text) {
    var words = text.trim().split(/\s+/)
    var terms = []
    for (var i = 0; i < words.length; ++i) {
        if (words[i] !== "")
            terms.push("\"" + words[i].replace(/"/g, "\"\"") + "\"*")
    }
    return terms.join(" ")
}

// The notes matching every word of `text` and carrying `tag` (either may be
// empty), newest first, with the start of their text.
function find(text, tag) {
    var query = "SELECT id, title, tags, substr(body, 1, 80) AS preview FROM notes"
    var conditions = []
    var values = []
    var match = matchQuery(text)
    if (match !== "") {
        conditions.push("id IN (SELECT rowid FROM notes_index WHERE notes_index MATCH ?)")
        values.push(match)
    }
    if (tag !== "") {
        conditions.push("id IN (SELECT note_id FROM note_tags WHERE tag=?)")
        values.push(tag)
    }
    if (conditions.length > 0)
        query += " WHERE " + conditions.join(" AND ")
    query += " ORDER BY updated DESC"
    var notes = []
    database.readTransaction(function(tx) {
        var rows = tx.executeSql(query, values).rows
        for (var i = 0; i < rows.length; ++i)
            notes.push(rows.item(i))
    })
    return notes
}

function tags() {
    var found = []
    database.readTransaction(function(tx) {
        var rows = tx.executeSql("SELECT tag, COUNT(*) AS uses FROM note_tags GROUP BY tag ORDER BY tag").rows
        for (var i = 0; i < rows.length; ++i)
            found.push(rows.item(i))
    })
    return found
}

function count() {
    var total = 0
    database.readTransaction(function(tx) {
        total = tx.executeSql("SELECT COUNT(*) AS total FROM notes").rows.item(0).total
    })
    return total
}

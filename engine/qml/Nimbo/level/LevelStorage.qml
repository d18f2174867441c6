import QtQuick 2.5
import Nimbo 2.0
import "levelstorage.js" as Levels

// The levels of one storage location: the key "levels" holds the index of
// their metadata, and each level is stored whole under its id.
Storage {
    id: root

    property string storageLocation
    // The index as last read or written.
    property var allLevels: []
    // The level last read or saved.
    property var currentActiveLevel: null
    // The last failure of saveLevel(), for the editor's error.
    property string lastSaveError: ""

    // Gives the saved record, or null when it could not be stored.
    function saveLevel(levelData) { return Levels.save(root, levelData) }
    function getLevel(levelId) { return Levels.get(root, levelId) }
    function removeLevel(levelId) { return Levels.remove(root, levelId) }
    function loadAllLevels() { return Levels.loadIndex(root) }
    function clearAllLevels() {
        clearAll()
        allLevels = []
        currentActiveLevel = null
    }

    databaseName: storageLocation

    onStorageError: {
        // A store without levels has no index yet; that is no error.
        if (allLevels.length > 0)
            console.warn("ERROR: LevelStorage: onStorageError for storageLocation", storageLocation, JSON.stringify(errorData))
    }
}

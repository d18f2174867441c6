import QtQuick 2.5
import Nimbo 2.0
import "leveleditor.js" as Editor

// Creates, saves, loads, removes and exports levels: the entities of a game,
// the values of its editable components and its own data. Levels are kept in
// one store per storage location. Finds the game's `entityManager`,
// `itemEditor` (optional) and `levelLoader` (optional) by those names.
Item {
    id: root

    property var toStoreEntityTypes: []
    property var toRemoveEntityTypes: []
    property var currentLevelData: null
    property string currentLevelName: ""
    property var currentLevelId: undefined
    readonly property string currentLevelNameString: currentLevelName !== "" ? currentLevelName : "UndefinedLevel"
    property string currentLevelStorageLocation: ""
    property url applicationJSONLevelsDirectory: ""
    property var qmlLevelList: []
    property var levelBaseNameToUrlMap: ({})

    readonly property string authorGeneratedLevelsLocation: "authorGenerated"
    readonly property string applicationQMLLevelsLocation: "applicationQML"
    readonly property string applicationJSONLevelsLocation: "applicationJSON"
    readonly property string userGeneratedLevelsLocation: "userGenerated"
    readonly property string downloadedLevelsLocation: "downloaded"

    readonly property alias authorGeneratedLevels: authorGeneratedStorage.allLevels
    readonly property alias applicationQMLLevels: applicationQMLStorage.allLevels
    readonly property alias applicationJSONLevels: applicationJSONStorage.allLevels
    readonly property alias userGeneratedLevels: userGeneratedStorage.allLevels
    readonly property alias downloadedLevels: downloadedStorage.allLevels

    // The current level's parts.
    property alias levelData: levelData

    property var __entityManager: typeof entityManager !== "undefined" ? entityManager : null
    property var __itemEditor: typeof itemEditor !== "undefined" ? itemEditor : null
    property var __levelLoader: typeof levelLoader !== "undefined" ? levelLoader : null

    signal saveLevelFinished()
    signal loadLevelFinished()
    signal newLevelFinished(bool createEmptyLevel)
    signal loadAllLevelsFromStorageLocationFinished(string storageLocation, variant allLevelsData)
    signal exportLevelAsFileFinished()
    signal removeLevelFinished(string removedLevelName)
    signal levelError(variant errorData)

    function createNewLevel(properties) { Editor.createNewLevel(properties) }
    function duplicateCurrentLevel(properties) { Editor.duplicateCurrentLevel(properties) }
    function saveCurrentLevel(properties) { Editor.saveCurrentLevel(properties) }
    function loadSingleLevel(levelMetaData) { Editor.loadSingleLevel(levelMetaData) }
    function removeCurrentLevel() { Editor.removeCurrentLevel() }
    function loadAllLevelsFromStorageLocation(location) { Editor.loadAllLevelsFromStorageLocation(location) }
    function exportLevelAsFile(filename) { Editor.exportLevelAsFile(filename) }
    function clearAllLevels() { Editor.clearAllLevels() }

    function __storage(location) {
        switch (location) {
        case authorGeneratedLevelsLocation: return authorGeneratedStorage
        case applicationQMLLevelsLocation: return applicationQMLStorage
        case applicationJSONLevelsLocation: return applicationJSONStorage
        case userGeneratedLevelsLocation: return userGeneratedStorage
        case downloadedLevelsLocation: return downloadedStorage
        }
        return null
    }

    onLevelError: console.warn("ERROR: LevelEditor: onLevelError occured with the following errorData:", JSON.stringify(errorData))

    Component.onCompleted: {
        if (!__entityManager)
            console.warn("ERROR: LevelEditor: the entityManager property is invalid - put an EntityManager to your main.qml file with the id entityManager to solve this error")
        Editor.storeApplicationLevels()
        authorGeneratedStorage.loadAllLevels()
    }

    LevelData { id: levelData }

    LevelStorage { id: authorGeneratedStorage; storageLocation: root.authorGeneratedLevelsLocation }
    LevelStorage { id: applicationQMLStorage; storageLocation: root.applicationQMLLevelsLocation }
    LevelStorage { id: applicationJSONStorage; storageLocation: root.applicationJSONLevelsLocation }
    LevelStorage { id: userGeneratedStorage; storageLocation: root.userGeneratedLevelsLocation }
    LevelStorage { id: downloadedStorage; storageLocation: root.downloadedLevelsLocation }
}

import QtQuick 2.5
import QtQuick.LocalStorage 2.0
import QtQuick.Window 2.2
import QtTest 1.1
import Nimbo 2.0

// Levels saved, loaded, removed and exported through real stores and real
// files, with no item editor in the game.
TestCase {
    id: testCase
    name: "LevelEditor"
    when: windowShown

    Window {
        id: window
        visible: true
        width: 400; height: 400
        Item { id: container; anchors.fill: parent }
        LevelLoader { id: levelLoader; anchors.fill: parent }
    }

    EntityManager {
        id: entityManager
        entityContainer: container
        dynamicCreationEntityList: [Qt.resolvedUrl("data/qml/entities/Block.qml")]
    }

    Component {
        id: editorComponent
        LevelEditor {
            toStoreEntityTypes: ["block"]
            toRemoveEntityTypes: ["block"]
            applicationJSONLevelsDirectory: Qt.resolvedUrl("data/levels/")
            qmlLevelList: [{ levelMetaData: { levelName: "Tutorial" }, customData: { hint: "tap" } }]
            levelBaseNameToUrlMap: ({ Base: { url: Qt.resolvedUrl("data/qml/BaseLevel.qml") } })
        }
    }

    SignalSpy { id: errorSpy; signalName: "levelError" }
    SignalSpy { id: savedSpy; signalName: "saveLevelFinished" }
    SignalSpy { id: loadedSpy; signalName: "loadLevelFinished" }
    SignalSpy { id: removedSpy; signalName: "removeLevelFinished" }
    SignalSpy { id: exportedSpy; signalName: "exportLevelAsFileFinished" }

    property var editor: null

    function expectStartupWarnings() {
        ignoreWarning("ERROR: LevelEditor: skipped the application level file ab-broken.json: it holds no level record")
        ignoreWarning("ERROR: LevelEditor: skipped the application level file c-array.json: it holds no level record")
    }

    function makeEditor() {
        expectStartupWarnings()
        var made = createTemporaryObject(editorComponent, testCase)
        verify(made)
        var spies = [errorSpy, savedSpy, loadedSpy, removedSpy, exportedSpy]
        for (var i = 0; i < spies.length; ++i) {
            spies[i].target = made
            spies[i].clear()
        }
        return made
    }

    function rawDatabase(store) {
        return LocalStorage.openDatabaseSync(store._databaseIdentity, "1.0", "StorageDatabase", 100000)
    }

    function authorStore() {
        return editor.__storage(editor.authorGeneratedLevelsLocation)
    }

    function addBlock(x, hits) {
        return entityManager.createEntityFromUrlWithProperties(Qt.resolvedUrl("data/qml/entities/Block.qml"),
                                                                { x: x, hits: hits })
    }

    function expectLevelError(code, requestType, message) {
        ignoreWarning(new RegExp("^ERROR: LevelEditor: onLevelError occured with the following errorData:"))
        compare(errorSpy.count, 0)
        return function check() {
            compare(errorSpy.count, 1)
            var error = errorSpy.signalArguments[0][0]
            compare(error.code, code)
            compare(error.requestType, requestType)
            compare(error.message, message)
        }
    }

    function init() {
        levelLoader.levelSource = ""
        entityManager.removeAllEntities()
        editor = makeEditor()
        editor.clearAllLevels()
        rawDatabase(authorStore()).transaction(function(tx) { tx.executeSql("DROP TRIGGER IF EXISTS refuse") })
    }

    function test_unnamedLevelSavedAndSavedAgain() {
        editor.createNewLevel({})
        addBlock(10, 1)
        addBlock(50, 0)
        editor.saveCurrentLevel({})
        compare(savedSpy.count, 1)
        compare(editor.currentLevelName, "DefaultLevelName")
        var id = editor.currentLevelId
        verify(id >= 1 && id <= 10001, "id " + id)
        var meta = editor.currentLevelData.levelMetaData
        compare(meta.storageLocation, "authorGenerated")
        compare(meta.creationTime, meta.lastModificationTime)
        compare(Object.keys(editor.currentLevelData.entityData).length, 2)

        var before = Date.now()
        tryVerify(function() { return Date.now() > before })
        editor.saveCurrentLevel({ customData: { stars: 2 } })
        compare(savedSpy.count, 2)
        compare(editor.currentLevelId, id)
        var again = editor.currentLevelData.levelMetaData
        compare(again.creationTime, meta.creationTime)
        verify(again.lastModificationTime > meta.lastModificationTime)
        compare(editor.authorGeneratedLevels.length, 1)
        compare(authorStore().getLevel(id).customData.stars, 2)
    }

    function test_removeCurrentLevel_data() {
        return [
            { tag: "none active", prepare: function() {}, code: 3,
              message: "RemoveCurrentLevel failed, because there is none active currently" },
            { tag: "application level", prepare: function() {
                  editor.loadSingleLevel(editor.applicationJSONLevels[0].levelMetaData || editor.applicationJSONLevels[0])
              }, code: 4,
              message: "RemoveCurrentLevel failed, because the level is an application level and not a user-generated one" },
        ]
    }

    function test_removeCurrentLevel(data) {
        data.prepare()
        var check = expectLevelError(data.code, "removeCurrentLevel", data.message)
        editor.removeCurrentLevel()
        check()
        compare(removedSpy.count, 0)
        compare(editor.applicationJSONLevels.length, 2, "application levels stay stored")
    }

    function test_removeAuthoredLevel() {
        editor.createNewLevel({ levelMetaData: { levelName: "Mine" } })
        editor.saveCurrentLevel({})
        var id = editor.currentLevelId
        editor.removeCurrentLevel()
        compare(removedSpy.count, 1)
        compare(removedSpy.signalArguments[0][0], "Mine")
        compare(editor.currentLevelData, null)
        compare(editor.authorGeneratedLevels.length, 0)
        compare(authorStore().getLevel(id), null)
    }

    function test_loadingCreatesTheKnownEntities() {
        authorStore().saveLevel({
            entityData: {
                one: { entityId: "one", entityType: "block", variationType: "", x: 5, y: 6, rotation: 0, hits: 4 },
                ghost: { entityId: "ghost", entityType: "ghost", variationType: "", x: 0, y: 0, rotation: 0 },
                two: { entityId: "two", entityType: "block", variationType: "", x: 7, y: 8, rotation: 0, hits: 0 }
            },
            editableComponentData: {}, customData: {}, levelMetaData: { levelName: "Mixed" }
        })
        var meta = authorStore().currentActiveLevel.levelMetaData
        ignoreWarning("ERROR: LevelEditor: loading the entity of type ghost failed - did you add it to EntityManager.dynamicCreationEntityList?")
        editor.loadSingleLevel(meta)
        compare(loadedSpy.count, 1)
        var blocks = entityManager.getEntityArrayByType("block")
        compare(blocks.length, 2)
        var one = entityManager.getEntityById("one")
        compare(one.hits, 4)
        compare(Qt.point(one.x, one.y), Qt.point(5, 6))
        compare(editor.currentLevelName, "Mixed")
        compare(editor.levelData.levelMetaData.levelName, "Mixed")

        // Another level replaces the entities of the removable types.
        editor.createNewLevel({ levelMetaData: { levelName: "Empty" } })
        compare(entityManager.getEntityArrayByType("block").length, 0)
    }

    function test_applicationLevels() {
        var json = editor.applicationJSONLevels
        compare(json.length, 2, "the two malformed files are skipped")
        compare(json[0].levelName, "First")
        compare(json[0].levelId, 1, "numbered by the sorted listing")
        compare(json[1].levelName, "Second")
        compare(json[1].levelId, 3)
        compare(editor.applicationQMLLevels.length, 1)

        editor.loadSingleLevel(json[0])
        compare(entityManager.getEntityArrayByType("block").length, 1)
        compare(editor.currentLevelData.customData.stars, 1)

        // A level of the game's own QML list brings no entities.
        editor.loadSingleLevel(editor.applicationQMLLevels[0])
        compare(editor.currentLevelName, "Tutorial")
        compare(editor.levelData.customData.hint, "tap")
    }

    function test_savingALevelOfAnotherStoreNeverReplacesOne() {
        authorStore().saveLevel({ entityData: {}, editableComponentData: {}, customData: { mine: true },
                                  levelMetaData: { levelName: "Kept", levelId: 1, storageLocation: "authorGenerated" } })
        editor.loadSingleLevel(editor.applicationJSONLevels[0])
        compare(editor.currentLevelId, 1)
        editor.saveCurrentLevel({})
        compare(savedSpy.count, 1)
        verify(editor.currentLevelId !== 1)
        compare(editor.currentLevelStorageLocation, "authorGenerated")
        compare(editor.authorGeneratedLevels.length, 2)
        compare(authorStore().getLevel(1).customData.mine, true)
    }

    function test_duplicateIsANewLevel() {
        editor.createNewLevel({ levelMetaData: { levelName: "Original" } })
        addBlock(1, 9)
        editor.saveCurrentLevel({})
        var original = editor.currentLevelId
        var newSpy = createTemporaryObject(Qt.createComponent("data/qml/Spy.qml"), testCase,
                                           { target: editor, signalName: "newLevelFinished" })
        editor.duplicateCurrentLevel({ levelMetaData: { levelName: "Copy" } })
        compare(newSpy.count, 1)
        compare(newSpy.signalArguments[0][0], false)
        verify(editor.currentLevelId !== original)
        compare(editor.authorGeneratedLevels.length, 2)
        compare(Object.keys(editor.currentLevelData.entityData).length, 1)
        compare(authorStore().getLevel(original).levelMetaData.levelName, "Original")
    }

    function test_failedSaveIsAnError() {
        editor.createNewLevel({ levelMetaData: { levelName: "Doomed" } })
        rawDatabase(authorStore()).transaction(function(tx) {
            tx.executeSql("CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'refused'); END")
        })
        var check = expectLevelError(1, "saveCurrentLevel", "Error at saving level Doomed: the level could not be stored")
        editor.saveCurrentLevel({})
        check()
        compare(savedSpy.count, 0)
        compare(editor.currentLevelId, undefined)
    }

    function test_freeIdGivesUpWhenAllAreTaken() {
        var index = []
        for (var id = 1; id <= 10001; ++id)
            index.push({ levelId: id })
        authorStore().setValue("levels", index)
        ignoreWarning("ERROR: LevelStorage: no free level id is left in storageLocation authorGenerated")
        var check = expectLevelError(1, "saveCurrentLevel",
                                     "Error at saving level Full: no free level id is left in storageLocation authorGenerated")
        editor.createNewLevel({ levelMetaData: { levelName: "Full" } })
        editor.saveCurrentLevel({})
        check()
    }

    function documentsFile(name) {
        return fileUtils.storageLocation(FileUtils.DocumentsLocation) + "/" + name
    }

    function test_exportMakesTheNameSafe_data() {
        return [
            { tag: "climbing name", level: "../../evil/x", given: undefined, file: "__evil_x.json" },
            { tag: "given name", level: "Any", given: "C:\\temp\\a*b", file: "C__temp_a_b.json" },
            { tag: "utf-8", level: "Über ✓", given: undefined, file: "Über ✓.json" },
        ]
    }

    function test_exportMakesTheNameSafe(data) {
        editor.createNewLevel({ levelMetaData: { levelName: data.level }, customData: { note: "€ ✓" } })
        editor.exportLevelAsFile(data.given)
        compare(exportedSpy.count, 1)
        var text = fileUtils.readFile(documentsFile(data.file))
        verify(text !== "", "written to " + documentsFile(data.file))
        var level = JSON.parse(text)
        compare(level.levelMetaData.levelName, data.level)
        compare(level.customData.note, "€ ✓")
    }

    function test_exportRefusesAnEmptyName() {
        editor.createNewLevel({ levelMetaData: { levelName: " .. " } })
        var check = expectLevelError(2, "exportLevelAsFile", "Error at saving level as file with filename .. ")
        editor.exportLevelAsFile()
        check()
        compare(exportedSpy.count, 0)
    }

    function test_levelBase_data() {
        var base = String(Qt.resolvedUrl("data/qml/BaseLevel.qml"))
        return [
            { tag: "by name", meta: { levelBaseName: "Base" }, source: base, warning: "" },
            { tag: "relative url", meta: { levelBaseUrl: "data/qml/BaseLevel.qml" }, source: base, warning: "" },
            { tag: "climbing url", meta: { levelBaseUrl: "../levels/data/qml/BaseLevel.qml" }, source: "",
              warning: "ERROR: LevelEditor: refused levelBaseUrl \"../levels/data/qml/BaseLevel.qml\": only a relative url without \"..\" or a scheme is accepted" },
            { tag: "url with a scheme", meta: { levelBaseUrl: base }, source: "",
              warning: "ERROR: LevelEditor: refused levelBaseUrl \"" + base + "\": only a relative url without \"..\" or a scheme is accepted" },
            { tag: "unknown name", meta: { levelBaseName: "Nope" }, source: "",
              warning: "ERROR: LevelEditor: levelBaseName Nope is not in levelBaseNameToUrlMap" },
        ]
    }

    function test_levelBase(data) {
        if (data.warning !== "")
            ignoreWarning(data.warning)
        editor.createNewLevel({ levelMetaData: data.meta })
        compare(String(levelLoader.levelSource), data.source)
        if (data.source === "")
            return
        var base = levelLoader.loadedLevel
        verify(base)
        compare(base.loads, 1)
        compare(base.levelData.levelMetaData.storageLocation, "authorGenerated")
        // Its own data joins the saved level.
        editor.saveCurrentLevel({ levelMetaData: { levelName: "Based" } })
        compare(base.savesAnnounced, 1)
        compare(editor.currentLevelData.customData.par, 3)
    }
}

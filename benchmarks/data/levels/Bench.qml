import QtQuick 2.5
import Nimbo 2.0

// What bench_levels measures: importing a scene file, and saving and
// loading a level of many entities through the level editor.
Item {
    id: root

    function startImport(url) {
        parser.clearLevel()
        parser.setupLevelFromJSON(url, world, container)
    }
    function importing() { return parser.loading }
    function importedBodies() { return parser.importedBodies.length }

    function fill(count) {
        parser.clearLevel()
        entityManager.removeAllEntities()
        editor.createNewLevel({ levelMetaData: { levelName: "bench" } })
        for (var i = 0; i < count; ++i) {
            entityManager.createEntityFromUrlWithProperties(Qt.resolvedUrl("Block.qml"),
                { x: (i % 40) * 20, y: Math.floor(i / 40) * 20, hits: i % 3 + 1 })
        }
        return entityManager.getEntityArrayByType("block").length
    }
    function save() {
        editor.saveCurrentLevel({})
        return editor.currentLevelData.levelMetaData
    }
    function clearEntities() {
        entityManager.removeAllEntities()
    }
    function load(meta) {
        editor.loadSingleLevel(meta)
        return entityManager.getEntityArrayByType("block").length
    }

    width: 800
    height: 600

    Item { id: container }
    World { id: world; running: false }
    EntityManager {
        id: entityManager
        entityContainer: container
        dynamicCreationEntityList: [Qt.resolvedUrl("Block.qml")]
    }
    RubeParser { id: parser }
    LevelEditor {
        id: editor
        toStoreEntityTypes: ["block"]
        toRemoveEntityTypes: ["block"]
    }
}

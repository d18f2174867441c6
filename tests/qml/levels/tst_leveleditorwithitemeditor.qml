import QtQuick 2.5
import QtQuick.Window 2.2
import QtTest 1.1
import Nimbo 2.0

// A level keeps the values of the game's editable components when the game
// has an item editor: saved with the level, given back when it is loaded.
TestCase {
    id: testCase
    name: "LevelEditorWithItemEditor"
    when: windowShown

    Window {
        id: window
        visible: true
        width: 400; height: 400
        Item { id: container; anchors.fill: parent }
    }

    EntityManager { id: entityManager; entityContainer: container }
    ItemEditor { id: itemEditor }

    Item {
        id: swatch
        property real speed: 10
        EditableComponent {
            id: editable
            editableType: "swatch"
            properties: ({ speed: {} })
        }
    }

    LevelEditor { id: editor }

    function test_componentValuesTravelWithTheLevel() {
        editor.clearAllLevels()
        tryCompare(itemEditor, "currentEditableType", "swatch")
        itemEditor.loadAllComponentsFromJSON({ swatch: { speed: 42 } })
        compare(swatch.speed, 42)
        editor.createNewLevel({ levelMetaData: { levelName: "Fast" } })
        editor.saveCurrentLevel({})
        compare(editor.currentLevelData.editableComponentData, { swatch: { speed: 42 } })

        itemEditor.loadAllComponentsFromJSON({ swatch: { speed: 1 } })
        compare(swatch.speed, 1)
        editor.loadSingleLevel(editor.currentLevelData.levelMetaData)
        compare(swatch.speed, 42)
    }
}

import QtQuick 2.15
import Nimbo 2.0
import "../common"

// A level editor: click into the level to place blocks and balls, then save
// the level, start a new one, duplicate or remove it, export it as a JSON
// file into the documents folder, and load any saved level from the list.
// Play runs the physics on what you built. Levels are kept in the local
// "authorGenerated" store, so they are there again on the next start.
GameWindow {
    id: root

    property string tool: "block"
    property string status: "Click into the level to place a " + tool + "."
    property int createdLevels: 0
    readonly property var tints: ["#c49a6c", "#81c784", "#64b5f6", "#ffb74d"]

    function place(x, y) {
        if (tool === "block") {
            entityManager.createEntityFromUrlWithProperties(Qt.resolvedUrl("entities/Block.qml"),
                { x: x - 24, y: y - 24, tint: tints[entityManager.getLiveEntityCount() % tints.length] })
        } else {
            entityManager.createEntityFromUrlWithProperties(Qt.resolvedUrl("entities/Ball.qml"),
                { x: x - 18, y: y - 18 })
        }
    }

    // The first start shows a tower to knock over, so there is a level to save.
    function placeStarterLevel() {
        var previous = tool
        tool = "block"
        for (var row = 0; row < 4; ++row) {
            for (var column = 0; column < 4 - row; ++column)
                place(420 + column * 50 + row * 25, 486 - row * 48)
        }
        tool = "ball"
        place(120, 180)
        tool = previous
    }

    function newLevel() {
        createdLevels += 1
        world.running = false
        levelEditor.createNewLevel({ levelMetaData: { levelName: "Level " + (levelEditor.authorGeneratedLevels.length + 1) } })
    }

    width: 1000
    height: 600
    title: "Level Editor"
    activeScene: scene

    EntityManager {
        id: entityManager
        objectName: "entityManager"
        entityContainer: level
        dynamicCreationEntityList: [Qt.resolvedUrl("entities/Block.qml"), Qt.resolvedUrl("entities/Ball.qml")]
    }

    LevelEditor {
        id: levelEditor
        objectName: "levelEditor"
        toStoreEntityTypes: ["block", "ball"]
        toRemoveEntityTypes: ["block", "ball"]

        onNewLevelFinished: root.status = (createEmptyLevel ? "New level: " : "Duplicated as: ") + currentLevelNameString
        onSaveLevelFinished: root.status = "Saved " + currentLevelNameString + " (id " + currentLevelId + ")"
        onLoadLevelFinished: root.status = "Loaded " + currentLevelNameString
        onRemoveLevelFinished: root.status = "Removed " + removedLevelName
        onExportLevelAsFileFinished: root.status = "Exported to the documents folder as " + currentLevelNameString + ".json"
        onLevelError: root.status = "Error: " + errorData.message
        Component.onCompleted: {
            root.newLevel()
            if (authorGeneratedLevels.length === 0)
                root.placeStarterLevel()
        }
    }

    Scene {
        id: scene
        objectName: "scene"
        width: 1000
        height: 600

        Rectangle { anchors.fill: parent; color: "#263238" }

        PhysicsWorld {
            id: world
            running: false
            gravity.y: 20
        }

        Rectangle {
            id: levelArea
            objectName: "levelArea"
            x: 0; y: 60
            width: 760; height: 540
            color: "#37474f"
            clip: true

            MouseArea {
                anchors.fill: parent
                onClicked: root.place(mouse.x, mouse.y)
            }

            Item {
                id: level
                anchors.fill: parent

                EntityBase {
                    entityType: "floor"
                    y: 510; width: 760; height: 30
                    Rectangle { anchors.fill: parent; color: "#5d4037" }
                    BoxCollider { bodyType: Body.Static; friction: 0.8 }
                }
                EntityBase {
                    entityType: "floor"
                    x: -20; y: -600; width: 20; height: 1140
                    BoxCollider { bodyType: Body.Static }
                }
                EntityBase {
                    entityType: "floor"
                    x: 760; y: -600; width: 20; height: 1140
                    BoxCollider { bodyType: Body.Static }
                }
            }
        }

        Row {
            x: 10; y: 12
            spacing: 8
            ExampleButton { text: "Block"; checked: root.tool === "block"; onClicked: root.tool = "block" }
            ExampleButton { text: "Ball"; checked: root.tool === "ball"; onClicked: root.tool = "ball" }
            Item { width: 12; height: 1 }
            ExampleButton { objectName: "newButton"; text: "New"; onClicked: root.newLevel() }
            ExampleButton {
                objectName: "saveButton"; text: "Save"
                onClicked: levelEditor.saveCurrentLevel({ levelMetaData: { levelName: levelEditor.currentLevelName } })
            }
            ExampleButton {
                objectName: "duplicateButton"; text: "Duplicate"
                onClicked: levelEditor.duplicateCurrentLevel({ levelMetaData: { levelName: levelEditor.currentLevelNameString + " copy" } })
            }
            ExampleButton { objectName: "removeButton"; text: "Remove"; onClicked: levelEditor.removeCurrentLevel() }
            ExampleButton { objectName: "exportButton"; text: "Export"; onClicked: levelEditor.exportLevelAsFile() }
            Item { width: 12; height: 1 }
            ExampleButton {
                objectName: "playButton"
                text: world.running ? "Stop" : "Play"
                checked: world.running
                onClicked: world.running = !world.running
            }
        }

        Column {
            x: 775; y: 60
            width: 215
            spacing: 6

            Text { color: "#eceff1"; font.pixelSize: 17; text: "Saved levels" }
            Repeater {
                model: levelEditor.authorGeneratedLevels
                delegate: Rectangle {
                    width: 215; height: 30
                    radius: 3
                    color: modelData.levelId === levelEditor.currentLevelId ? "#00897b" : "#455a64"
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8
                        color: "white"
                        font.pixelSize: 14
                        text: modelData.levelName
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            world.running = false
                            levelEditor.loadSingleLevel(modelData)
                        }
                    }
                }
            }
            Text {
                visible: levelEditor.authorGeneratedLevels.length === 0
                color: "#b0bec5"; font.pixelSize: 14
                text: "None yet: place something and Save."
            }
        }

        Text {
            objectName: "status"
            x: 775; y: 540
            width: 215
            wrapMode: Text.Wrap
            color: "#ffcc80"
            font.pixelSize: 13
            text: root.status
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0

// Tower Toppler: throw stones from the sling and knock every target off its
// tower. Each level is a physics scene file of the kit's own, imported by a
// RubeParser; the camera follows the stone in flight. In the workshop the
// player builds a level of crates and targets, saves it with a LevelEditor
// and plays it again later.
GameWindow {
    id: root

    // "title", "playing", "cleared", "over", "won" or "building"
    property string phase: "title"
    property int levelNumber: 1
    readonly property int levelCount: 3
    property int score: 0
    property int best: 0
    property int shotsLeft: 3
    property bool playingOwnLevel: false
    // The player's level to load once the workshop's scene is there.
    property var pendingOwnLevel: null
    property var stone: null
    property int restingSteps: 0
    property int knockedCount: 0
    property string placing: "crate"
    // Bodies share the coordinates of the scene files' origin, the bottom
    // left of the field: y is negative above the ground's bottom.
    readonly property point slingPoint: Qt.point(96, -64)
    // The aim of Space, in pixels per second (14.3 m/s at 42 degrees): it
    // reaches the first level's target.
    readonly property point defaultThrow: Qt.point(343, -305)
    readonly property var savedLevels: levelEditor.authorGeneratedLevels

    function targets() {
        return entityManager.getEntityArrayByType("target").concat(entityManager.getEntityArrayByType("placedTarget"))
    }
    function countKnocked() {
        var list = targets(), knocked = 0
        for (var i = 0; i < list.length; ++i) {
            if (list[i].knocked)
                ++knocked
        }
        return knocked
    }

    function clearField() {
        removeStone()
        parser.clearLevel()
        entityManager.removeEntitiesByFilter(["crate", "placedTarget"])
        camera.freePosition = Qt.point(0, 0)
        knockedCount = 0
    }
    function importScene(file) {
        parser.setupLevelFromJSON(Qt.resolvedUrl("../levels/" + file), world, sceneOrigin)
    }

    function startGame() {
        score = 0
        playingOwnLevel = false
        startLevel(1)
    }
    function startLevel(number) {
        clearField()
        levelNumber = number
        shotsLeft = 3
        phase = "playing"
        importScene("level" + number + ".json")
        scene.forceActiveFocus()
    }
    function playOwnLevel(meta) {
        clearField()
        score = 0
        playingOwnLevel = true
        shotsLeft = 3
        phase = "playing"
        pendingOwnLevel = meta
        importScene("workshop.json")
        scene.forceActiveFocus()
    }
    function openWorkshop() {
        clearField()
        phase = "building"
        importScene("workshop.json")
        levelEditor.createNewLevel({ levelMetaData: { levelName: "My level " + (savedLevels.length + 1) } })
    }

    function removeStone() {
        if (stone) {
            entityManager.removeEntityById(stone.entityId)
            stone = null
        }
    }
    function throwStone(velocity) {
        if (phase !== "playing" || stone || shotsLeft === 0)
            return
        var id = entityManager.createEntityFromUrlWithProperties(Qt.resolvedUrl("entities/Stone.qml"),
            { x: slingPoint.x - 10, y: slingPoint.y - 10 })
        stone = entityManager.getEntityById(id)
        stone.collider.linearVelocity = velocity
        shotsLeft -= 1
        restingSteps = 0
        shotSound.play()
    }

    // After every physics step: targets that left their place, and the end
    // of a throw once the stone rests or leaves the field.
    function afterStep() {
        if (phase !== "playing")
            return
        var list = targets()
        for (var i = 0; i < list.length; ++i)
            list[i].check()
        var knocked = countKnocked()
        if (knocked > knockedCount) {
            score += 100 * (knocked - knockedCount)
            knockedCount = knocked
            hitSound.play()
        }
        if (!stone)
            return
        var v = stone.collider.linearVelocity
        var resting = Math.abs(v.x) + Math.abs(v.y) < 8
        restingSteps = resting ? restingSteps + 1 : 0
        var gone = stone.x > 1700 || stone.x < -100 || stone.y > 200
        if (restingSteps > 45 || gone)
            endThrow()
    }
    function endThrow() {
        removeStone()
        if (knockedCount === targets().length && knockedCount > 0)
            levelCleared()
        else if (shotsLeft === 0)
            gameOver()
    }
    function levelCleared() {
        score += 50 * shotsLeft
        keepBest()
        phase = (playingOwnLevel || levelNumber === levelCount) ? "won" : "cleared"
        clearedSound.play()
    }
    function gameOver() {
        keepBest()
        phase = "over"
    }
    function keepBest() {
        if (score <= best)
            return
        best = score
        var data = settings.customData || {}
        data.towerTopplerBest = best
        settings.customData = data
    }
    function place(x, y) {
        var file = placing === "crate" ? "entities/Crate.qml" : "entities/PlacedTarget.qml"
        var half = placing === "crate" ? 16 : 14
        entityManager.createEntityFromUrlWithProperties(Qt.resolvedUrl(file), { x: x - half, y: y - half })
    }

    width: 800
    height: 480
    title: "Tower Toppler"
    activeScene: scene

    Component.onCompleted: {
        var data = settings.customData || {}
        best = data.towerTopplerBest || 0
        importScene("level1.json")
    }

    EntityManager {
        id: entityManager
        objectName: "entityManager"
        entityContainer: sceneOrigin
        dynamicCreationEntityList: [Qt.resolvedUrl("entities/Crate.qml"), Qt.resolvedUrl("entities/PlacedTarget.qml")]
    }

    LevelEditor {
        id: levelEditor
        objectName: "levelEditor"
        toStoreEntityTypes: ["crate", "placedTarget"]
        toRemoveEntityTypes: ["crate", "placedTarget"]
    }

    SoundEffectNimbo { id: shotSound; source: "../sounds/shot.wav" }
    SoundEffectNimbo { id: hitSound; source: "../sounds/hit.wav" }
    SoundEffectNimbo { id: clearedSound; source: "../sounds/pickup.wav" }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 480
        focus: true

        Keys.onSpacePressed: {
            if (root.phase === "playing")
                root.throwStone(root.defaultThrow)
            else if (root.phase === "cleared")
                root.startLevel(root.levelNumber + 1)
            else if (root.phase === "title" || root.phase === "over" || root.phase === "won")
                root.startGame()
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#81d4fa" }
                GradientStop { position: 1; color: "#e1f5fe" }
            }
        }

        PhysicsWorld {
            id: world
            objectName: "world"
            running: root.phase === "playing" && !parser.loading && !root.pendingOwnLevel
            onStepped: root.afterStep()
        }

        // The level: 1600 x 480, the scene files' origin at its bottom left.
        Item {
            id: playfield
            objectName: "playfield"
            width: 1600
            height: 480

            MouseArea {
                id: aim
                property point start
                property bool aiming: false
                width: 1600; height: 480
                enabled: root.phase === "playing" || root.phase === "building"
                onPressed: { start = Qt.point(mouse.x, mouse.y); aiming = root.phase === "playing" }
                onReleased: {
                    if (root.phase === "building") {
                        root.place(mouse.x, mouse.y - sceneOrigin.y)
                    } else if (aiming) {
                        aiming = false
                        var v = Qt.point((start.x - mouse.x) * 6, (start.y - mouse.y) * 6)
                        var length = Math.sqrt(v.x * v.x + v.y * v.y)
                        if (length > 900)
                            v = Qt.point(v.x * 900 / length, v.y * 900 / length)
                        if (length > 30)
                            root.throwStone(v)
                    }
                }
            }
            Item {
                id: sceneOrigin
                y: 480
            }
        }

        CameraNimbo {
            id: camera
            gameWindowSize: Qt.size(800, 480)
            entityContainer: playfield
            focusedObject: root.stone
            mouseAreaEnabled: false
            limitLeft: 0
            limitRight: 1600
            limitTop: 0
            limitBottom: 480
        }

        RubeParser {
            id: parser
            objectName: "parser"
            onLevelSetUp: {
                if (root.pendingOwnLevel) {
                    levelEditor.loadSingleLevel(root.pendingOwnLevel)
                    root.pendingOwnLevel = null
                }
            }
        }

        // Head-up display.
        Row {
            x: 14; y: 10
            spacing: 24
            visible: root.phase !== "title" && root.phase !== "building"
            Text { font.pixelSize: 18; color: "#263238"; text: root.playingOwnLevel ? "Own level" : "Level " + root.levelNumber }
            Text { objectName: "score"; font.pixelSize: 18; color: "#263238"; text: "Score " + root.score }
            Text { font.pixelSize: 18; color: "#263238"; text: "Stones " + root.shotsLeft }
            Text { font.pixelSize: 18; color: "#263238"; text: "Best " + root.best }
        }

        // Title, level cleared, game over and won.
        Rectangle {
            anchors.centerIn: parent
            width: 460; height: 250
            radius: 10
            color: "#cc263238"
            visible: root.phase !== "playing" && root.phase !== "building"

            Column {
                anchors.centerIn: parent
                spacing: 12
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    font.pixelSize: 34; color: "white"
                    text: root.phase === "title" ? "Tower Toppler"
                        : root.phase === "cleared" ? "Level cleared!"
                        : root.phase === "won" ? "All targets down!" : "Out of stones"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    font.pixelSize: 16; color: "#eceff1"
                    horizontalAlignment: Text.AlignHCenter
                    text: root.phase === "title"
                          ? "Drag back and let go to throw, or press Space.\nKnock every red target off. Best: " + root.best
                          : "Score " + root.score + "   Best " + root.best
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    MenuButton {
                        objectName: "playButton"
                        text: root.phase === "cleared" ? "Next level" : root.phase === "title" ? "Play" : "Play again"
                        onClicked: root.phase === "cleared" ? root.startLevel(root.levelNumber + 1) : root.startGame()
                    }
                    MenuButton { objectName: "workshopButton"; text: "Workshop"; onClicked: root.openWorkshop() }
                    MenuButton {
                        objectName: "ownLevelButton"
                        text: "Play my level"
                        enabled: root.savedLevels.length > 0
                        opacity: enabled ? 1 : 0.4
                        onClicked: root.playOwnLevel(root.savedLevels[root.savedLevels.length - 1])
                    }
                }
            }
        }

        // The workshop's tools.
        Row {
            x: 14; y: 10
            spacing: 8
            visible: root.phase === "building"
            MenuButton { text: "Crate"; highlighted: root.placing === "crate"; onClicked: root.placing = "crate" }
            MenuButton { objectName: "targetTool"; text: "Target"; highlighted: root.placing === "target"; onClicked: root.placing = "target" }
            MenuButton {
                objectName: "saveLevelButton"
                text: "Save"
                onClicked: levelEditor.saveCurrentLevel({ levelMetaData: { levelName: levelEditor.currentLevelName } })
            }
            MenuButton { objectName: "playItButton"; text: "Play it"; onClicked: { levelEditor.saveCurrentLevel({}); root.playOwnLevel(levelEditor.currentLevelData.levelMetaData) } }
            MenuButton { text: "Back"; onClicked: { root.clearField(); root.phase = "title"; root.importScene("level1.json") } }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 15; color: "#263238"
                text: levelEditor.currentLevelNameString + ": click to place a " + root.placing
            }
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0

// The entity manager at work: spawn balls from their QML file, remove the
// last one or all, and switch pooling on to see removed balls wait in the
// pool and come back without their file being loaded again.
GameWindow {
    id: root

    property int filesLoaded: 0
    property int spawned: 0

    function spawn() {
        var colours = ["#4fc3f7", "#aed581", "#ffb74d", "#f06292", "#ba68c8"]
        entityManager.createEntityFromUrlWithProperties(Qt.resolvedUrl("Ball.qml"), {
            x: 120 + Math.random() * 560, y: 180,
            tint: colours[spawned % colours.length]
        })
        ++spawned
        refresh()
    }

    function refresh() {
        counters.live = entityManager.getEntityArrayByType("ball").length
        counters.pooled = entityManager.getPooledEntityArrayByType("ball").length
    }

    width: 800
    height: 600
    title: "Entity Manager"
    activeScene: scene

    EntityManager {
        id: entityManager
        entityContainer: scene
        poolingEnabled: poolingSwitch.checked
        onPoolingEnabledChanged: root.refresh()
    }

    Scene {
        id: scene
        width: 800
        height: 600

        Rectangle { anchors.fill: parent; color: "#1e272e" }

        PhysicsWorld {
            id: world
            gravity.y: 15
            debugDrawVisible: false
        }

        EntityBase {
            id: floor
            entityType: "wall"
            y: 560; width: 800; height: 40
            Rectangle { anchors.fill: parent; color: "#485460" }
            BoxCollider { bodyType: Body.Static; friction: 0.6 }
        }
        EntityBase {
            entityType: "wall"
            x: -20; y: -400; width: 20; height: 960
            BoxCollider { bodyType: Body.Static }
        }
        EntityBase {
            entityType: "wall"
            x: 800; y: -400; width: 20; height: 960
            BoxCollider { bodyType: Body.Static }
        }

        Column {
            id: counters
            property int live: 0
            property int pooled: 0
            x: 20; y: 16
            spacing: 4
            Text { color: "white"; font.pixelSize: 18; text: "Live balls: " + counters.live }
            Text { color: "white"; font.pixelSize: 18; text: "In the pool: " + counters.pooled }
            Text { color: "#d2dae2"; font.pixelSize: 14; text: "Made from Ball.qml: " + root.filesLoaded + " of " + root.spawned + " spawned" }
        }

        Row {
            x: 20; y: 120
            spacing: 10
            StyledButton { objectName: "spawnButton"; text: "Spawn"; width: 110; height: 40; onClicked: root.spawn() }
            StyledButton {
                text: "Spawn 10"; width: 110; height: 40
                onClicked: { for (var i = 0; i < 10; ++i) root.spawn() }
            }
            StyledButton {
                objectName: "removeButton"
                text: "Remove last"; width: 130; height: 40
                onClicked: { entityManager.removeLastAddedEntity(); root.refresh() }
            }
            StyledButton {
                text: "Remove all balls"; width: 160; height: 40
                onClicked: { entityManager.removeEntitiesByFilter(["ball"]); root.refresh() }
            }
            StyledButton {
                id: poolingSwitch
                objectName: "poolingSwitch"
                property bool checked: true
                text: checked ? "Pooling: on" : "Pooling: off"
                width: 140; height: 40
                color: checked ? "#aed581" : "#ccc"
                onClicked: checked = !checked
            }
        }

        Component.onCompleted: {
            for (var i = 0; i < 5; ++i)
                root.spawn()
        }
    }
}

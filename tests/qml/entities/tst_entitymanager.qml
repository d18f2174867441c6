import QtQuick 2.5
import QtQuick.Window 2.2
import QtTest 1.1
import Nimbo 2.0
import "data/counter.js" as Counter

// Ids, creation, lookup, removal, pooling and snapshots of the entity manager.
TestCase {
    id: testCase
    name: "EntityManager"
    when: windowShown
    width: 400; height: 400

    // Entities are visible only in a shown window.
    Window {
        visible: true
        width: 400; height: 400
        Item { id: container; anchors.fill: parent }
    }

    EntityManager {
        id: entityManager
        entityContainer: container
    }

    Component {
        id: plainEntity
        EntityBase { width: 10; height: 10 }
    }

    Component {
        id: enemyWithVariation
        EntityBase { entityType: "enemy"; variationType: "fast" }
    }

    SignalSpy { id: spy }

    function init() {
        entityManager.poolingEnabled = false
        var left = entityManager.getEntityArrayByType("crate")
        for (var i = 0; i < left.length; ++i)
            left[i].preventFromRemovalFromEntityManager = false
        entityManager.removeAllEntities()
        entityManager.removeAllPooledEntities()
        wait(0)
        compare(entityManager.getLiveEntityCount(), 0)
    }

    function create(properties) {
        return entityManager.createEntityFromComponentWithProperties(plainEntity, properties)
    }

    function test_ids_data() {
        return [
            { tag: "requested id taken twice", requests: [{ entityId: "ball" }, { entityId: "ball" }, { entityId: "ball" }],
              ids: ["ball", "ball_", "ball__"] },
            { tag: "requested id is a generated one", requests: [{ entityType: "box" }, { entityId: "box_1", entityType: "box" }],
              ids: ["box_0", "box_1"] },
            { tag: "generated ids count the live entities", requests: [{ entityType: "a" }, { entityType: "a" }, { entityType: "b" }],
              ids: ["a_0", "a_1", "b_2"] },
            { tag: "variation in the generated id",
              requests: [{ entityType: "x" }, { entityType: "x" }, { entityType: "x" }, { entityType: "enemy", variationType: "fast" }],
              ids: ["x_0", "x_1", "x_2", "enemy_fast_3"] },
            { tag: "names of Object's own keys", requests: [{ entityId: "constructor" }, { entityId: "__proto__" }],
              ids: ["constructor", "__proto__"] }
        ]
    }

    function test_ids(data) {
        for (var i = 0; i < data.requests.length; ++i) {
            var id = create(data.requests[i])
            compare(id, data.ids[i])
            compare(entityManager.getEntityById(id).entityId, id)
        }
    }

    Component {
        id: declaredPair
        Item {
            property alias first: first
            property alias second: second
            EntityBase { id: first; entityId: "twin"; entityType: "twin" }
            EntityBase { id: second; entityId: "twin"; entityType: "twin" }
        }
    }

    function test_declaredEntityWithTakenIdIsRenamedAndFound() {
        var pair = declaredPair.createObject(container)
        // Which of the two completes first is Qt's choice.
        compare([pair.first.entityId, pair.second.entityId].sort(), ["twin", "twin_"])
        verify(entityManager.getEntityById("twin") !== entityManager.getEntityById("twin_"))
        compare(entityManager.getEntityArrayByType("twin").length, 2)
        pair.destroy()
        wait(0)
        compare(entityManager.getEntityArrayByType("twin").length, 0)
    }

    function test_creationByTypeAndVariation() {
        var fast = entityManager.createEntityFromComponent(enemyWithVariation)
        compare(fast, "enemy_fast_0")
        var plain = entityManager.createEntityFromUrl(Qt.resolvedUrl("data/Enemy.qml"))
        compare(plain, "enemy_1")

        var again = entityManager.createEntityFromEntityTypeAndVariationType({ entityType: "enemy", variationType: "fast" })
        compare(entityManager.getEntityById(again).variationType, "fast")
        var unknownVariation = entityManager.createEntityFromEntityTypeAndVariationType({ entityType: "enemy", variationType: "slow" })
        verify(unknownVariation !== undefined, "another variation of the same type stands in")
        var plainAgain = entityManager.createEntityFromEntityTypeAndVariationType({ entityType: "enemy" })
        compare(entityManager.getEntityById(plainAgain).variationType, "")
        compare(entityManager.createEntityFromEntityTypeAndVariationType({}), undefined)
        compare(entityManager.createEntityFromEntityTypeAndVariationType({ entityType: "dragon" }), undefined)
        compare(entityManager.createEntityFromUrl(Qt.resolvedUrl("data/Missing.qml")), undefined)

        // Lookup by type sees variations too, in order of creation.
        var enemies = entityManager.getEntityArrayByType("enemy").map(function(e) { return e.entityId })
        compare(enemies, [fast, plain, again, unknownVariation, plainAgain])
        compare(entityManager.getEntityArrayByType("fast").length, 2)
        compare(entityManager.getEntityArrayByType("slow").length, 1)
    }

    function test_removalKeepsProtectedEntities() {
        var ids = []
        for (var i = 0; i < 5; ++i)
            ids.push(create({ entityType: "crate", preventFromRemovalFromEntityManager: i === 2 }))
        entityManager.removeAllEntities()
        wait(0)
        compare(entityManager.getLiveEntityCount(), 1)
        compare(entityManager.getLastAddedEntity().entityId, ids[2])

        ignoreWarning("WARNING: EntityManager: entity to remove could not be found with id: nobody")
        entityManager.removeEntityById("nobody")

        entityManager.getLastAddedEntity().preventFromRemovalFromEntityManager = false
        create({ entityType: "rock" })
        entityManager.removeEntitiesByFilter(["crate"])
        compare(entityManager.getEntityArrayByType("crate").length, 0)
        compare(entityManager.getEntityArrayByType("rock").length, 1)
    }

    function test_pooling() {
        entityManager.poolingEnabled = true
        var url = Qt.resolvedUrl("data/Ball.qml")
        var before = Counter.created
        var id = entityManager.createEntityFromUrlWithProperties(url, { x: 40 })
        var ball = entityManager.getEntityById(id)
        ball.health = 0
        ball.label = "worn"
        ball.rotation = 45
        compare(Counter.created, before + 1)

        var events = []
        function note(name) { return function() { events.push(name) } }
        ball.entityDestroyed.connect(note("entityDestroyed"))
        ball.movedToPool.connect(note("movedToPool"))
        ball.usedFromPool.connect(note("usedFromPool"))
        ball.entityCreated.connect(note("entityCreated"))

        entityManager.removeEntityById(id)
        compare(events, ["entityDestroyed", "movedToPool"])
        verify(!ball.visible)
        verify(!ball.collider.body.active, "a pooled entity's collider is out of the world")
        verify(!ball.ticker.running, "a pooled entity's timers are held")
        compare(entityManager.getEntityById(id), undefined)
        compare(entityManager.getPooledEntityArrayByType("ball").length, 1)

        var reusedId = entityManager.createEntityFromUrlWithProperties(url, { x: 80 })
        var reused = entityManager.getEntityById(reusedId)
        compare(reused, ball, "the same object comes back")
        compare(Counter.created, before + 1, "its file is not loaded again")
        compare(events, ["entityDestroyed", "movedToPool", "usedFromPool", "entityCreated"])
        verify(reused.visible)
        verify(reused.collider.body.active)
        verify(reused.ticker.running)
        compare(reused.x, 80)
        compare(reused.health, 3)
        compare(reused.label, "fresh")
        compare(reused.rotation, 0)

        entityManager.createPooledEntitiesFromUrl(url, 3)
        compare(entityManager.getPooledEntityArrayByType("ball").length, 3)
        entityManager.poolingEnabled = false
        compare(entityManager.getPooledEntityArrayByType("ball").length, 0)
    }

    function test_storeEntitiesAsJson() {
        entityManager.poolingEnabled = false
        var url = Qt.resolvedUrl("data/Ball.qml")
        var kept = entityManager.getEntityById(entityManager.createEntityFromUrlWithProperties(url, { x: 5, y: 6 }))
        kept.toStoreProperties = ["health", "collected", "label"]
        kept.health = 0
        var hidden = entityManager.getEntityById(entityManager.createEntityFromUrl(url))
        hidden.visible = false

        var all = entityManager.storeEntitiesAsJson(["ball"])
        compare(Object.keys(all), [kept.entityId])
        var record = all[kept.entityId]
        compare(record.entityType, "ball")
        compare(record.x, 5)
        compare(record.y, 6)
        compare(record.health, 0, "a falsy value is stored")
        compare(record.collected, false)
        compare(record.label, "fresh")

        var withNames = entityManager.storeEntitiesAsJsonWithProperties(["ball"], ["collected", "nonexistent"])
        compare(withNames[kept.entityId].collected, false)
        verify(!("nonexistent" in withNames[kept.entityId]))
    }

    function test_withoutContainerNothingIsCreated() {
        ignoreWarning("WARNING: EntityManager: entityContainer changed after initialization; entities created before stay where they are")
        entityManager.entityContainer = null
        compare(create({}), undefined)
        ignoreWarning("WARNING: EntityManager: entityContainer changed after initialization; entities created before stay where they are")
        entityManager.entityContainer = container
    }
}

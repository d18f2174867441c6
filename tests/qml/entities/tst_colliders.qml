import QtQuick 2.5
import QtQuick.Window 2.2
import QtTest 1.1
import Nimbo 2.0

// The physics world's game defaults and the collider components on entities.
TestCase {
    id: testCase
    name: "Colliders"
    when: windowShown

    Window {
        id: window
        visible: true
        width: 400; height: 400
        Item { id: container; anchors.fill: parent }
    }

    EntityManager {
        id: entityManager
        entityContainer: container
    }

    Component {
        id: sceneComponent
        Item {
            id: scene
            anchors.fill: parent
            property alias world: world
            property alias crate: crate
            property alias ball: ball
            property alias ghost: ghost
            property alias floor: floor
            property int crateContacts: 0

            PhysicsWorld {
                id: world
                running: false
                gravity.y: 10
            }
            EntityBase {
                id: floor
                entityType: "floor"
                y: 300; width: 400; height: 20
                BoxCollider { bodyType: Body.Static }
            }
            EntityBase {
                id: crate
                entityType: "crate"
                x: 100; y: 200; width: 40; height: 30
                BoxCollider {
                    id: crateCollider
                    fixture.onBeginContact: scene.crateContacts += 1
                }
            }
            EntityBase {
                id: ball
                entityType: "ball"
                x: 200; y: 100; width: 20; height: 20
                CircleCollider { radius: 10; restitution: 0.5 }
            }
            EntityBase {
                id: ghost
                entityType: "ghost"
                x: 300; y: 100; width: 20; height: 20
                PolygonCollider {
                    vertices: [Qt.point(0, 0), Qt.point(20, 0), Qt.point(10, 20)]
                    collisionTestingOnlyMode: true
                }
            }
        }
    }

    function createScene() {
        var scene = createTemporaryObject(sceneComponent, container)
        verify(scene)
        return scene
    }

    function run(world, steps) {
        for (var i = 0; i < steps; ++i)
            world.step(1 / 60)
    }

    function test_physicsWorldDefaults() {
        var world = createTemporaryObject(Qt.createComponent("data/BareWorld.qml"), container)
        verify(world)
        compare(world.gravity, Qt.point(0, 0))
        compare(world.updatesPerSecondForPhysics, 30)
        fuzzyCompare(world.timeStep, 1 / 30, 1e-6)
        compare(world.z, 1)
        compare(world.width, container.width)
        compare(world.debugDrawVisible, system.debugBuild)
        compare(world.debugDraw.opacity, 0.5)
    }

    function test_collidersByComponentName() {
        var scene = createScene()
        var box = scene.crate.getComponent("boxCollider")
        verify(box)
        compare(box.colliderType, "box")
        compare(box.fixture.width, 40)
        compare(box.fixture.height, 30)
        compare(box.body.bodyType, Body.Dynamic)
        compare(scene.ball.getComponent("circleCollider").colliderType, "circle")
        compare(scene.ghost.getComponent("PolygonCollider").colliderType, "polygon")
        compare(scene.ball.getComponent("boxCollider"), undefined)
        // The fixture follows the entity's size.
        scene.crate.width = 60
        compare(box.fixture.width, 60)
    }

    function test_collisionTestingOnlyMode() {
        var scene = createScene()
        var ghost = scene.ghost.getComponent("PolygonCollider")
        verify(ghost.fixture.sensor)
        verify(!ghost.body.sleepingAllowed)
        var box = scene.crate.getComponent("boxCollider")
        verify(!box.fixture.sensor)
        verify(box.body.sleepingAllowed)
        box.collisionTestingOnlyMode = true
        verify(box.fixture.sensor)
        verify(!box.body.sleepingAllowed)
        box.collisionTestingOnlyMode = false
        box.sensor = true
        verify(box.fixture.sensor, "the user's own sensor setting holds")
    }

    function test_cratesFallAndTouchTheFloor() {
        var scene = createScene()
        run(scene.world, 120)
        verify(scene.crateContacts >= 1)
        verify(Math.abs(scene.crate.y + scene.crate.height - 300) < 2, "the crate rests on the floor: " + scene.crate.y)
        // A collider that only tests for collisions follows its entity.
        compare(scene.ghost.y, 100)
    }

    function test_hidingAnEntityTakesItsColliderOut() {
        var scene = createScene()
        var body = scene.crate.getComponent("boxCollider").body
        verify(body.active)
        scene.crate.visible = false
        verify(!scene.crate.collidersActive)
        verify(!body.active)
        run(scene.world, 120)
        compare(scene.crateContacts, 0)
        compare(scene.crate.y, 200)
        scene.crate.visible = true
        verify(body.active)
    }

    Component {
        id: contactScene
        Item {
            id: scene
            anchors.fill: parent
            property alias world: world
            property alias crate: crate
            property int spawned: 0
            property var spawnedId: undefined

            PhysicsWorld {
                id: world
                running: false
                gravity.y: 10
                onPreSolve: {
                    // The world is locked here: hiding an entity and creating
                    // another wait for the end of the step.
                    if (crate.visible) {
                        crate.visible = false
                        scene.spawnedId = entityManager.createEntityFromComponentWithProperties(
                                    spawnedCrate, { x: 20, y: 20 })
                    }
                }
            }
            Component {
                id: spawnedCrate
                EntityBase {
                    entityType: "spawned"
                    width: 10; height: 10
                    BoxCollider {}
                }
            }
            EntityBase {
                y: 300; width: 400; height: 20
                entityType: "floor"
                BoxCollider { bodyType: Body.Static }
            }
            EntityBase {
                id: crate
                entityType: "crate"
                x: 100; y: 275; width: 40; height: 30
                BoxCollider {}
            }
        }
    }

    function test_changesInsideContactHandlersWaitForTheStep() {
        var scene = createTemporaryObject(contactScene, container)
        run(scene.world, 10)
        verify(!scene.crate.visible)
        verify(!scene.crate.getComponent("boxCollider").body.active)
        verify(scene.spawnedId !== undefined)
        var spawned = entityManager.getEntityById(scene.spawnedId)
        var y = spawned.y
        run(scene.world, 30)
        verify(spawned.y > y, "the entity made inside preSolve joins the world after the step")
    }
}

import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Changes a game makes from its contact handlers. preSolve and postSolve run
// inside Box2D's step, where its world is locked and aborts the process on
// any new, destroyed or retyped object: such changes wait until the step is
// over. Every row runs in this one process, so finishing proves none aborts.
// Worlds here are stepped by hand.
TestCase {
    id: root
    name: "LockedWorld"

    Component {
        id: sceneComponent
        World {
            id: world
            property string handler
            property var change
            property bool changed: false
            property var made: null
            property bool jointCreated: false
            property alias other: other
            property alias crateItem: crateItem
            property alias crateBody: crateBody
            property alias crateBox: crateBox
            property alias floorBody: floorBody
            running: false
            gravity: Qt.point(0, 10)
            width: 400; height: 400

            function changeOnce(from) {
                if (handler === from && !changed) {
                    changed = true
                    change(world)
                }
            }
            onPreSolve: changeOnce("preSolve")
            onPostSolve: changeOnce("postSolve")

            World { id: other; running: false; gravity: Qt.point(0, 0) }

            Item {
                y: 200
                Body {
                    id: floorBody
                    Box { width: 400; height: 20 }
                }
            }
            Item {
                id: crateItem
                // Already overlapping the floor: the first step solves it.
                x: 100; y: 185; width: 20; height: 20
                Body {
                    id: crateBody
                    target: crateItem
                    bodyType: Body.Dynamic
                    Box {
                        id: crateBox
                        width: 20; height: 20; density: 1
                        onBeginContact: world.changeOnce("beginContact")
                        onEndContact: world.changeOnce("endContact")
                    }
                }
            }

            property Component bodyComponent: Component {
                Item {
                    x: 300; y: 100
                    property alias body: body
                    Body {
                        id: body
                        bodyType: Body.Dynamic
                        Box { width: 20; height: 20; density: 1 }
                    }
                }
            }
            property Component jointComponent: Component {
                DistanceJoint { onCreated: world.jointCreated = true }
            }
            property Component circleComponent: Component {
                Circle { radius: 5; density: 1 }
            }

            function run(steps) {
                for (var i = 0; i < steps; ++i)
                    step(1 / 60)
            }
            // The crate's centre on screen.
            function crateCentre() {
                return Qt.point(crateItem.x + 10, crateItem.y + 10)
            }
        }
    }

    // A 20 x 20 pixel box of density 1 at 32 pixels per meter: 0.625 m
    // across, 400 kg.
    readonly property real crateMass: 400

    function changes() {
        return [
            { name: "resizing a fixture",
              change: function(w) { w.crateBox.width = 40 },
              check: function(w) { fuzzyCompare(w.crateBody.getMass(), 2 * crateMass, 1e-2) } },
            { name: "changing a body's type",
              change: function(w) { w.crateBody.bodyType = Body.Static },
              check: function(w) {
                  compare(w.crateBody.getMass(), 0)
                  var y = w.crateItem.y
                  w.run(10)
                  compare(w.crateItem.y, y)
              } },
            { name: "switching a body off",
              change: function(w) { w.crateBody.active = false },
              check: function(w) { compare(w.bodyAt(w.crateCentre()), null) } },
            { name: "changing the world's scale",
              change: function(w) { w.pixelsPerMeter = 64 },
              check: function(w) {
                  compare(w.pixelsPerMeter, 64)
                  // The fixtures are rebuilt at the new scale; density stays kg/m^2.
                  fuzzyCompare(w.crateBody.getMass(), crateMass / 4, 1e-2)
              } },
            { name: "moving a body to another world",
              change: function(w) { w.crateBody.world = w.other },
              check: function(w) {
                  compare(w.crateBody.world, w.other)
                  compare(w.other.bodyAt(w.crateCentre()), w.crateBody)
                  compare(w.bodyAt(w.crateCentre()), null)
              } },
            { name: "moving a body away and back, in that order",
              change: function(w) { w.crateBody.world = w.other; w.crateBody.world = w },
              check: function(w) {
                  compare(w.crateBody.world, w)
                  compare(w.bodyAt(w.crateCentre()), w.crateBody)
              } },
            { name: "retyping a body twice, in that order",
              change: function(w) { w.crateBody.bodyType = Body.Static; w.crateBody.bodyType = Body.Kinematic },
              check: function(w) { compare(w.crateBody.bodyType, Body.Kinematic) } },
            { name: "creating a body",
              change: function(w) { w.made = w.bodyComponent.createObject(w) },
              check: function(w) {
                  verify(w.made)
                  fuzzyCompare(w.made.body.getMass(), crateMass, 1e-2)
                  compare(w.bodyAt(Qt.point(310, 110)), w.made.body)
              } },
            { name: "creating a joint",
              change: function(w) {
                  w.made = w.jointComponent.createObject(w, { bodyA: w.floorBody, bodyB: w.crateBody })
              },
              check: function(w) { verify(w.jointCreated) } },
            { name: "adding a fixture",
              change: function(w) { w.crateBody.addFixture(w.circleComponent.createObject(w.crateBody)) },
              check: function(w) { verify(w.crateBody.getMass() > crateMass) } },
            { name: "resetting the mass",
              change: function(w) { w.crateBox.density = 2; w.crateBody.resetMassData() },
              check: function(w) { fuzzyCompare(w.crateBody.getMass(), 2 * crateMass, 1e-2) } },
            { name: "switching contact events off",
              change: function(w) { w.enableContactEvents = false },
              check: function(w) { compare(w.enableContactEvents, false); w.run(5) } }
        ]
    }

    function test_changeFromAContactHandler_data() {
        var rows = []
        var handlers = ["preSolve", "postSolve", "beginContact"]
        var all = changes()
        for (var h = 0; h < handlers.length; ++h) {
            for (var c = 0; c < all.length; ++c)
                rows.push({ tag: handlers[h] + ": " + all[c].name, handler: handlers[h],
                            change: all[c].change, check: all[c].check })
        }
        return rows
    }

    function test_changeFromAContactHandler(data) {
        var world = createTemporaryObject(sceneComponent, root,
                                          { handler: data.handler, change: data.change })
        world.run(1)
        verify(world.changed, "the handler ran")
        data.check(world)
    }

    function test_changeFromAnEndContactHandler() {
        var world = createTemporaryObject(sceneComponent, root,
                                          { handler: "endContact",
                                            change: function(w) { w.crateBox.width = 40 } })
        world.run(1)
        // Lifting the crate off the floor ends their contact.
        world.crateItem.y = 0
        world.run(2)
        verify(world.changed)
        fuzzyCompare(world.crateBody.getMass(), 2 * crateMass, 1e-2)
    }
}

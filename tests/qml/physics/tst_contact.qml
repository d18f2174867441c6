import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// The contact handed out in preSolve, and the profile of the last step.
// Worlds here are stepped by hand, not by the game loop.
TestCase {
    id: root
    name: "Contact"

    Component {
        id: sceneComponent
        World {
            id: world
            property bool passThrough: false
            property var seen: null
            running: false
            width: 400; height: 400

            onPreSolve: {
                if (!seen) {
                    contact.friction = 0
                    contact.restitution = 0
                    contact.resetFriction()
                    contact.resetRestitution()
                    seen = { friction: contact.friction, restitution: contact.restitution,
                             fixtures: [contact.fixtureA, contact.fixtureB],
                             touching: contact.isTouching(), enabled: contact.enabled }
                }
                if (passThrough)
                    contact.enabled = false
            }

            property alias ballItem: ballItem
            property alias groundBox: groundBox
            property alias ballBox: ballBox

            Item {
                y: 200
                Body {
                    Box { id: groundBox; width: 400; height: 20; friction: 0.8; restitution: 0.6 }
                }
            }
            Item {
                id: ballItem
                x: 100; y: 170; width: 20; height: 20
                Body {
                    target: ballItem
                    bodyType: Body.Dynamic
                    Box { id: ballBox; width: 20; height: 20; density: 1; friction: 0.2; restitution: 0.3 }
                }
            }

            function run(steps) {
                for (var i = 0; i < steps; ++i)
                    step(1 / 60)
            }
        }
    }

    function test_disabledContactLetsFixturesPass_data() {
        return [ { tag: "enabled", passThrough: false, below: false },
                 { tag: "disabled in preSolve", passThrough: true, below: true } ]
    }

    function test_disabledContactLetsFixturesPass(data) {
        var world = createTemporaryObject(sceneComponent, root, { passThrough: data.passThrough })
        world.run(60)
        compare(world.ballItem.y > 200, data.below, "ball at " + world.ballItem.y)
        verify(world.seen)
        compare(world.seen.enabled, true)
    }

    function test_resetMixesTheFixturesValues() {
        var world = createTemporaryObject(sceneComponent, root)
        world.run(30)
        verify(world.seen)
        fuzzyCompare(world.seen.friction, Math.sqrt(0.2 * 0.8), 1e-6)
        fuzzyCompare(world.seen.restitution, 0.6, 1e-6)
        verify(world.seen.touching)
        var fixtures = world.seen.fixtures
        verify((fixtures[0] === world.groundBox && fixtures[1] === world.ballBox)
               || (fixtures[0] === world.ballBox && fixtures[1] === world.groundBox))
    }

    function test_profileOfLastStep() {
        var world = createTemporaryObject(sceneComponent, root)
        // Box2D times a step in whole microseconds, and one step of this small
        // world can take less: it steps on until a step has measured anything.
        for (var steps = 0; steps < 600 && !(world.profile.step > 0); ++steps)
            world.run(1)
        var profile = world.profile
        verify(profile)
        var names = ["step", "collide", "solve", "solveInit", "solveVelocity", "solvePosition",
                     "broadphase", "solveTOI", "synchronize", "emitSignals"]
        for (var i = 0; i < names.length; ++i) {
            compare(typeof profile[names[i]], "number", names[i])
            verify(profile[names[i]] >= 0, names[i])
        }
        verify(profile.step > 0)
        verify(profile.step >= profile.solve)
    }

    function test_uncreatableTypes_data() {
        return [ { tag: "Profile", reason: "Property group of World" },
                 { tag: "Contact", reason: "Contact class" },
                 { tag: "Joint", reason: "Base type for DistanceJoint, RevoluteJoint etc." } ]
    }

    function test_uncreatableTypes(data) {
        var message = ""
        try {
            Qt.createQmlObject("import Nimbo 2.0; " + data.tag + " {}", root)
        } catch (error) {
            message = error.qmlErrors[0].message
        }
        verify(message.indexOf(data.reason) >= 0, message)
    }
}

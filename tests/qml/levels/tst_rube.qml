import QtQuick 2.5
import QtQuick.Window 2.2
import QtTest 1.1
import Nimbo 2.0

// Scene import from small scene files: world settings, unit and sign rules,
// custom components, pictures, joints, and what a bad file gives.
TestCase {
    id: testCase
    name: "RubeImport"
    when: windowShown

    Window {
        id: window
        visible: true
        width: 400; height: 400
        Item { id: container; anchors.fill: parent }
    }

    EntityManager { id: entityManager; entityContainer: container }

    World { id: world; running: false; pixelsPerMeter: 32 }
    // Created last, so it is the current world the bodies must not go to.
    World { id: currentWorld; running: false }

    RubeParser { id: parser }

    SignalSpy { id: setUpSpy; target: parser; signalName: "levelSetUp" }

    readonly property real radian: 180 / Math.PI

    function sceneUrl(name) {
        return Qt.resolvedUrl("data/scenes/" + name)
    }

    // Every record of scene.json that is refused says so.
    function expectSceneWarnings() {
        ignoreWarning("RubeParser: Invalid fixture type \"{\"chain\":{\"vertices\":{\"x\":[0,1],\"y\":[0,0]}}}\"")
        ignoreWarning("RubeParser: skipped body without a fixture list \"{\"name\":\"no fixture list\",\"type\":2}\"")
        ignoreWarning("RubeBody: Invalid body type in RUBE JSON: 7")
        ignoreWarning("RubeUtils: Invalid type of custom property strange")
        ignoreWarning("RubeParser: refused qmlType \"../escape/Evil\": only a plain name is accepted; the default component is used")
        ignoreWarning("RubeImage: Invalid filter setting: 5")
        ignoreWarning("RubeParser: Invalid joint type \"{\"type\":\"weld\",\"bodyA\":0,\"bodyB\":1}\"")
    }

    function importScene() {
        expectSceneWarnings()
        parser.setupLevelFromJSON(sceneUrl("scene.json"), world, container)
        setUpSpy.wait(5000)
    }

    function childrenOf(item, predicate) {
        var found = []
        for (var i = 0; i < item.children.length; ++i) {
            if (predicate(item.children[i]))
                found.push(item.children[i])
        }
        return found
    }

    function bodyNamed(name) {
        return childrenOf(container, function(c) { return c.objectName === name && c.body !== undefined })[0]
    }

    function joints() {
        return parser.importedJoints
    }

    function init() {
        parser.clearLevel()
        parser.entitiesFolder = ""
        parser.assetsFolder = ""
        world.timeStep = 1 / 30
        setUpSpy.clear()
        tryVerify(function() { return container.children.length === 0 && joints().length === 0 })
    }

    function test_worldSettings() {
        importScene()
        compare(world.gravity, Qt.point(0, 10))
        compare(world.timeStep, 1 / 60)
        compare(world.positionIterations, 5)
        compare(world.velocityIterations, 7)
        verify(world.autoClearForces)
    }

    function test_bodiesGoToTheGivenWorldWithTheirRecord() {
        importScene()
        var ground = bodyNamed("ground")
        var wheel = bodyNamed("wheel")
        verify(ground && wheel)
        compare(ground.entityType, "rubeBody")
        compare(ground.body.world, world)
        compare(wheel.body.world, world)
        compare(Qt.point(ground.x, ground.y), Qt.point(64, -96))
        compare(ground.bodyType, Body.Static)
        compare(wheel.bodyType, Body.Dynamic)
        // Hex-encoded 0.5 rad counter-clockwise.
        fuzzyCompare(wheel.rotation, -0.5 * radian, 1e-4)
        // Clockwise in degrees per second, counter-clockwise in radians in the file.
        fuzzyCompare(wheel.angularVelocity, -1 * radian, 1e-3)
        fuzzyCompare(bodyNamed("crate").linearVelocity.x, 32, 1e-4)
        fuzzyCompare(bodyNamed("crate").linearVelocity.y, -64, 1e-4)
        // Skipped records leave the rest; the odd type keeps the default.
        verify(bodyNamed("odd type"))
        verify(!bodyNamed("no fixture list"))
    }

    function test_fixtureConversions() {
        importScene()
        var ground = bodyNamed("ground").fixtures
        compare(ground.length, 1, "the chain fixture is skipped")
        var polygon = ground[0]
        fuzzyCompare(polygon.density, 2 / (32 * 32), 1e-7)
        compare(polygon.friction, 0, "a missing friction is 0")
        compare(polygon.restitution, 0.25)
        compare(polygon.categories, 2)
        compare(polygon.collidesWith, 5)
        compare(polygon.groupIndex, -1)
        compare(polygon.vertices[0], Qt.point(-32, 8))
        compare(polygon.vertices[2], Qt.point(32, -8))

        var circle = bodyNamed("wheel").fixtures[0]
        compare(circle.radius, 16)
        compare(Qt.point(circle.x, circle.y), Qt.point(16, -32))
        fuzzyCompare(circle.friction, 0.5, 1e-6)
        // The mass follows the fixture: pi r^2 at 2 kg/m^2.
        fuzzyCompare(bodyNamed("wheel").body.getMass(), Math.PI * 0.25 * 2, 1e-3)
    }

    function test_customBodyComponentByName() {
        importScene()
        var crate = bodyNamed("crate")
        verify(crate)
        verify(crate.isCrate, "made from the entities folder's Crate.qml")
        compare(crate.customProperties.points, 30)
        compare(crate.customProperties.heavy, true)
        compare(crate.customProperties.tint, Qt.rgba(1, 0, 0, 1))
        compare(crate.customProperties.offset, Qt.point(1, 2))
        verify(crate.customProperties.strange === undefined)
    }

    function test_picturesFromTheirCorners() {
        importScene()
        var wheel = bodyNamed("wheel")
        var pictures = childrenOf(wheel, function(c) { return c.mirrorX !== undefined })
        compare(pictures.length, 1)
        var picture = pictures[0]
        compare(Qt.point(picture.x, picture.y), Qt.point(0, -32))
        compare(picture.width, 64)
        compare(picture.height, 32)
        compare(wheel.z, 3)
        verify(picture.mirrorX)
        verify(!picture.smooth)
        compare(String(picture.source), String(Qt.resolvedUrl("data/scenes/images/wheel.png")))

        // Unattached, with the refused qmlType: the default picture in the level.
        var loose = childrenOf(container, function(c) { return c.mirrorX !== undefined })
        compare(loose.length, 1)
        compare(loose[0].z, 2)
        compare(Qt.point(loose[0].x, loose[0].y), Qt.point(-32, -32))
        compare(loose[0].width, 64)
    }

    function test_jointTakesItsRecordWhenCreated() {
        importScene()
        var all = joints()
        compare(all.length, 2, "the weld and the typeless record are skipped")
        var hinge = all[0]
        verify(hinge.enableLimit && hinge.enableMotor && hinge.collideConnected)
        // -0.5 .. 1 rad counter-clockwise is -57.3 .. 28.6 degrees clockwise.
        fuzzyCompare(hinge.lowerAngle, -1 * radian, 1e-3)
        fuzzyCompare(hinge.upperAngle, 0.5 * radian, 1e-3)
        fuzzyCompare(hinge.motorSpeed, -2 * radian, 1e-3)
        compare(hinge.maxMotorTorque, 1000 * 32 * 32)
        compare(hinge.bodyA, bodyNamed("ground").body)
        compare(all[1].bodyA, null, "an index out of range leaves the side unset")
        compare(all[1].bodyB, bodyNamed("wheel").body)

        // The motor drives the wheel counter-clockwise against gravity
        // until the limit holds it at 1 rad; it never leaves the range.
        var lowest = 0, highest = 0
        for (var i = 0; i < 240; ++i) {
            world.step(1 / 60)
            var angle = hinge.getJointAngle()
            lowest = Math.min(lowest, angle)
            highest = Math.max(highest, angle)
        }
        fuzzyCompare(hinge.getJointAngle(), -1 * radian, 1)
        verify(lowest > -1 * radian - 2, "below the limit: " + lowest)
        verify(highest < 0.5 * radian + 2, "above the limit: " + highest)
    }

    function test_givenFoldersAreKept() {
        parser.assetsFolder = "qrc:/somewhere/"
        parser.entitiesFolder = Qt.resolvedUrl("data/qml/entities/")
        importScene()
        var picture = childrenOf(bodyNamed("wheel"), function(c) { return c.mirrorX !== undefined })[0]
        compare(String(picture.source), "qrc:/somewhere/images/wheel.png")
        verify(bodyNamed("crate").isCrate)
    }

    function test_clearLevelRemovesWhatWasImported() {
        importScene()
        verify(bodyNamed("ground"))
        parser.clearLevel()
        tryVerify(function() { return !bodyNamed("ground") && joints().length === 0
                                      && container.children.length === 0 })
    }

    // What the game itself removed before is no obstacle: the rest goes.
    function test_clearLevelAfterTheGameRemovedSome_data() {
        return [{ tag: "a joint", removed: function() { return joints()[0] } },
                { tag: "a body with its joints", removed: function() { return bodyNamed("wheel") } }]
    }
    function test_clearLevelAfterTheGameRemovedSome(data) {
        importScene()
        data.removed().destroy()
        wait(0)
        parser.clearLevel()
        tryVerify(function() { return !bodyNamed("ground") && joints().length === 0
                                      && container.children.length === 0 })
    }

    function test_brokenFileEndsTheImport() {
        ignoreWarning("RubePaser: Error parsing JSON file: JSON.parse: Parse error SyntaxError")
        parser.setupLevelFromJSON(sceneUrl("broken.json"), world, container)
        verify(parser.loading)
        tryCompare(parser, "loading", false)
        compare(setUpSpy.count, 0)
        compare(container.children.length, 0)
    }
}

import QtQuick 2.5
import Nimbo 2.0
import "rubeutils.js" as Rube

// Builds a level from a scene file exported by the RUBE physics-scene editor:
// its world settings, bodies with their fixtures, pictures and revolute
// joints. Bodies go to the world given here, whichever world is current.
Item {
    id: root

    property url entitiesFolder: ""
    property url assetsFolder: ""
    property RubeManager manager: RubeManager {}
    // What the imports since the last clearLevel() created, in file order.
    readonly property var importedBodies: __bodies.slice()
    readonly property var importedImages: __images.slice()
    readonly property var importedJoints: __joints.slice()
    // True while a scene file is being fetched and built.
    readonly property bool loading: __pendingImports > 0

    property int __pendingImports: 0

    property var __bodies: []
    property var __images: []
    property var __joints: []

    // A scene was imported completely.
    signal levelSetUp()

    function setupLevelFromJSON(jsonPath, world, levelContainer) {
        console.debug("RubeParser: fetching JSON from \"" + jsonPath + "\"")
        var request = new XMLHttpRequest()
        request.onreadystatechange = function() {
            if (request.readyState !== XMLHttpRequest.DONE)
                return
            try {
                __importText(request.responseText, String(jsonPath), world, levelContainer)
            } finally {
                --__pendingImports
            }
        }
        ++__pendingImports
        request.open("GET", jsonPath)
        request.send()
    }

    function clearLevel() {
        // The joints' physics goes with their bodies; their objects go too,
        // so that repeated imports leave nothing behind.
        var objects = __joints.concat(__images, __bodies)
        __bodies = []
        __images = []
        __joints = []
        for (var i = 0; i < objects.length; ++i)
            __destroyUnlessGone(objects[i])
    }

    // The game may have removed an object itself, and Box2D removes the
    // joints of a body that goes: such an object throws on every use, and
    // must not keep the rest of the level from going.
    function __destroyUnlessGone(object) {
        try {
            if (object)
                object.destroy()
        } catch (gone) {
        }
    }

    function __importText(text, jsonPath, world, levelContainer) {
        var scene
        try {
            scene = JSON.parse(text)
        } catch (e) {
            console.warn("RubePaser: Error parsing JSON file:", e.message, e.name)
            return
        }
        __applyWorld(scene, world)
        __completeFolders(jsonPath)
        var bodies = __createBodies(scene.body || [], world, levelContainer)
        __createImages(scene.image || [], bodies, world, levelContainer)
        __createJoints(scene.joint || [], bodies, world, levelContainer)
        __bodiesChanged()
        __imagesChanged()
        __jointsChanged()
        levelSetUp()
    }

    function __applyWorld(scene, world) {
        if (Rube.has(scene, "gravity")) {
            var gravity = Rube.rawVector(scene.gravity)
            world.gravity = Qt.point(gravity.x, -gravity.y)
        }
        if (Rube.has(scene, "autoClearForces"))
            world.autoClearForces = scene.autoClearForces === true
        if (Rube.has(scene, "positionIterations"))
            world.positionIterations = Rube.number(scene.positionIterations)
        if (Rube.has(scene, "velocityIterations"))
            world.velocityIterations = Rube.number(scene.velocityIterations)
        if (Rube.has(scene, "stepsPerSecond")) {
            var steps = Rube.number(scene.stepsPerSecond)
            world.timeStep = steps === 0 ? 1 / 60 : 1 / steps
        }
    }

    function __completeFolders(jsonPath) {
        var folder = Rube.folderOf(jsonPath)
        if (String(assetsFolder) === "")
            assetsFolder = folder
        if (String(entitiesFolder) === "")
            entitiesFolder = folder + "../qml/entities/"
    }

    function __componentUrl(record, defaultFile) {
        var custom = Rube.customComponentUrl(record.customProperties, entitiesFolder)
        return custom !== "" ? custom : Qt.resolvedUrl(defaultFile)
    }

    function __createBodies(records, world, levelContainer) {
        var bodies = []
        for (var i = 0; i < records.length; ++i) {
            var body = __createBody(records[i], world, levelContainer)
            bodies.push(body)
            if (body)
                __bodies.push(body)
        }
        for (var b = 0; b < bodies.length; ++b) {
            if (bodies[b])
                bodies[b].initialized()
        }
        return bodies
    }

    // A body of the file keeps its index for the pictures and joints that
    // name it, even when it is skipped.
    function __createBody(record, world, levelContainer) {
        if (!Rube.has(record, "fixture")) {
            console.warn("RubeParser: skipped body without a fixture list " + Rube.quoted(record))
            return null
        }
        var url = __componentUrl(record, "RubeBody.qml")
        var body = manager.createObject(url, levelContainer)
        if (!body) {
            console.warn("RubeParser: Could not create entity " + url)
            return null
        }
        body.objectName = Rube.has(record, "name") ? String(record.name) : "unnamedBody"
        body.internalInit(record, world)
        var fixtures = []
        for (var f = 0; f < record.fixture.length; ++f) {
            var fixture = __createFixture(record.fixture[f], body.body, world)
            if (fixture)
                fixtures.push(fixture)
        }
        for (var n = 0; n < fixtures.length; ++n)
            fixtures[n].initialized()
        body.fixturesFinished()
        return body
    }

    function __createFixture(record, body, world) {
        var file = Rube.has(record, "polygon") ? "RubeFixturePolygon.qml"
                 : Rube.has(record, "circle") ? "RubeFixtureCircle.qml" : ""
        if (file === "") {
            console.warn("RubeParser: Invalid fixture type " + Rube.quoted(record))
            return null
        }
        var fixture = manager.createObject(Qt.resolvedUrl(file), body)
        if (!fixture)
            return null
        fixture.internalInit(record, world)
        body.addFixture(fixture)
        return fixture
    }

    function __createImages(records, bodies, world, levelContainer) {
        var images = []
        for (var i = 0; i < records.length; ++i) {
            var record = records[i]
            var url = __componentUrl(record, "RubeImage.qml")
            var image = manager.createObject(url, levelContainer)
            if (!image)
                continue
            var index = Rube.has(record, "body") ? Rube.number(record.body) : -1
            var owner = index >= 0 && index < bodies.length ? bodies[index] : null
            var order = Rube.has(record, "renderOrder") ? Rube.number(record.renderOrder) : 0
            if (owner) {
                image.parent = owner
                owner.z = order
            } else {
                image.z = order
            }
            if (Rube.has(record, "file"))
                image.source = String(assetsFolder) + record.file
            image.internalInit(record, world)
            images.push(image)
            __images.push(image)
        }
        for (var n = 0; n < images.length; ++n)
            images[n].initialized()
    }

    function __createJoints(records, bodies, world, levelContainer) {
        var joints = []
        for (var i = 0; i < records.length; ++i) {
            var record = records[i]
            if (!Rube.has(record, "type"))
                continue
            if (record.type !== "revolute") {
                console.warn("RubeParser: Invalid joint type " + Rube.quoted(record))
                continue
            }
            var joint = manager.createObject(Qt.resolvedUrl("RubeRevoluteJoint.qml"), levelContainer)
            if (!joint)
                continue
            joint.internalInit(record, world)
            var bodyA = __bodyAt(bodies, record.bodyA)
            var bodyB = __bodyAt(bodies, record.bodyB)
            if (bodyA)
                joint.bodyA = bodyA.body
            if (bodyB)
                joint.bodyB = bodyB.body
            joints.push(joint)
            __joints.push(joint)
        }
        for (var n = 0; n < joints.length; ++n)
            joints[n].initialized()
    }

    function __bodyAt(bodies, index) {
        var i = Number(index)
        return i >= 0 && i < bodies.length ? bodies[i] : null
    }
}

import QtQuick 2.5
import Nimbo 2.0
import "rubeutils.js" as Rube

// A body of an imported scene: an entity with one collider whose body takes
// its settings from the scene file's body record. Games replace it by their
// own component (a custom "qmlType") that is built on it.
EntityBase {
    id: root

    property alias collider: collider
    property alias body: collider.body
    property alias fixtures: collider.fixtures
    property alias linearDamping: collider.linearDamping
    property alias angularDamping: collider.angularDamping
    property alias linearVelocity: collider.linearVelocity
    property alias angularVelocity: collider.angularVelocity
    property alias fixedRotation: collider.fixedRotation
    property alias bullet: collider.bullet
    property alias bodyType: collider.bodyType
    property alias sleepingAllowed: collider.sleepingAllowed
    property alias gravityScale: collider.gravityScale
    property alias active: collider.active
    property var customProperties: ({})

    signal internalInit(var record, var world)
    signal initialized()
    signal fixturesFinished()
    signal beginContact(var other, point contactNormal)
    signal contactChanged(var other)
    signal endContact(var other)

    function __applyRecord(record, world) {
        var ppm = world.pixelsPerMeter
        collider.body.world = world
        if (Rube.has(record, "active"))
            collider.active = record.active === true
        if (Rube.has(record, "angle"))
            rotation = Rube.toDegrees(record.angle)
        if (Rube.has(record, "angularDamping"))
            angularDamping = Rube.number(record.angularDamping)
        if (Rube.has(record, "angularVelocity"))
            angularVelocity = Rube.toDegrees(record.angularVelocity)
        if (Rube.has(record, "awake"))
            collider.body.awake = record.awake === true
        if (Rube.has(record, "type"))
            __applyType(record.type)
        if (Rube.has(record, "bullet"))
            bullet = record.bullet === true
        if (Rube.has(record, "fixedRotation"))
            fixedRotation = record.fixedRotation === true
        if (Rube.has(record, "gravityScale"))
            gravityScale = Rube.number(record.gravityScale)
        if (Rube.has(record, "linearDamping"))
            linearDamping = Rube.number(record.linearDamping)
        if (Rube.has(record, "linearVelocity"))
            linearVelocity = Rube.toPixels(record.linearVelocity, ppm)
        if (Rube.has(record, "position")) {
            var position = Rube.toPixels(record.position, ppm)
            x = position.x
            y = position.y
        }
        if (Rube.has(record, "allowSleep"))
            sleepingAllowed = record.allowSleep === true
        if (Rube.has(record, "customProperties"))
            customProperties = Rube.customProperties(record.customProperties)
    }

    function __applyType(type) {
        var types = [Body.Static, Body.Kinematic, Body.Dynamic]
        if (type === 0 || type === 1 || type === 2)
            bodyType = types[type]
        else
            console.warn("RubeBody: Invalid body type in RUBE JSON: " + type)
    }

    // The body's mass follows its fixtures, and the entity reports the
    // contacts of all of them.
    function __finishFixtures() {
        collider.body.resetMassData()
        var list = collider.fixtures
        for (var i = 0; i < list.length; ++i) {
            list[i].beginContact.connect(root.beginContact)
            list[i].contactChanged.connect(root.contactChanged)
            list[i].endContact.connect(root.endContact)
        }
    }

    entityType: "rubeBody"

    onInternalInit: __applyRecord(record, world)
    onFixturesFinished: __finishFixtures()

    ColliderBase {
        id: collider
    }
}

import QtQuick 2.5
import Nimbo 2.0
import "rubeutils.js" as Rube

// A revolute joint of an imported scene. Its record is applied before its
// bodies are set, so that the joint is created with it.
RevoluteJoint {
    id: root

    signal internalInit(var record, var world)
    signal initialized()

    function __applyRecord(record, world) {
        var ppm = world.pixelsPerMeter
        if (Rube.has(record, "anchorA"))
            localAnchorA = Rube.toPixels(record.anchorA, ppm)
        if (Rube.has(record, "anchorB"))
            localAnchorB = Rube.toPixels(record.anchorB, ppm)
        if (Rube.has(record, "refAngle"))
            referenceAngle = Rube.toDegrees(record.refAngle)
        if (Rube.has(record, "enableLimit"))
            enableLimit = record.enableLimit === true
        if (Rube.has(record, "enableMotor"))
            enableMotor = record.enableMotor === true
        // Turning the sense of rotation swaps which limit is the lower one.
        if (Rube.has(record, "upperLimit"))
            lowerAngle = Rube.toDegrees(record.upperLimit)
        if (Rube.has(record, "lowerLimit"))
            upperAngle = Rube.toDegrees(record.lowerLimit)
        if (Rube.has(record, "maxMotorTorque"))
            maxMotorTorque = Rube.number(record.maxMotorTorque) * ppm * ppm
        if (Rube.has(record, "motorSpeed"))
            motorSpeed = Rube.toDegrees(record.motorSpeed)
        if (Rube.has(record, "collideConnected"))
            collideConnected = record.collideConnected === true
    }

    onInternalInit: __applyRecord(record, world)
}

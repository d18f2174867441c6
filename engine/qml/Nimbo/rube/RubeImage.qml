import QtQuick 2.5
import Nimbo 2.0
import "rubeutils.js" as Rube

// A picture of an imported scene, placed from its four corners in the
// coordinates of the body it is attached to (or of the level).
MultiResolutionImage {
    id: root

    property var customProperties: ({})

    signal internalInit(var record, var world)
    signal initialized()

    function __applyRecord(record, world) {
        var ppm = world.pixelsPerMeter
        if (Rube.has(record, "angle"))
            rotation = Rube.toDegrees(record.angle)
        if (Rube.has(record, "corners"))
            __placeByCorners(record.corners, ppm)
        if (Rube.has(record, "flip"))
            mirrorX = record.flip === true
        if (Rube.has(record, "filter"))
            __applyFilter(record.filter)
        if (Rube.has(record, "customProperties"))
            customProperties = Rube.customProperties(record.customProperties)
    }

    // Corners in the order left-bottom, right-bottom, right-top, left-top,
    // in meters with y up.
    function __placeByCorners(corners, ppm) {
        var xs = corners.x.map(Rube.number)
        var ys = corners.y.map(Rube.number)
        var centreX = (xs[0] + xs[1] + xs[2] + xs[3]) / 4
        var centreY = (ys[0] + ys[1] + ys[2] + ys[3]) / 4
        var w = Math.sqrt(Math.pow(xs[1] - xs[0], 2) + Math.pow(ys[1] - ys[0], 2))
        var h = Math.sqrt(Math.pow(xs[3] - xs[0], 2) + Math.pow(ys[3] - ys[0], 2))
        x = ppm * (centreX - w / 2)
        y = -ppm * (centreY + h / 2)
        width = ppm * w
        height = ppm * h
    }

    function __applyFilter(filter) {
        if (filter === 0)
            smooth = false
        else if (filter === 1)
            smooth = true
        else
            console.warn("RubeImage: Invalid filter setting: " + filter)
    }

    onInternalInit: __applyRecord(record, world)
}

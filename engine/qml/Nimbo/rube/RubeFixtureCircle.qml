import QtQuick 2.5
import Nimbo 2.0
import "rubeutils.js" as Rube
import "rubefixture.js" as Fixture

// A circle fixture of an imported body, from the record's "circle"; the
// fixture is placed by the top-left corner of its bounds.
Circle {
    id: root

    signal internalInit(var record, var world)
    signal initialized()

    onInternalInit: {
        var ppm = world.pixelsPerMeter
        Fixture.apply(root, record, ppm)
        var centre = Rube.toPixels(record.circle.center, ppm)
        radius = Rube.number(record.circle.radius) * ppm
        x = centre.x - radius
        y = centre.y - radius
    }
}

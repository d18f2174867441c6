import QtQuick 2.5
import Nimbo 2.0
import "rubeutils.js" as Rube
import "rubefixture.js" as Fixture

// A polygon fixture of an imported body, from the record's "polygon".
Polygon {
    id: root

    signal internalInit(var record, var world)
    signal initialized()

    onInternalInit: {
        Fixture.apply(root, record, world.pixelsPerMeter)
        vertices = Rube.toPixelPoints(record.polygon.vertices, world.pixelsPerMeter)
    }
}

import QtQuick 2.15
import Nimbo 2.0

// One layer of the scrolling background: a ParallaxItem inside the moving
// track, so it scrolls by its ratio of the track's movement. Its picture is
// a tile as wide as the screen, shown twice side by side and moved on a
// whole tile whenever one has scrolled out, so the layer never ends.
ParallaxItem {
    id: layer

    property Component tile
    readonly property real tileWidth: 800
    // How far this layer has scrolled past the screen's left edge.
    readonly property real scrolled: -(parent.x + x)

    Row {
        x: Math.floor(layer.scrolled / layer.tileWidth) * layer.tileWidth
        Repeater {
            model: 2
            delegate: layer.tile
        }
    }
}

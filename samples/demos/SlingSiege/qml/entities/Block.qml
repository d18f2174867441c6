import QtQuick 2.15
import Nimbo 2.0
import "materials.js" as Materials

// A block of wood, stone or glass, named by its scene file's custom
// property "material". Its picture is stretched over its fixture; it shows
// cracks once it is half used up.
Damageable {
    id: root

    readonly property string material: customProperties.material || "wood"
    property real blockWidth: 0
    property real blockHeight: 0
    readonly property string shape: blockWidth > blockHeight * 1.5 ? "h" : blockHeight > blockWidth * 1.5 ? "v" : "s"

    entityType: "block"
    strength: Materials.strengthOf(material)

    onInitialized: {
        // The fixture's box around the body's origin, in pixels.
        var points = fixtures[0].vertices
        var left = 0, right = 0, top = 0, bottom = 0
        for (var i = 0; i < points.length; ++i) {
            left = Math.min(left, points[i].x); right = Math.max(right, points[i].x)
            top = Math.min(top, points[i].y); bottom = Math.max(bottom, points[i].y)
        }
        blockWidth = right - left
        blockHeight = bottom - top
    }

    TexturePackerAnimatedSpriteNimbo {
        x: -root.blockWidth / 2
        y: -root.blockHeight / 2
        width: root.blockWidth
        height: root.blockHeight
        source: Qt.resolvedUrl("../atlas/sling-siege.json")
        frameNames: [root.material + "_" + root.shape + (root.wear >= 0.5 ? "_cracked" : "")]
        running: false
    }
}

import QtQuick 2.15
import Nimbo 2.0

// A critter hiding in a structure: a hard enough hit, by the stone, a block
// or a fall, knocks it out; one that took half of that keeps its eyes shut.
// Every critter of a level must go to win it.
Damageable {
    id: root

    readonly property real radius: fixtures.length > 0 ? fixtures[0].radius : 14

    entityType: "critter"
    strength: 40
    shrugOff: 8

    TexturePackerAnimatedSpriteNimbo {
        x: -root.radius
        y: -root.radius
        width: 2 * root.radius
        height: 2 * root.radius
        source: Qt.resolvedUrl("../atlas/sling-siege.json")
        frameNames: root.wear >= 0.5 ? ["critter_3"]
                                     : ["critter_0", "critter_1", "critter_2", "critter_1", "critter_0", "critter_0", "critter_0", "critter_3"]
        frameRate: 6
    }
}

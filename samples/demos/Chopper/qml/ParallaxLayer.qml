import QtQuick 2.15
import Nimbo 2.0

// A range of mountains behind the cave that moves by `ratio` of the level's
// movement. The range repeats every tileWidth, and the tiles shift along so
// that the view is always covered.
ParallaxItem {
    id: range

    property color peakColour: "#1c2541"
    property real peakSize: 200
    property real groundLine: 560
    readonly property real tileWidth: 800
    // Where the layer's left edge is on the screen.
    readonly property real onScreen: parallaxPositionTarget ? parallaxPositionTarget.x + x : 0

    Row {
        x: range.tileWidth * Math.floor(-range.onScreen / range.tileWidth)
        Repeater {
            model: 2
            Item {
                width: range.tileWidth
                height: range.groundLine
                clip: true
                Repeater {
                    // Peaks: squares turned on a corner, their lower halves below the baseline.
                    model: [0.05, 0.3, 0.5, 0.72, 0.9]
                    Rectangle {
                        readonly property real size: range.peakSize * (0.7 + 0.3 * Math.sin(index * 2.1))
                        x: modelData * range.tileWidth - size / 2
                        y: range.groundLine - size * 0.7
                        width: size; height: size
                        rotation: 45
                        color: range.peakColour
                    }
                }
            }
        }
    }
}

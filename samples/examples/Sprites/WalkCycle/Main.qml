import QtQuick 2.15
import Nimbo 2.0
import "../common"

// The mascot's walk cycle from the kit's atlas, with every playback control
// of the atlas sprite. Beside it, a sequence that walks three times as
// often as it stands still.
SpritesWindow {
    id: root
    title: "Sprite Walk Cycle"
    hint: "Eight frames of one atlas, played by the game loop (pausing the game stops them too)"

    readonly property var loopChoices: [TexturePackerSprite.Infinite, 1, 3]
    property int loopChoice: 0

    function walkFrames() {
        var names = []
        for (var i = 0; i < 8; ++i)
            names.push("hero_walk_" + i)
        return names
    }

    TexturePackerAnimatedSpriteNimbo {
        id: walker
        objectName: "walker"
        x: 120; y: 150
        width: 160; height: 224
        source: root.atlas
        frameNames: root.walkFrames()
        frameRate: 10
    }

    Text {
        x: 120; y: 390
        color: "#b0bec5"
        font.pixelSize: 14
        text: "frame " + walker.currentFrame + " of " + walker.frameNames.length
              + "   " + walker.frameRate.toFixed(0) + " frames/s"
              + "   loops " + (walker.loops === TexturePackerSprite.Infinite ? "infinite" : walker.loops)
              + (walker.running ? "" : "   (stopped)")
    }

    TexturePackerSpriteSequenceNimbo {
        id: sequence
        objectName: "sequence"
        x: 480; y: 190
        width: 120; height: 168

        TexturePackerSpriteNimbo {
            name: "walk"
            source: root.atlas
            frameNames: root.walkFrames()
            frameRate: 12
            to: {"walk": 3, "idle": 1}
        }
        TexturePackerSpriteNimbo {
            name: "idle"
            source: root.atlas
            frameNames: ["hero_idle_0", "hero_idle_1", "hero_idle_2", "hero_idle_3"]
            frameRate: 4
            to: {"walk": 1}
        }
    }
    Text {
        x: 480; y: 390
        color: "#b0bec5"
        font.pixelSize: 14
        text: "sequence: " + sequence.currentSprite + " (walk 3 : idle 1)"
    }

    Flow {
        x: 20; y: 470
        width: 760
        spacing: 10

        ControlButton { text: "Slower"; onClicked: walker.frameRate = Math.max(1, walker.frameRate - 2) }
        ControlButton { text: "Faster"; onClicked: walker.frameRate = Math.min(60, walker.frameRate + 2) }
        ControlButton { text: "Reverse"; checked: walker.reverse; onClicked: walker.reverse = !walker.reverse }
        ControlButton {
            text: walker.paused ? "Resume" : "Pause"
            checked: walker.paused
            onClicked: walker.paused ? walker.resume() : walker.pause()
        }
        ControlButton { text: "Next frame"; onClicked: walker.advance() }
        ControlButton {
            text: "Loops: " + (root.loopChoice === 0 ? "infinite" : root.loopChoices[root.loopChoice])
            onClicked: {
                root.loopChoice = (root.loopChoice + 1) % root.loopChoices.length
                walker.loops = root.loopChoices[root.loopChoice]
                walker.restart()
            }
        }
        ControlButton {
            text: "Interpolate"
            checked: walker.interpolate
            onClicked: walker.interpolate = !walker.interpolate
        }
        ControlButton { text: "Mirror"; checked: walker.mirrorX; onClicked: walker.mirrorX = !walker.mirrorX }
    }
}

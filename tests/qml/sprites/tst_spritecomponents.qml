import QtQuick 2.15
import QtTest 1.0
import Nimbo 2.0

// The sprite components on the kit's own atlas; the test screen picks a
// high-resolution variant, so every size here is checked in logical units.
TestCase {
    id: test
    name: "SpriteComponents"
    when: windowShown
    width: 400
    height: 300

    readonly property url atlas: Qt.resolvedUrl("../../../samples/examples/Sprites/common/atlas/nimbo-sprites.json")
    readonly property url sheetImage: Qt.resolvedUrl("../../../samples/examples/Sprites/common/atlas/nimbo-sprites.png")

    Component {
        id: atlasSpriteComponent
        TexturePackerAnimatedSpriteNimbo {
            source: test.atlas
            frameNames: ["arrow", "flag"]
            paused: true
        }
    }

    Component {
        id: sequenceComponent
        TexturePackerSpriteSequenceNimbo {
            property alias walk: walk
            property alias idle: idle
            TexturePackerSpriteNimbo {
                id: walk
                name: "walk"
                source: test.atlas
                frameNames: ["hero_walk_0", "hero_walk_1"]
                frameRate: 30
                to: {"walk": 3, "idle": 1}
            }
            TexturePackerSpriteNimbo {
                id: idle
                name: "idle"
                source: test.atlas
                frameNames: ["hero_idle_0", "hero_idle_1"]
                frameRate: 30
                to: ({})
            }
        }
    }

    Component {
        id: imageComponent
        MultiResolutionImage {
            source: "../scaling/data/img/a.svg"
        }
    }

    Component {
        id: animatedComponent
        AnimatedSpriteNimbo {
            source: test.sheetImage
            frameWidth: 20
            frameHeight: 10
            startFrameColumn: 3
            frameCount: 2
        }
    }

    Component {
        id: spriteSequenceComponent
        SpriteSequenceNimbo {
            spriteSheetSource: test.sheetImage
            goalSprite: ""
            SpriteNimbo {
                name: "first"
                frameWidth: 20; frameHeight: 10
                frameCount: 2; frameRate: 10
                to: {"second": 1}
            }
            SpriteNimbo {
                name: "second"
                frameWidth: 30; frameHeight: 12
                startFrameRow: 2
                frameCount: 2; frameRate: 10
            }
        }
    }

    function test_spriteSequenceCollectsItsSprites() {
        var sequence = createTemporaryObject(spriteSequenceComponent, test)
        compare(sequence.sprites.length, 2)
        compare(sequence.sequence.sprites.length, 2)
        compare(sequence.sprites[1].source, test.sheetImage)
        compare(sequence.sprites[1].frameY, 12)
        compare(sequence.sprites[1].sprite.frameY, 12 / sequence.sprites[1].contentScaleFactor)
        tryCompare(sequence, "currentSprite", "first")
        compare(sequence.currentSpriteObject, sequence.sprites[0])
        compare(sequence.width, 20)
        compare(sequence.height, 10)
        sequence.jumpTo("second")
        tryCompare(sequence, "currentSprite", "second")
        compare(sequence.width, 30)
    }

    function test_atlasSpriteSizeFollowsItsCurrentFrame() {
        var sprite = createTemporaryObject(atlasSpriteComponent, test)
        compare(sprite.sprite.textureScale, internalContentScaleFactorForImages)
        compare(sprite.width, 24)
        compare(sprite.height, 56)
        sprite.currentFrame = 1
        compare(sprite.width, 56)
        compare(sprite.height, 40)
    }

    function test_atlasSpriteTakesAGivenSize() {
        var sprite = createTemporaryObject(atlasSpriteComponent, test, {"width": 100, "height": 30})
        compare(sprite.sprite.getWidthScaled(), 100)
        compare(sprite.sprite.getHeightScaled(), 30)
        sprite.currentFrame = 1
        compare(sprite.width, 100)
        compare(sprite.sprite.getWidthScaled(), 100)
    }

    function test_mirroringStaysInTheItem() {
        var sprite = createTemporaryObject(atlasSpriteComponent, test, {"mirrorX": true, "mirrorY": true})
        var topLeft = sprite.sprite.mapToItem(sprite, 0, 0)
        var bottomRight = sprite.sprite.mapToItem(sprite, sprite.sprite.getWidthScaled(), sprite.sprite.getHeightScaled())
        compare(topLeft.x, sprite.width)
        compare(topLeft.y, sprite.height)
        compare(bottomRight.x, 0)
        compare(bottomRight.y, 0)

        var image = createTemporaryObject(imageComponent, test, {"mirrorY": true})
        var imageTop = image.image.mapToItem(image, 0, 0)
        var imageBottom = image.image.mapToItem(image, 0, image.image.height)
        compare(imageTop.y, image.height)
        compare(imageBottom.y, 0)
    }

    function test_weightsPickTheNextAnimation() {
        var sequence = createTemporaryObject(sequenceComponent, test)
        compare(sequence.currentSprite, "walk")
        compare(sequence._chooseNext(0.0), "walk")
        compare(sequence._chooseNext(0.74), "walk")
        compare(sequence._chooseNext(0.75), "idle")
        var walks = 0
        for (var i = 0; i < 1000; ++i) {
            if (sequence._chooseNext((i + 0.5) / 1000) === "walk")
                ++walks
        }
        compare(walks, 750)
    }

    function test_sequencePlaysOneLoopThenFollowsTheWeights() {
        // Without a parent item, so that `visible` reads the sequence's own choice.
        var sequence = createTemporaryObject(sequenceComponent, null)
        verify(sequence.walk.visible)
        verify(!sequence.idle.visible)
        compare(sequence.walk.loops, 1)
        compare(sequence.width, sequence.walk.implicitWidth)
        // Frames come from the game loop; a loop is two frames at 30 per second.
        sequence.jumpTo("idle")
        verify(sequence.idle.visible)
        verify(!sequence.walk.visible)
        verify(sequence.idle.running)
        // An empty map repeats its animation, with one warning for it.
        ignoreWarning("TexturePackerSpriteSequenceItem Warning: the to map of \"idle\" has no positive weight, so it repeats.")
        tryCompare(sequence.idle, "loops", 1, 2000)
        tryVerify(function() { return sequence.idle.currentFrame === 1 }, 2000)
        tryVerify(function() { return sequence.idle.currentFrame === 0 }, 2000)
        compare(sequence.currentSprite, "idle")
        verify(sequence.idle.running)
    }

    function test_multiResolutionImageHasTheLogicalSize() {
        var image = createTemporaryObject(imageComponent, test)
        tryCompare(image, "status", Image.Ready)
        compare(image.contentScaleFactor, internalContentScaleFactorForImages)
        compare(image.width, 10)
        compare(image.height, 10)
        image.width = 30
        compare(image.image.width * image.contentScaleFactor, 30)
    }

    function test_animatedSpriteFramesInLogicalUnits() {
        var sprite = createTemporaryObject(animatedComponent, test)
        compare(sprite.width, 20)
        compare(sprite.height, 10)
        compare(sprite.frameX, 40)
        var factor = sprite.contentScaleFactor
        compare(factor, internalContentScaleFactorForImages)
        compare(sprite.sprite.frameX, 40 / factor)
        compare(sprite.sprite.frameWidth, 20 / factor)
    }
}

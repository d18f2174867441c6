import QtQuick 2.0
import QtTest 1.0
import Nimbo 2.0

// A game's Image gets the variant that the published scaling values announce,
// so components that scale by contentScaleFactorForImages show it at its
// logical size.
TestCase {
    name: "ImageVariants"

    Image {
        id: image
        // Drawn at 10 pixels, with "+hd" at 20 and "+hd2" at 40.
        source: "data/img/a.svg"
    }

    function test_publishedValues() {
        compare(defaultSceneWidth, 480)
        compare(defaultSceneHeight, 320)
        compare(fileSelectorForImages, fileSelectorListForImages[0])
        verify(contentScaleFactorDefault >= 1)
        compare(internalContentScaleFactorForImages, 1 / contentScaleFactorForImages)
        compare(devicePixelRatioInverse, 1 / devicePixelRatio)
    }

    function test_imageIsTheAnnouncedVariant() {
        tryCompare(image, "status", Image.Ready)
        compare(image.sourceSize.width, 10 * contentScaleFactorForImages)
        compare(image.sourceSize.height, 10 * contentScaleFactorForImages)
    }
}

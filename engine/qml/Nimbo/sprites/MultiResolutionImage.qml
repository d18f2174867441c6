import QtQuick 2.15
import "variants.js" as Variants

// An Image whose size is given in the units of the plain picture: a "+hd"
// or "+hd2" variant picked for the screen is scaled down to the same
// logical size. Without a width and height it takes its picture's logical
// size; with them, the picture is stretched (or fitted) to them.
Item {
    id: root

    property alias source: image.source
    property alias asynchronous: image.asynchronous
    property alias cache: image.cache
    property alias fillMode: image.fillMode
    property alias horizontalAlignment: image.horizontalAlignment
    property alias verticalAlignment: image.verticalAlignment
    property alias paintedWidth: image.paintedWidth
    property alias paintedHeight: image.paintedHeight
    property alias progress: image.progress
    property alias smooth: image.smooth
    property alias sourceSize: image.sourceSize
    property alias status: image.status
    property alias mirror: image.mirror
    property alias mirrorX: image.mirror
    property bool mirrorY: false
    // When true, x and y name the item's centre.
    property bool translateToCenterAnchor: false
    property alias image: image
    // Logical pixels per picture pixel.
    property real contentScaleFactor: String(image.source) === ""
        ? internalContentScaleFactorForImages : Variants.factorForSource(image.source)

    implicitWidth: image.implicitWidth * contentScaleFactor
    implicitHeight: image.implicitHeight * contentScaleFactor
    transform: Translate {
        x: root.translateToCenterAnchor ? -root.width / 2 : 0
        y: root.translateToCenterAnchor ? -root.height / 2 : 0
    }

    Image {
        id: image
        width: root.width / root.contentScaleFactor
        height: root.height / root.contentScaleFactor
        transform: [
            Scale {
                origin.y: image.height / 2
                yScale: root.mirrorY ? -1 : 1
            },
            Scale {
                xScale: root.contentScaleFactor
                yScale: root.contentScaleFactor
            }
        ]
    }
}

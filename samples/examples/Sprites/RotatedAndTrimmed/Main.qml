import QtQuick 2.15
import Nimbo 2.0
import "../common"

// Frames the packer turned on their side or cut down to their visible
// pixels, drawn upright and in place; the same frames from the plain, +hd
// and +hd2 sheets side by side at one logical size; and Stretch against
// PreserveAspectFit in a box of another shape.
SpritesWindow {
    id: root
    title: "Rotated and Trimmed Frames"
    hint: "Every column draws the same logical size from a sheet of another resolution"

    readonly property var frames: ["arrow", "gem", "coin_2", "hero_walk_0"]
    readonly property var sheets: [
        {"label": "as selected", "source": root.atlas},
        {"label": "+hd", "source": Qt.resolvedUrl("../common/atlas/+hd/nimbo-sprites.json")},
        {"label": "+hd2", "source": Qt.resolvedUrl("../common/atlas/+hd2/nimbo-sprites.json")}
    ]

    Column {
        x: 40; y: 50
        spacing: 14

        Repeater {
            model: root.sheets

            Column {
                spacing: 8
                readonly property var sheet: modelData

                Text {
                    color: "#eceff1"
                    font.pixelSize: 14
                    text: sheet.label + " (textureScale " + probe.sprite.textureScale + ")"
                }
                Row {
                    spacing: 14
                    Repeater {
                        model: root.frames

                        // The untrimmed box of each frame, outlined, with the
                        // frame inside it where the packer cut it from.
                        Rectangle {
                            width: sprite.width; height: sprite.height
                            color: "transparent"
                            border.color: "#546e7a"

                            TexturePackerAnimatedSpriteNimbo {
                                id: sprite
                                // Twice the logical size, to see the edges.
                                width: implicitWidth * 2
                                height: implicitHeight * 2
                                source: sheet.source
                                frameNames: [modelData]
                                running: false
                            }
                        }
                    }
                }
                TexturePackerAnimatedSpriteNimbo {
                    id: probe
                    visible: false
                    source: sheet.source
                    frameNames: ["flag"]
                }
            }
        }
    }

    Column {
        x: 460; y: 50
        spacing: 30

        Repeater {
            model: [
                {"label": "Stretch", "mode": TexturePackerSprite.Stretch},
                {"label": "PreserveAspectFit", "mode": TexturePackerSprite.PreserveAspectFit}
            ]

            Column {
                spacing: 8
                Text { color: "#eceff1"; font.pixelSize: 14; text: modelData.label + " in 200 x 120" }
                Rectangle {
                    width: 200; height: 120
                    color: "#37474f"
                    TexturePackerAnimatedSpriteNimbo {
                        objectName: "fill" + modelData.label
                        width: 200; height: 120
                        source: root.atlas
                        frameNames: ["hero_idle_0"]
                        fillMode: modelData.mode
                        running: false
                    }
                }
            }
        }
    }
}

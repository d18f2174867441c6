import QtQuick 2.15
import Nimbo 2.0

// Depth by parallax: the level scrolls with the arrow keys (or on its own),
// and each layer inside it is a ParallaxItem with its own ratio, so far hills
// move slower than near ones and the sky's sun does not move at all. Behind
// them, clouds drift on their own: a ParallaxScrollingBackground whose one
// picture tiles endlessly, its second copy mirrored.
GameWindow {
    id: root

    property real speed: 0 // pixels per second, set by the keys

    width: 800
    height: 600
    title: "Parallax Layers"
    activeScene: scene

    Scene {
        id: scene
        width: 800
        height: 600
        clip: true
        focus: true

        Keys.onLeftPressed: root.speed = 240
        Keys.onRightPressed: root.speed = -240
        Keys.onReleased: {
            if (event.key === Qt.Key_Left || event.key === Qt.Key_Right)
                root.speed = autoSwitch.checked ? -80 : 0
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#4fc3f7" }
                GradientStop { position: 1; color: "#e1f5fe" }
            }
        }

        ParallaxScrollingBackground {
            objectName: "clouds"
            y: 40
            sourceImage: "clouds.png"
            movementVelocity: Qt.point(-25, 0)
        }

        Item {
            id: level
            width: 3200
            height: 600

            // The level moves by the engine's loop: one movement animation
            // on its x, bounded to the level's width.
            MovementAnimation {
                target: level
                property: "x"
                velocity: root.speed
                running: true
                minPropertyValue: -(level.width - scene.width)
                maxPropertyValue: 0
            }

            ParallaxItem {
                ratio: Qt.point(0, 1)
                Rectangle { x: 600; y: 80; width: 90; height: 90; radius: 45; color: "#fff176" }
            }
            Layer { ratio: Qt.point(0.15, 1); colour: "#90a4ae"; bumpHeight: 220; bumpWidth: 420; groundLine: 470 }
            Layer { ratio: Qt.point(0.4, 1); colour: "#7cb342"; bumpHeight: 120; bumpWidth: 240; groundLine: 520 }
            Layer { ratio: Qt.point(0.75, 1); colour: "#558b2f"; bumpHeight: 70; bumpWidth: 130; groundLine: 560 }
            Rectangle { y: 570; width: level.width; height: 30; color: "#4e342e" }
            Repeater {
                // Posts at the level's own speed, for comparison.
                model: 32
                Rectangle { x: index * 100 + 40; y: 530; width: 10; height: 40; color: "#3e2723" }
            }
        }

        Text {
            x: 16; y: 16
            color: "#01579b"; font.pixelSize: 18
            text: "Left and right scroll the level; each layer moves by its own ratio. Level x " + Math.round(level.x)
        }
        StyledButton {
            id: autoSwitch
            property bool checked: true
            x: 16; y: 50
            text: checked ? "Auto scroll: on" : "Auto scroll: off"
            width: 170; height: 40
            onClicked: { checked = !checked; root.speed = checked ? -80 : 0; scene.forceActiveFocus() }
        }

        Component.onCompleted: root.speed = -80
    }
}

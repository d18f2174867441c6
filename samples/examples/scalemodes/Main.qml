import QtQuick 2.5
import Nimbo 2.0

// One 480 x 320 scene inside a window of any size: switch the scale mode and
// the alignment and watch the letterbox area (dark stripes) and the window's
// real edges (orange corners, anchored to gameWindowAnchorItem).
GameWindow {
    id: gameWindow

    readonly property var modes: ["letterbox", "zoomToBiggerSide", "zoomNonUniform", "none"]
    readonly property var alignmentsX: ["left", "center", "right"]
    readonly property var alignmentsY: ["top", "center", "bottom"]

    title: "Scale Modes"
    color: "#202428"

    Scene {
        id: scene
        objectName: "scene"

        function next(list, current) {
            return list[(list.indexOf(current) + 1) % list.length]
        }

        scaleMode: "letterbox"

        Keys.onPressed: {
            if (event.key === Qt.Key_M)
                scaleMode = next(gameWindow.modes, scaleMode)
            else if (event.key === Qt.Key_X)
                sceneAlignmentX = next(gameWindow.alignmentsX, sceneAlignmentX)
            else if (event.key === Qt.Key_Y)
                sceneAlignmentY = next(gameWindow.alignmentsY, sceneAlignmentY)
        }

        // Everything of the window the scene does not cover.
        Rectangle {
            anchors.fill: scene.gameWindowAnchorItem
            color: "#2b3036"

            Grid {
                anchors.fill: parent
                columns: Math.ceil(width / 20)
                clip: true
                Repeater {
                    model: Math.ceil(parent.width / 20) * Math.ceil(parent.height / 20)
                    Rectangle {
                        width: 20
                        height: 20
                        color: (index + Math.floor(index / parent.columns)) % 2 ? "#2b3036" : "#343a41"
                    }
                }
            }
        }

        // The designed area, 480 x 320 logical pixels.
        Rectangle {
            id: designArea
            anchors.fill: parent
            color: "#3d8f5f"
            border.color: "#e8f5e9"
            border.width: 2

            Repeater {
                model: 480 / scene.gridSize / 2
                Rectangle {
                    x: index * scene.gridSize * 2
                    width: 1
                    height: designArea.height
                    color: "#55a877"
                }
            }

            Text {
                anchors.centerIn: parent
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font.pixelSize: 18
                text: "scene 480 x 320\nscaleMode: " + scene.scaleMode
                      + "\nscale " + Number(scene.xScaleForScene).toFixed(2)
                      + " x " + Number(scene.yScaleForScene).toFixed(2)
                      + "\nalignment: " + scene.sceneAlignmentX + " / " + scene.sceneAlignmentY
                      + "\nwindow " + gameWindow.gameWindow.width + " x " + gameWindow.gameWindow.height
            }
        }

        Row {
            anchors.top: designArea.top
            anchors.horizontalCenter: designArea.horizontalCenter
            anchors.topMargin: 8
            spacing: 6

            SampleButton {
                text: "mode (M)"
                onClicked: scene.scaleMode = scene.next(gameWindow.modes, scene.scaleMode)
            }
            SampleButton {
                text: "x (X)"
                onClicked: scene.sceneAlignmentX = scene.next(gameWindow.alignmentsX, scene.sceneAlignmentX)
            }
            SampleButton {
                text: "y (Y)"
                onClicked: scene.sceneAlignmentY = scene.next(gameWindow.alignmentsY, scene.sceneAlignmentY)
            }
        }

        // Markers at the real window corners, wherever the scene sits.
        Repeater {
            model: 4
            Rectangle {
                width: 24
                height: 24
                radius: 4
                color: "#ff9800"
                x: index % 2 ? scene.gameWindowAnchorItem.x + scene.gameWindowAnchorItem.width - width - 4
                             : scene.gameWindowAnchorItem.x + 4
                y: index < 2 ? scene.gameWindowAnchorItem.y + 4
                             : scene.gameWindowAnchorItem.y + scene.gameWindowAnchorItem.height - height - 4
            }
        }
    }

    Component.onCompleted: activeScene = scene
}

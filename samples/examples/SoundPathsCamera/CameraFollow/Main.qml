import QtQuick 2.15
import Nimbo 2.0

// A level three times wider and twice higher than the window: CameraNimbo
// follows the player inside the level's limits. Switch to the free camera to
// drag and flick the view and zoom with the wheel or the buttons.
GameWindow {
    id: root

    width: 800
    height: 600
    title: "Camera"
    activeScene: scene

    EntityManager { id: entityManager; entityContainer: level }

    Scene {
        id: scene
        width: 800
        height: 600
        clip: true

        Rectangle { anchors.fill: parent; color: "#81d4fa" }

        Item {
            id: level
            width: 2400
            height: 1200

            PhysicsWorld {
                id: world
                gravity.y: 20
                debugDrawVisible: false
            }

            Rectangle { width: level.width; height: level.height; color: "#b3e5fc"; border.color: "#0277bd"; border.width: 4 }

            Repeater {
                // The ground, steps and floating platforms.
                model: [Qt.rect(0, 1160, 2400, 40), Qt.rect(300, 1040, 260, 24), Qt.rect(640, 920, 260, 24),
                        Qt.rect(980, 800, 260, 24), Qt.rect(1320, 680, 260, 24), Qt.rect(1700, 980, 400, 24),
                        Qt.rect(-20, 0, 20, 1200), Qt.rect(2400, 0, 20, 1200)]
                EntityBase {
                    entityType: "platform"
                    x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
                    Rectangle { anchors.fill: parent; color: "#5d4037"; radius: 4 }
                    BoxCollider { bodyType: Body.Static; friction: 0.8 }
                }
            }

            EntityBase {
                id: player
                objectName: "player"
                entityType: "player"
                x: 120; y: 1100; width: 32; height: 40
                Rectangle { anchors.fill: parent; radius: 6; color: "#ff7043"; border.color: "#bf360c"; border.width: 3 }
                BoxCollider {
                    id: playerCollider
                    fixedRotation: true
                    density: 0.02
                    friction: 0.8
                    force: Qt.point(controller.xAxis * 12000, 0)
                }
                TwoAxisController {
                    id: controller
                    focus: true
                    onInputActionPressed: {
                        if (actionName === "up" && Math.abs(playerCollider.linearVelocity.y) < 1)
                            playerCollider.linearVelocity = Qt.point(playerCollider.linearVelocity.x, -520)
                    }
                }
            }
        }

        CameraNimbo {
            id: camera
            gameWindowSize: Qt.size(scene.width, scene.height)
            entityContainer: level
            focusedObject: freeSwitch.checked ? null : player
            limitLeft: 0
            limitRight: level.width
            limitTop: 0
            limitBottom: level.height
        }

        Row {
            x: 16; y: 16
            spacing: 8
            StyledButton {
                id: freeSwitch
                property bool checked: false
                text: checked ? "Follow the player" : "Free camera"
                width: 170; height: 40
                onClicked: {
                    checked = !checked
                    if (checked)
                        camera.centerFreeCameraOn(player.x * camera.zoom, player.y * camera.zoom)
                    controller.forceActiveFocus()
                }
            }
            StyledButton { text: "Zoom in"; width: 100; height: 40; onClicked: { camera.applyZoom(1.25); controller.forceActiveFocus() } }
            StyledButton { text: "Zoom out"; width: 100; height: 40; onClicked: { camera.applyZoom(0.8); controller.forceActiveFocus() } }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                color: "#01579b"; font.pixelSize: 16
                text: "Arrows run and jump. Zoom " + camera.zoom.toFixed(2)
            }
        }

        Component.onCompleted: controller.forceActiveFocus()
    }
}

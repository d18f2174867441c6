import QtQuick 2.15
import Nimbo 2.0

// Two ways to steer one entity: the arrow keys through a TwoAxisController
// and the on-screen joystick. Both give axes from -1 to 1 (y up) that push
// the rover's body; Return fires a beacon. A small menu of styled buttons
// resets the rover and switches the joystick and the button style.
GameWindow {
    id: root

    property int beacons: 0

    width: 800
    height: 600
    title: "Input Controllers"
    activeScene: scene

    EntityManager {
        id: entityManager
        entityContainer: scene
    }

    Scene {
        id: scene
        width: 800
        height: 600

        Rectangle { anchors.fill: parent; color: "#102027" }

        PhysicsWorld {
            id: world
            debugDrawVisible: false
        }

        // Walls all around keep the rover on the screen.
        Repeater {
            model: [Qt.rect(0, -20, 800, 20), Qt.rect(0, 600, 800, 20), Qt.rect(-20, 0, 20, 600), Qt.rect(800, 0, 20, 600)]
            EntityBase {
                entityType: "wall"
                x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
                BoxCollider { bodyType: Body.Static }
            }
        }

        EntityBase {
            id: rover
            objectName: "rover"
            entityType: "rover"
            x: 380; y: 280; width: 40; height: 40

            // Keys win while held; the joystick steers otherwise.
            readonly property real xAxis: controller.xAxis !== 0 ? controller.xAxis : joystick.controllerXPosition
            readonly property real yAxis: controller.yAxis !== 0 ? controller.yAxis : joystick.controllerYPosition

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: "#ffca28"
                border.color: "#ff6f00"
                border.width: 3
                Rectangle { x: 14; y: 4; width: 12; height: 12; radius: 6; color: "#ff6f00" }
            }

            BoxCollider {
                id: roverCollider
                fixedRotation: true
                linearDamping: 2
                // Densities are per square pixel: 0.01 makes the rover 16 units
                // heavy, so a push of 8000 accelerates it by 500 pixels/s².
                density: 0.01
                // The axes are y up; the scene's y runs down.
                force: Qt.point(rover.xAxis * 8000, -rover.yAxis * 8000)
            }

            TwoAxisController {
                id: controller
                focus: true
                onInputActionPressed: {
                    if (actionName === "fire")
                        ++root.beacons
                }
            }
        }

        Text {
            x: 20; y: 16
            color: "white"
            font.pixelSize: 16
            text: "Arrow keys or the joystick steer, Return drops a beacon (" + root.beacons + ")\n"
                  + "x axis " + rover.xAxis.toFixed(2) + ", y axis " + rover.yAxis.toFixed(2)
        }

        JoystickControllerHUD {
            id: joystick
            objectName: "joystick"
            visible: joystickSwitch.checked
            enabled: visible
            joystickRadius: 70
            x: 40; y: 600 - height - 40
        }

        Column {
            x: 800 - width - 20; y: 16
            spacing: 8
            StyledButton {
                text: "Reset rover"
                width: 170; height: 40
                flatStyle: flatSwitch.checked
                onClicked: {
                    rover.x = 380
                    rover.y = 280
                    roverCollider.linearVelocity = Qt.point(0, 0)
                    controller.forceActiveFocus()
                }
            }
            StyledButton {
                id: joystickSwitch
                property bool checked: true
                text: checked ? "Hide joystick" : "Show joystick"
                width: 170; height: 40
                flatStyle: flatSwitch.checked
                onClicked: { checked = !checked; controller.forceActiveFocus() }
            }
            StyledButton {
                id: flatSwitch
                property bool checked: false
                text: checked ? "Raised buttons" : "Flat buttons"
                width: 170; height: 40
                flatStyle: checked
                onClicked: { checked = !checked; controller.forceActiveFocus() }
            }
            SimpleButton {
                text: "A SimpleButton"
                width: 170; height: 40
                onClicked: controller.forceActiveFocus()
            }
        }

        Component.onCompleted: controller.forceActiveFocus()
    }
}

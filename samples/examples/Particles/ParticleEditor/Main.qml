import QtQuick 2.15
import Nimbo 2.0

// A fire whose values are edited while it burns. Its EditableComponent names
// the properties the ItemEditor on the right shows, in four groups; the
// arrows above the controls step through the groups. "Save" writes the
// values as a definition file (the form ParticleNimbo's fileName reads),
// "Reload" brings the saved values back after further edits, and "Export"
// writes the effect as a property list for other particle tools.
GameWindow {
    id: root

    // Where the definition and the property list are written: the game's
    // storage folder.
    readonly property string storageFolder: "particleeditor/"
    property string status: "Drag the sliders on the right; the fire follows at once."

    width: 800
    height: 600
    title: "Particle Editor"
    activeScene: scene

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#0b1020" }
                GradientStop { position: 1; color: "#1f2a40" }
            }
        }

        // The campfire, left of the editor.
        Item {
            x: 290; y: 400
            Rectangle { x: -50; y: 0; width: 100; height: 14; radius: 7; color: "#5d4037"; rotation: 12 }
            Rectangle { x: -50; y: 0; width: 100; height: 14; radius: 7; color: "#4e342e"; rotation: -12 }

            ParticleNimbo {
                id: fire
                objectName: "fire"
                fileName: "../common/effects/fire.json"
                autoStart: true

                EditableComponent {
                    objectName: "fireEditable"
                    editableType: "fire"
                    defaultGroup: "FireParticle"
                    properties: ({
                        "Emission": {
                            "maxParticles": { "label": "Particles", "min": 0, "max": 600, "stepsize": 10 },
                            "particleLifespan": { "label": "Lifespan (s)", "min": 0, "max": 4, "stepsize": 0.05 },
                            "particleLifespanVariance": { "label": "Lifespan variance", "min": 0, "max": 2, "stepsize": 0.05 },
                            "angle": { "label": "Angle", "min": 0, "max": 360 },
                            "angleVariance": { "label": "Angle variance", "min": 0, "max": 180 },
                            "speed": { "label": "Speed", "min": 0, "max": 400 },
                            "speedVariance": { "label": "Speed variance", "min": 0, "max": 200 },
                            "sourcePositionVariance": { "label": "Source area", "min": 0, "max": 100 }
                        },
                        "Forces": {
                            "gravity": { "label": "Gravity", "min": -300, "max": 300 },
                            "radialAcceleration": { "label": "Radial", "min": -300, "max": 300 },
                            "tangentialAcceleration": { "label": "Tangential", "min": -300, "max": 300 }
                        },
                        "Size and Spin": {
                            "startParticleSize": { "label": "Start size", "min": 0, "max": 120 },
                            "startParticleSizeVariance": { "label": "Start size variance", "min": 0, "max": 60 },
                            "finishParticleSize": { "label": "End size", "min": 0, "max": 120 },
                            "rotationStart": { "label": "Start spin", "min": 0, "max": 360 },
                            "rotationEnd": { "label": "End spin", "min": 0, "max": 360 }
                        },
                        "Colours": {
                            "startColor": { "label": "Start colour", "showAlpha": true },
                            "startColorVariance": { "label": "Start variance", "showAlpha": true },
                            "finishColor": { "label": "End colour", "showAlpha": true }
                        },
                        // Outside any group: in the default group, FireParticle.
                        "textureFileName": { "label": "Texture" }
                    })
                }
            }
        }

        Row {
            x: 10; y: 10
            spacing: 10
            StyledButton {
                objectName: "saveButton"; text: "Save"; width: 110; height: 40
                onClicked: root.status = itemEditor.saveItem(root.storageFolder, "fire")
                           ? "Saved to " + fileUtils.getDataStorageUrl(root.storageFolder + "fire.json")
                           : "Saving failed"
            }
            StyledButton {
                objectName: "reloadButton"; text: "Reload"; width: 110; height: 40
                onClicked: root.status = itemEditor.loadItem(root.storageFolder, "fire")
                           ? "Reloaded the saved fire" : "Nothing saved yet: press Save first"
            }
            StyledButton {
                objectName: "exportButton"; text: "Export"; width: 110; height: 40
                onClicked: {
                    var file = fileUtils.getDataStorageUrl(root.storageFolder + "fire.plist")
                    fire.saveAsPList(file)
                    root.status = "Exported to " + file
                }
            }
        }

        Text {
            objectName: "status"
            x: 10; y: 570; width: 560
            color: "#c0c8d8"
            font.pixelSize: 14
            elide: Text.ElideMiddle
            text: root.status
        }

        ItemEditor {
            id: itemEditor
            anchors.right: parent.right
            width: 220
            height: parent.height
        }
    }
}

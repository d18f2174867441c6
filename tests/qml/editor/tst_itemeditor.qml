import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

Item {
    id: root
    width: 400
    height: 400

    ItemEditor {
        id: itemEditor
    }

    Component {
        id: swatchComponent
        Rectangle {
            property alias editable: editable
            property real speed: 10
            property point offset: Qt.point(1, 2)
            property string caption: "hello"
            property bool glowing: false
            property var steps: [1, 2, 3]
            width: 10
            height: 10
            color: "#80ff0000"
            EditableComponent {
                id: editable
                editableType: "swatch"
                properties: ({ speed: { stepsize: 0.01 }, color: { showAlpha: true }, offset: {},
                               Details: { caption: {}, glowing: {}, steps: {} } })
            }
        }
    }

    Component {
        id: plainComponent
        Item {
            property alias editable: editable
            property real speed: 1
            EditableComponent {
                id: editable
            }
        }
    }

    Component {
        id: effectComponent
        ParticleNimbo {
            property alias editable: editable
            x: 100
            y: 100
            maxParticles: 40
            particleLifespan: 1
            startColor: "#ff0000"
            autoStart: false
            EditableComponent {
                id: editable
                editableType: "fire"
                defaultGroup: "FireParticle"
                properties: ({ particleLifespan: { min: 0, max: 5, stepsize: 0.01 },
                               startColor: { showAlpha: true },
                               Emission: { maxParticles: { max: 500 }, gravity: { min: -200, max: 200 } } })
            }
        }
    }

    Component {
        id: editorComponent
        ItemEditor {}
    }

    TestCase {
        name: "ItemEditor"
        when: windowShown

        property var made: []

        function make(component, properties) {
            var object = createTemporaryObject(component, root, properties || {})
            verify(object)
            return object
        }

        function controlOf(editor, type, group, name) {
            tryVerify(function () { return editor._control(type, group, name) !== null }, 2000,
                      "no control for " + name)
            return editor._control(type, group, name)
        }

        function sliderOf(control, name) {
            return findChild(findChild(control, name), "slider")
        }

        function storagePath() {
            return "itemeditor/"
        }

        function cleanup() {
            // Masters of destroyed components are kept by default; each case
            // starts with an empty editor.
            fileUtils.removeDir("itemeditor")
        }

        function test_roundTripKeepsEditsAndAlpha() {
            var editor = make(editorComponent)
            var effect = make(effectComponent, { parent: root })
            effect.editable.targetEditor = editor
            var lifespan = controlOf(editor, "fire", "FireParticle", "particleLifespan")
            compare(editor.currentEditableType, "fire")
            compare(editor.currentGroup, "FireParticle")

            sliderOf(lifespan, "numberSlider").value = 2.5
            compare(effect.particleLifespan, 2.5)
            var color = controlOf(editor, "fire", "FireParticle", "startColor")
            sliderOf(color, "alphaSlider").value = 0.25
            fuzzyCompare(effect.startColor.a, 0.25, 0.003)
            verify(editor.searchAndDisplayHeaderGroup("Emission"))
            sliderOf(controlOf(editor, "fire", "FireParticle", "maxParticles"), "numberSlider").value = 120
            compare(effect.maxParticles, 120)

            verify(editor.saveItem(storagePath(), "fire"))
            var saved = system.parse(fileUtils.readFile(storagePath() + "fire.json"))
            compare(Object.keys(saved), ["FireParticle"])
            compare(saved.FireParticle.startColor, "#40ff0000")
            compare(saved.FireParticle.particleLifespan, 2.5)

            // The file is a particle definition...
            var fromFile = make(effectComponent, { parent: root, fileName: fileUtils.getDataStorageUrl(storagePath() + "fire.json") })
            compare(fromFile.particleLifespan, 1, "values set in QML win over a definition file")
            var plain = make(Qt.createComponent("data/PlainEffect.qml"),
                             { fileName: fileUtils.getDataStorageUrl(storagePath() + "fire.json") })
            compare(plain.particleLifespan, 2.5)
            compare(plain.maxParticles, 120)
            fuzzyCompare(plain.startColor.a, 0.25, 0.003)

            // ...and loads into a new effect of a new editor.
            var secondEditor = make(editorComponent)
            var secondEffect = make(effectComponent, { parent: root })
            secondEffect.editable.targetEditor = secondEditor
            tryVerify(function () { return secondEditor.getAllEditableTypes().length === 1 })
            verify(secondEditor.loadItem(storagePath(), "fire"))
            compare(secondEffect.particleLifespan, 2.5)
            compare(secondEffect.maxParticles, 120)
            fuzzyCompare(secondEffect.startColor.a, 0.25, 0.003)
            compare(secondEffect.startColor.r, 1)
        }
    }
}

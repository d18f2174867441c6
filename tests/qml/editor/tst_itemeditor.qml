import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

Item {
    id: root
    width: 400
    height: 400

    Component {
        id: swatchComponent
        Rectangle {
            property alias editable: editable
            property real speed: 10
            property point offset: Qt.point(1, 2)
            property string caption: "hello"
            property bool glowing: false
            property var steps: [1, 2, 3]
            property url picture: "data/picture.png"
            width: 10
            height: 10
            color: "#80ff0000"
            EditableComponent {
                id: editable
                editableType: "swatch"
                properties: ({ speed: { stepsize: 0.01 }, color: { showAlpha: true }, offset: {},
                               Details: { caption: {}, glowing: {}, steps: {}, picture: {} } })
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
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: editorComponent
        ItemEditor {}
    }

    TestCase {
        name: "ItemEditor"
        when: windowShown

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
            var slider = findChild(control, name)
            verify(slider, name)
            return slider
        }

        // Waits until the item has come to rest in the window: panels lay out
        // their controls when they are shown, and more controls may still
        // arrive, so a click must wait for the place it aims at.
        function settle(item) {
            for (var parent = item; parent; parent = parent.parent) {
                if (parent.forceLayout)
                    parent.forceLayout()
            }
            var last = null
            tryVerify(function () {
                var at = item.mapToItem(null, 0, 0)
                var resting = last !== null && at.x === last.x && at.y === last.y && item.width > 0
                last = at
                return resting
            }, 3000, "the control comes to rest")
        }

        // Clicks the slider where value lies, as a user picks it.
        function pick(control, name, value) {
            var slider = sliderOf(control, name)
            var groove = slider.groove
            settle(groove)
            mouseClick(groove, (value - slider.minimum) / (slider.maximum - slider.minimum) * groove.width,
                       groove.height / 2)
            return slider
        }

        // One pixel of the slider in its units.
        function pixelOf(slider) {
            return (slider.maximum - slider.minimum) / slider.groove.width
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

            var slider = pick(lifespan, "numberSlider", 2.5)
            fuzzyCompare(effect.particleLifespan, 2.5, pixelOf(slider))
            var lifespanPicked = effect.particleLifespan
            var color = controlOf(editor, "fire", "FireParticle", "startColor")
            slider = pick(color, "alphaSlider", 0.25)
            fuzzyCompare(effect.startColor.a, 0.25, pixelOf(slider))
            var alphaByte = Math.round(effect.startColor.a * 255)
            verify(editor.searchAndDisplayHeaderGroup("Emission"))
            var maxParticles = controlOf(editor, "fire", "FireParticle", "maxParticles")
            slider = pick(maxParticles, "numberSlider", 120)
            fuzzyCompare(effect.maxParticles, 120, pixelOf(slider))
            var maxPicked = effect.maxParticles

            verify(editor.saveItem(storagePath(), "fire"))
            var saved = system.parse(fileUtils.readFile(storagePath() + "fire.json"))
            compare(Object.keys(saved), ["FireParticle"])
            compare(saved.FireParticle.startColor, "#" + alphaByte.toString(16) + "ff0000")
            compare(saved.FireParticle.particleLifespan, lifespanPicked)

            // The file is a particle definition...
            var fromFile = make(effectComponent, { parent: root, fileName: fileUtils.getDataStorageUrl(storagePath() + "fire.json") })
            compare(fromFile.particleLifespan, 1, "values set in QML win over a definition file")
            var plain = make(Qt.createComponent("data/PlainEffect.qml"),
                             { fileName: fileUtils.getDataStorageUrl(storagePath() + "fire.json") })
            compare(plain.particleLifespan, lifespanPicked)
            compare(plain.maxParticles, maxPicked)
            compare(Math.round(plain.startColor.a * 255), alphaByte)

            // ...and loads into a new effect of a new editor.
            var secondEditor = make(editorComponent)
            var secondEffect = make(effectComponent, { parent: root })
            secondEffect.editable.targetEditor = secondEditor
            tryVerify(function () { return secondEditor.getAllEditableTypes().length === 1 })
            verify(secondEditor.loadItem(storagePath(), "fire"))
            compare(secondEffect.particleLifespan, lifespanPicked)
            compare(secondEffect.maxParticles, maxPicked)
            compare(Math.round(secondEffect.startColor.a * 255), alphaByte)
            compare(secondEffect.startColor.r, 1)
        }

        function test_numberSliderRangeAndDecimals_data() {
            return [
                { tag: "defaults", meta: {}, min: 0, max: 100, step: 1, shown: "3" },
                { tag: "stepsize", meta: { stepsize: 0.01 }, min: 0, max: 100, step: 0.01, shown: "3.25" },
                { tag: "stepSize and range", meta: { min: -5, max: 5, stepSize: 0.5 }, min: -5, max: 5, step: 0.5, shown: "3.3" }
            ]
        }

        function test_numberSliderRangeAndDecimals(data) {
            var editor = make(editorComponent)
            var item = make(plainComponent, { speed: 3.25 })
            item.editable.editableType = "plain"
            item.editable.properties = { speed: data.meta }
            item.editable.targetEditor = editor
            var control = controlOf(editor, "plain", "plain", "speed")
            var slider = sliderOf(control, "numberSlider")
            compare(slider.minimum, data.min)
            compare(slider.maximum, data.max)
            compare(slider.stepSize, data.step)
            compare(findChild(findChild(control, "numberSlider"), "valueText").text, data.shown)
            compare(item.speed, 3.25, "showing a value does not change it")
        }

        function test_controlsByTypeAndGroups() {
            var editor = make(editorComponent)
            var swatch = make(swatchComponent, { parent: root })
            swatch.editable.targetEditor = editor
            var expected = { speed: "numberSlider", color: "hueSlider", offset: "xSlider",
                             caption: "textField", glowing: "checkBox", steps: "elementSlider2", picture: "textField" }
            for (var name in expected)
                verify(findChild(controlOf(editor, "swatch", "swatch", name), expected[name]), name)
            // Properties outside a group go to the default group, the first seen.
            compare(editor.currentGroup, "swatch")
            verify(editor._control("swatch", "swatch", "speed").visible)
            verify(findChild(editor, "nextGroupButton").visible)
            editor._showNextGroup()
            compare(editor.currentGroup, "Details")
            editor._showNextGroup()
            compare(editor.currentGroup, "swatch")
            verify(!editor.searchAndDisplayHeaderGroup("Nowhere"))
        }

        function test_sameTypeSharesOneControl() {
            var editor = make(editorComponent)
            var first = make(swatchComponent, { parent: root, speed: 4 })
            first.editable.targetEditor = editor
            var control = controlOf(editor, "swatch", "swatch", "speed")
            var second = make(swatchComponent, { parent: root, speed: 9 })
            second.editable.targetEditor = editor
            compare(second.speed, 4, "a new item takes the master's values")
            tryVerify(function () { return !editor._busy })
            compare(editor._control("swatch", "swatch", "speed"), control)
            pick(control, "numberSlider", 42)
            verify(first.speed !== 4)
            compare(second.speed, first.speed)
            // Colours edited through the hue slider keep their alpha.
            sliderOf(controlOf(editor, "swatch", "swatch", "color"), "hueSlider").moved(0.5)
            fuzzyCompare(first.color.a, 128 / 255, 0.003)
            fuzzyCompare(second.color.g, 1, 0.003)
            fuzzyCompare(second.color.b, 1, 0.003)
            fuzzyCompare(second.color.r, 0, 0.003)
        }

        function test_editableTypesFilter() {
            var editor = make(editorComponent, { editableTypes: ["fire"] })
            var swatch = make(swatchComponent, { parent: root })
            swatch.editable.targetEditor = editor
            var effect = make(effectComponent, { parent: root })
            effect.editable.targetEditor = editor
            tryCompare(editor, "currentEditableType", "fire")
            compare(editor.getAllEditableTypes(), ["fire"])
            compare(Object.keys(editor.saveAllComponentsToJSON()), ["FireParticle"])
        }

        function test_registrationBeforeCompletion() {
            // The item finds its editor by the id itemEditor and registers
            // before the editor completes: it is queued.
            var holder = make(Qt.createComponent("data/EditorWithItem.qml"))
            tryVerify(function () { return holder.editor._control("queued", "queued", "speed") !== null })
            compare(holder.editor.currentEditableType, "queued")
        }

        function test_unusedMasterIsRemovedAfterTheTimer() {
            var editor = make(editorComponent)
            var item = make(swatchComponent, { parent: root })
            item.editable.keepOneInstanceInMemory = false
            item.editable.targetEditor = editor
            var control = controlOf(editor, "swatch", "swatch", "speed")
            item.destroy()
            tryCompare(editor, "currentEditableType", "")
            compare(editor.getAllEditableTypes(), [])
            compare(editor._control("swatch", "swatch", "speed"), null)
            compare(editor._groupCount, 0)
        }

        function test_keptMasterOutlivesItsComponents() {
            var editor = make(editorComponent)
            var item = make(swatchComponent, { parent: root, speed: 7 })
            item.editable.targetEditor = editor
            controlOf(editor, "swatch", "swatch", "speed")
            item.editable.targetEditor = null
            verify(!findChild(editor, "removalTimer").running)
            compare(editor.getAllEditableTypes(), ["swatch"])
            compare(editor.saveComponentToJSON("swatch").swatch.speed, 7)
        }

        function test_registrationDuringRemovalKeepsControls() {
            var editor = make(editorComponent)
            var item = make(swatchComponent, { parent: root })
            item.editable.keepOneInstanceInMemory = false
            item.editable.targetEditor = editor
            var control = controlOf(editor, "swatch", "swatch", "speed")
            item.editable.targetEditor = null
            verify(findChild(editor, "removalTimer").running)
            var next = make(swatchComponent, { parent: root })
            next.editable.keepOneInstanceInMemory = false
            next.editable.targetEditor = editor
            tryVerify(function () { return !findChild(editor, "removalTimer").running })
            tryVerify(function () { return !editor._busy })
            compare(editor._control("swatch", "swatch", "speed"), control)
            compare(editor.getAllEditableTypes(), ["swatch"])
            sliderOf(control, "numberSlider").moved(33)
            compare(next.speed, 33)
        }

        function test_nonFiniteNumbersAreSkipped_data() {
            return [
                { tag: "NaN", name: "speed", value: NaN, shown: "NaN" },
                { tag: "infinity", name: "speed", value: -Infinity, shown: "-Infinity" },
                { tag: "point", name: "offset", value: Qt.point(NaN, 1), shown: "QPointF(nan, 1)" }
            ]
        }

        function test_nonFiniteNumbersAreSkipped(data) {
            var editor = make(editorComponent)
            var item = make(swatchComponent, { parent: root })
            item.editable.targetEditor = editor
            controlOf(editor, "swatch", "swatch", data.name).edit(data.value)
            ignoreWarning("[EditableComponent] WARNING: skipping " + data.name + " of swatch: " + data.shown
                          + " is not a finite number")
            verify(editor.saveItem(storagePath(), "swatch"))
            var saved = system.parse(fileUtils.readFile(storagePath() + "swatch.json"))
            verify(!(data.name in saved.swatch))
            compare(saved.swatch.caption, "hello", "the other values are saved")
        }

        function test_saveItemWithoutMasterKeepsFile() {
            var editor = make(editorComponent)
            verify(fileUtils.writeFile(storagePath() + "ghost.json", "{ \"good\" : 1 }"))
            ignoreWarning("[ItemEditor] WARNING: saveItem: no editable component of type 'ghost' is registered; nothing was saved")
            verify(!editor.saveItem(storagePath(), "ghost"))
            compare(fileUtils.readFile(storagePath() + "ghost.json"), "{ \"good\" : 1 }")
            ignoreWarning("[ItemEditor] WARNING: saveItem: no editable component of type '' is registered; nothing was saved")
            verify(!editor.saveItem(storagePath()))
        }

        function test_sharedGroupNameWarnsOnSave() {
            var editor = make(editorComponent)
            var swatch = make(swatchComponent, { parent: root })
            swatch.editable.defaultGroup = "Shared"
            swatch.editable.targetEditor = editor
            var effect = make(effectComponent, { parent: root })
            effect.editable.defaultGroup = "Shared"
            effect.editable.targetEditor = editor
            ignoreWarning("[ItemEditor] WARNING: the editable types swatch and fire share the group name Shared; only the values of swatch are saved")
            var values = editor.saveAllComponentsToJSON()
            compare(values.Shared.caption, "hello")
        }

        function test_loadReachesHiddenAndUnbuiltTargets() {
            var editor = make(editorComponent)
            var item = make(swatchComponent, { parent: root })
            item.editable.targetEditor = editor
            controlOf(editor, "swatch", "swatch", "speed")
            compare(editor.currentGroup, "swatch")
            // Registered just now: its controls wait for the timer.
            var late = make(swatchComponent, { parent: root })
            late.editable.targetEditor = editor
            editor.loadAllComponentsFromJSON({ swatch: { speed: 12.5, caption: "loaded", color: "#2000ff00",
                                                         offset: "3.5, 4", steps: [4, 5] } })
            var targets = [item, late]
            for (var i = 0; i < targets.length; ++i) {
                compare(targets[i].speed, 12.5)
                compare(targets[i].caption, "loaded", "a control of a hidden group passes the value on")
                compare(targets[i].offset, Qt.point(3.5, 4))
                fuzzyCompare(targets[i].color.a, 32 / 255, 0.003)
                compare(targets[i].steps, [4, 5])
            }
            verify(!editor._control("swatch", "swatch", "caption").bindingActive)
            verify(editor._control("swatch", "swatch", "speed").bindingActive)
        }

        function test_missingFileChangesNothing() {
            var editor = make(editorComponent)
            var item = make(swatchComponent, { parent: root, speed: 5 })
            item.editable.targetEditor = editor
            ignoreWarning("[ItemEditor] WARNING: could not read itemeditor/nothing.json; nothing was loaded")
            verify(!editor.loadAllComponentsFromJSONFile(storagePath(), "nothing"))
            compare(item.speed, 5)
        }

        function test_saveAllAndRename() {
            var editor = make(editorComponent)
            var item = make(swatchComponent, { parent: root, speed: 6 })
            item.editable.targetEditor = editor
            controlOf(editor, "swatch", "swatch", "speed")
            verify(editor.saveItem(storagePath(), "swatch", "blueSwatch"))
            compare(editor.currentEditableType, "blueSwatch")
            compare(editor.getAllEditableTypes(), ["blueSwatch"])
            compare(system.parse(fileUtils.readFile(storagePath() + "blueSwatch.json")).swatch.speed, 6)
            verify(editor.saveAllComponentsToJSONFile(storagePath(), "all"))
            item.speed = 1
            editor._control("blueSwatch", "swatch", "speed").edit(1)
            verify(editor.loadAllComponentsFromJSONFile(storagePath(), "all"))
            compare(item.speed, 6)
        }

        function test_invisibleEditorBuildsControlsWhenShown() {
            var editor = make(editorComponent, { visible: false })
            var loadingSpy = make(spyComponent, { target: editor, signalName: "loading" })
            var loadedSpy = make(spyComponent, { target: editor, signalName: "loaded" })
            var first = make(swatchComponent, { parent: root, speed: 8 })
            first.editable.targetEditor = editor
            var second = make(swatchComponent, { parent: root, speed: 2 })
            second.editable.targetEditor = editor
            // The values are there at once, the controls wait.
            compare(second.speed, 8)
            compare(editor.saveComponentToJSON("swatch").swatch.speed, 8)
            verify(!findChild(editor, "controlTimer").running)
            compare(editor._control("swatch", "swatch", "speed"), null)
            compare(loadingSpy.count, 0)
            editor.visible = true
            compare(loadingSpy.count, 1)
            verify(editor._busy)
            var control = controlOf(editor, "swatch", "swatch", "speed")
            tryCompare(loadedSpy, "count", 1)
            verify(!editor._busy)
            control.edit(3)
            compare(first.speed, 3)
            compare(second.speed, 3)
        }

        function test_customControlsAndExternalItems() {
            var editor = make(editorComponent, { customTypes: { "map": Qt.resolvedUrl("data/MapDelegate.qml") } })
            var item = make(plainComponent)
            item.editable.editableType = "custom"
            item.editable.properties = { speed: { propertyType: "map" } }
            item.editable.targetEditor = editor
            var control = controlOf(editor, "custom", "custom", "speed")
            compare(control.objectName, "mapDelegate")
            compare(control.propMetaData.propertyType, "map")
            verify(control.targets.indexOf(item) >= 0)

            var external = editor.addItemsToExternalGroupPanel("Tools", Qt.resolvedUrl("data/MapDelegate.qml"))
            verify(external)
            compare(external.itemEditor, editor)
            compare(editor._groupCount, 2)
            editor._showNextGroup()
            compare(editor.currentGroup, "Tools", "a group with external items is not empty")
            compare(editor.addItemsToExternalGroupPanel("Tools", Qt.resolvedUrl("data/Missing.qml")), null)
        }

        function test_switchingTypeShowsItsControlsAndMetaData() {
            var editor = make(editorComponent)
            var swatch = make(swatchComponent, { parent: root })
            swatch.editable.editableComponentMetaData = { displayname: "swatch" }
            swatch.editable.targetEditor = editor
            var variant = make(swatchComponent, { parent: root })
            variant.editable.editableComponentMetaData = { displayname: "Red swatch" }
            variant.editable.targetEditor = editor
            var effect = make(effectComponent, { parent: root })
            effect.editable.targetEditor = editor
            var speed = controlOf(editor, "swatch", "swatch", "speed")
            var lifespan = controlOf(editor, "fire", "FireParticle", "particleLifespan")
            compare(editor.getAllEditableTypes(), ["swatch", "fire"])
            compare(editor.currentMetaData.displayname, "Red swatch")
            verify(speed.visible && !lifespan.visible)

            editor.currentEditableType = "fire"
            verify(!speed.visible && lifespan.visible)
            compare(editor.currentGroup, "FireParticle", "the swatch's group shows nothing of the fire")
            compare(editor.currentMetaData, undefined)
            verify(lifespan.bindingActive && !speed.bindingActive)
        }

        function test_sliderPressAndRelease() {
            var editor = make(editorComponent)
            var pressed = make(spyComponent, { target: editor, signalName: "propertyDelegatePressed" })
            var released = make(spyComponent, { target: editor, signalName: "propertyDelegateReleased" })
            var item = make(swatchComponent, { parent: root })
            item.editable.targetEditor = editor
            var groove = sliderOf(controlOf(editor, "swatch", "swatch", "speed"), "numberSlider").groove
            settle(groove)
            mousePress(groove, groove.width / 2, groove.height / 2)
            compare(pressed.count, 1)
            compare(pressed.signalArguments[0][0], "speed")
            mouseMove(groove, groove.width, groove.height / 2)
            compare(item.speed, 100)
            mouseRelease(groove, groove.width, groove.height / 2)
            compare(released.count, 1)
            compare(released.signalArguments[0][0], "speed")
        }

        function test_urlsBelowTheItemsFolderAreSavedRelative() {
            var editor = make(editorComponent)
            var item = make(swatchComponent, { parent: root })
            item.editable.targetEditor = editor
            compare(editor.saveComponentToJSON("swatch").swatch.picture, "data/picture.png")
            item.editable.targetEditor = null
            editor.destroy()

            // A new editor's master resolves the name against the item's folder.
            var second = make(editorComponent)
            var other = make(swatchComponent, { parent: root, picture: "" })
            other.editable.targetEditor = second
            second.loadAllComponentsFromJSON({ swatch: { picture: "data/picture.png" } })
            compare(other.picture, Qt.resolvedUrl("data/picture.png"))
            compare(second.saveComponentToJSON("swatch").swatch.picture, "data/picture.png")
            second.loadAllComponentsFromJSON({ swatch: { picture: "qrc:/qml/Nimbo/particles/images/particle.png" } })
            compare(other.picture, "qrc:/qml/Nimbo/particles/images/particle.png")
        }

        function test_editorWithoutContentStaysUnusable() {
            ignoreWarning("[ItemEditor] ERROR: Could not load content!")
            var editor = make(editorComponent, { contentDelegate: null })
            var item = make(swatchComponent, { parent: root })
            item.editable.targetEditor = editor
            compare(editor.getAllEditableTypes(), [])
            compare(editor.currentEditableType, "")
        }
    }
}

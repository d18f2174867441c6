import QtQuick 2.5
import "../editablevalues.js" as Values

// What every control shares: it shows the master's value of one property,
// edits go to the master, and its bound targets follow the master's value
// (modelWrite) while the binding is active.
Column {
    id: root

    property string propName
    property var propMetaData: ({})
    // The master component whose target holds the shown values.
    property var editableComponent
    property var itemEditor
    property bool bindingActive: false
    readonly property var model: editableComponent ? editableComponent.target : null
    readonly property var modelWrite: model ? model[propName] : undefined
    readonly property string label: _meta("label", propName)
    readonly property color labelColor: _meta("color", itemEditor ? itemEditor.labelColor : "white")
    // Slider range and step of number, point and array-element controls.
    readonly property real minimum: _meta("min", 0)
    readonly property real maximum: _meta("max", 100)
    readonly property real stepSize: _meta("stepsize", _meta("stepSize", 1))

    property var _targets: []

    function addBindingTarget(target) {
        if (!target || !(propName in target))
            return false
        if (_targets.indexOf(target) < 0)
            _targets.push(target)
        target[propName] = Values.copied(modelWrite)
        return true
    }

    function removeBinding(target) {
        var index = _targets.indexOf(target)
        if (index >= 0)
            _targets.splice(index, 1)
    }

    // An edit made with the control.
    function edit(value) {
        if (model)
            model[propName] = value
    }

    function notifyPressed(pressed) {
        if (!itemEditor)
            return
        if (pressed)
            itemEditor.propertyDelegatePressed(propName)
        else
            itemEditor.propertyDelegateReleased(propName)
    }

    function _meta(key, fallback) {
        return propMetaData && propMetaData[key] !== undefined ? propMetaData[key] : fallback
    }

    function _writeTargets() {
        for (var i = 0; i < _targets.length; ++i)
            _targets[i][propName] = Values.copied(modelWrite)
    }

    width: parent ? parent.width : 150
    spacing: 2

    onModelWriteChanged: if (bindingActive) _writeTargets()
    onBindingActiveChanged: if (bindingActive) _writeTargets()

    Text {
        width: root.width
        text: root.label
        color: root.labelColor
        font.pixelSize: root.itemEditor ? root.itemEditor.fontPixelSize : 11
        elide: Text.ElideRight
    }
}

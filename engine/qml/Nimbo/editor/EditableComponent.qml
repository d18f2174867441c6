import QtQuick 2.5
import "editablevalues.js" as Values

// Declares which properties of an item the item editor may change. It
// registers with its editor at completion and unregisters when it goes away;
// the editor keeps one master per editable type and default group, and every
// component of that kind follows the master's values.
Item {
    id: root

    property var target: parent
    property string editableType
    property string defaultGroup: editableType
    // Property names with their metadata maps; any other name is a group
    // holding such a map.
    property var properties: ({})
    property var editableComponentMetaData
    property var targetEditor: typeof itemEditor !== "undefined" ? itemEditor : null
    property bool keepOneInstanceInMemory: true
    property bool preventStorage: false
    // Masters made by the editor itself are external: they never register.
    property bool external: false
    // The folder that URLs are saved relative to; empty: the target's. The
    // editor sets it on its masters, whose targets it makes in that folder,
    // so that loading resolves URLs against the target in every case.
    property string basePath

    property var _registeredEditor: null
    property bool _completed: false

    // The target's editable values; colours as "#AARRGGBB", URLs below the
    // base folder relative to it, non-finite numbers left out.
    function toJSONMap() {
        var names = editablePropertyNames()
        var map = {}
        var base = effectiveBasePath()
        for (var i = 0; i < names.length; ++i) {
            var name = names[i]
            // An unset value has nothing to keep.
            if (target[name] === undefined)
                continue
            var value = Values.storable(target[name], system.typeOf(target[name]), base)
            if (value === undefined) {
                console.warn("[EditableComponent] WARNING: skipping " + name + " of " + editableType
                             + ": " + target[name] + " is not a finite number")
                continue
            }
            map[name] = value
        }
        return map
    }

    function loadFromJSONMap(map) {
        if (!map || !target)
            return
        for (var name in map) {
            if (!(name in target))
                continue
            var value = map[name]
            var type = system.typeOf(target[name])
            if (type === "url")
                target[name] = fileUtils.getPathUrl(String(value), target)
            else if (type === "point" && typeof value === "string")
                target[name] = system.pointFFromString(value)
            else
                target[name] = value
        }
    }

    // Names of the target's editable properties in the description, groups
    // walked; entries with "enabled": false are left out.
    function editablePropertyNames() {
        var names = []
        Values.walk(properties, target, function (name) { names.push(name) }, defaultGroup)
        return names
    }

    function effectiveBasePath() {
        return basePath !== "" ? basePath : fileUtils.getBasePath(target)
    }

    function _register() {
        if (external || !targetEditor)
            return
        _registeredEditor = targetEditor
        targetEditor.createEditableComponent(root)
    }

    function _unregister() {
        if (!_registeredEditor)
            return
        var editor = _registeredEditor
        _registeredEditor = null
        editor.destroyEditableComponent(root)
    }

    visible: false

    Component.onCompleted: {
        _completed = true
        _register()
    }
    Component.onDestruction: _unregister()
    onTargetEditorChanged: {
        if (!_completed || _registeredEditor === targetEditor)
            return
        _unregister()
        _register()
    }

    Connections {
        target: root._registeredEditor
        ignoreUnknownSignals: true
        function onItemEditorDestroyed() {
            root._registeredEditor = null
        }
    }
}

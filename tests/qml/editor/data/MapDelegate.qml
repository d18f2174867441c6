import QtQuick 2.5

// A control of a game's own type: what every control offers the editor.
Item {
    objectName: "mapDelegate"

    property string propName
    property var propMetaData
    property var editableComponent
    property var itemEditor
    property bool bindingActive
    property var targets: []

    function addBindingTarget(target) {
        targets.push(target)
        return true
    }

    function removeBinding(target) {
        targets.splice(targets.indexOf(target), 1)
    }
}

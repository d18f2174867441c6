import QtQuick 2.5
import Nimbo 2.0
import "itemeditor.js" as Book

// Run-time editor of the properties that items declare editable with an
// EditableComponent: one control per property, grouped into panels, and
// saving and loading of the values as JSON.
ItemEditorBase {
    id: root

    // Editable types shown by this editor; unset accepts every type.
    property var editableTypes
    property string currentEditableType
    property string currentGroup
    property string defaultGroupName: "Properties"
    property var currentMetaData
    // Type name to the URL of a control component for that type.
    property var customTypes: ({})

    // Control styles come from the game window's settings.style where it
    // names them, else these defaults.
    readonly property var style: typeof settings !== "undefined" && settings ? settings.style : null
    property color backgroundColor: _styled("itemEditorBackgroundColor", "#e0202428")
    property color labelColor: _styled("itemEditorLabelColor", "#f0f0f0")
    property color accentColor: _styled("itemEditorAccentColor", "#f0a030")
    property real fontPixelSize: _styled("itemEditorFontPixelSize", 11)

    // True while controls are being built.
    property bool _busy: false
    property int _groupCount: 0
    property int _typeCount: 0

    signal propertyDelegatePressed(string propertyName)
    signal propertyDelegateReleased(string propertyName)
    signal loading()
    signal loaded()
    signal itemEditorDestroyed()

    function createEditableComponent(ec) { Book.register(ec) }
    function destroyEditableComponent(ec) { Book.unregister(ec) }
    function getAllEditableTypes() { return Book.editableTypes.slice() }
    function searchAndDisplayHeaderGroup(group) { return Book.showGroup(group) }
    function addItemsToExternalGroupPanel(groupName, delegateUrl) { return Book.addExternalItem(groupName, delegateUrl) }
    function saveAllComponentsToJSONFile(path, fileName) { return Book.writeJSON(path + fileName + ".json", saveAllComponentsToJSON()) }
    function saveAllComponentsToJSON() { return Book.collectValues(null) }
    function saveComponentToJSON(editableType) { return Book.collectValues(editableType) }
    function loadAllComponentsFromJSONFile(path, fileName) { return Book.loadFile(path + fileName + ".json", null) }
    function loadAllComponentsFromJSON(map) { Book.loadValues(map, null) }
    function saveItem(path, editableType, saveAsItemName) { return Book.saveItem(path, editableType, saveAsItemName) }
    function loadItem(path, editableType) {
        var type = editableType ? editableType : currentEditableType
        return Book.loadFile(path + type + ".json", type)
    }
    function renameCurrentEditableType(toEditableType) { return Book.renameCurrentType(toEditableType) }

    // Steps of the content panel's group buttons.
    function _showNextGroup() { Book.stepGroup(1) }
    function _showPreviousGroup() { Book.stepGroup(-1) }
    // The control of a property, for the panels and for tests.
    function _control(editableType, defaultGroup, propertyName) { return Book.findControl(editableType, defaultGroup, propertyName) }

    // The component at a URL, or null with the reason logged.
    function _loadComponent(url) {
        var component = Qt.createComponent(url)
        if (component.status === Component.Error) {
            console.debug("[ItemEditor] ERROR: loading component failed:", component.errorString())
            return null
        }
        return component
    }

    function _styled(name, fallback) {
        return style && style[name] !== undefined ? style[name] : fallback
    }

    objectName: "itemEditor"
    width: 150
    height: parent ? parent.height : 0

    contentDelegate: Component { ContentDelegate {} }
    groupDelegate: Component { GroupDelegate {} }
    boolDelegate: Component { BoolDelegate {} }
    numberDelegate: Component { NumberDelegate {} }
    stringDelegate: Component { StringDelegate {} }
    pointDelegate: Component { PointDelegate {} }
    colorDelegate: Component { ColorDelegate {} }
    textureDelegate: Component { TextureDelegate {} }
    arrayDelegate: Component { ArrayDelegate {} }

    Component.onCompleted: Book.complete(root, masterComponent)
    Component.onDestruction: Book.tearDown()
    onVisibleChanged: if (visible) Book.scheduleControls()
    onCurrentEditableTypeChanged: Book.applyCurrentType()
    onCurrentGroupChanged: Book.applyBindingStates()

    Component {
        id: masterComponent
        EditableComponent {
            external: true
        }
    }

    // Control work waits this long so that many registrations in one frame
    // are built together.
    Timer {
        id: controlTimer
        objectName: "controlTimer"
        interval: 50
        onTriggered: Book.buildPendingControls()
    }

    Timer {
        id: removalTimer
        objectName: "removalTimer"
        interval: 50
        onTriggered: Book.removeUnusedMasters()
    }
}

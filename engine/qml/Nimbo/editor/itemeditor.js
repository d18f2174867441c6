// The bookkeeping of one item editor: registered components, their masters,
// the editable types, the group panels and the controls. Every ItemEditor
// imports its own copy of this script.
.import "editablevalues.js" as Values

var editor = null
var masterComponent = null
var contentPanel = null
var completed = false
// Registrations that arrived before the editor completed.
var queued = []
// {component, master, controls}: one per registered EditableComponent.
var registered = []
// {component, target, type, group, count, removalPending}: one per editable
// type and default group; its target holds the values every component of
// that kind follows.
var masters = []
var editableTypes = []
// Group name to panel, and the names in the order the panels were made.
var groupPanels = ({})
var groupNames = []
// {control, type, group, defaultGroup, name}
var controls = []
// Registered records whose controls are still to be built.
var pendingControls = []
var delegateUrlComponents = ({})

// QML property types for the generated master targets, by typeOf tag.
var qmlTypeOfTag = {
    "boolean": "bool", "double": "real", "number": "real", "point": "point",
    "color": "color", "url": "url", "string": "string"
}

function complete(item, masterComp) {
    editor = item
    masterComponent = masterComp
    contentPanel = editor.contentDelegate ? editor.contentDelegate.createObject(editor, { itemEditor: editor }) : null
    if (!contentPanel) {
        console.warn("[ItemEditor] ERROR: Could not load content!")
        return
    }
    completed = true
    var waiting = queued
    queued = []
    for (var i = 0; i < waiting.length; ++i)
        register(waiting[i])
}

function tearDown() {
    for (var i = 0; i < registered.length; ++i)
        unbind(registered[i])
    registered = []
    pendingControls = []
    for (var c = 0; c < controls.length; ++c)
        controls[c].control.destroy()
    controls = []
    for (var m = 0; m < masters.length; ++m) {
        masters[m].component.destroy()
        masters[m].target.destroy()
    }
    masters = []
    editor.itemEditorDestroyed()
}

function accepts(type) {
    var accepted = editor.editableTypes
    return !accepted || Array.prototype.indexOf.call(accepted, type) >= 0
}

function groupOf(ec) {
    return ec.defaultGroup !== "" ? ec.defaultGroup : editor.defaultGroupName
}

function indexOfRecord(list, ec) {
    for (var i = 0; i < list.length; ++i) {
        if (list[i].component === ec)
            return i
    }
    return -1
}

function findMaster(type, group) {
    for (var i = 0; i < masters.length; ++i) {
        if (masters[i].type === type && masters[i].group === group)
            return masters[i]
    }
    return null
}

function mastersOf(type) {
    return masters.filter(function (master) { return type === null || master.type === type })
}

function register(ec) {
    if (!completed) {
        if (queued.indexOf(ec) < 0)
            queued.push(ec)
        return
    }
    if (!ec || !ec.target || !accepts(ec.editableType) || indexOfRecord(registered, ec) >= 0)
        return
    var master = findMaster(ec.editableType, groupOf(ec))
    if (master)
        copyValues(master, ec.target)
    else
        master = createMaster(ec)
    if (!master)
        return
    master.count++
    var record = { component: ec, master: master, controls: [] }
    registered.push(record)
    pendingControls.push(record)
    scheduleControls()
}

function unregister(ec) {
    var waiting = queued.indexOf(ec)
    if (waiting >= 0)
        queued.splice(waiting, 1)
    var index = indexOfRecord(registered, ec)
    if (index < 0)
        return
    var record = registered[index]
    registered.splice(index, 1)
    var pending = pendingControls.indexOf(record)
    if (pending >= 0)
        pendingControls.splice(pending, 1)
    unbind(record)
    var master = record.master
    master.count--
    if (master.count <= 0 && !master.component.keepOneInstanceInMemory) {
        master.removalPending = true
        removalTimer.restart()
    }
}

function unbind(record) {
    for (var i = 0; i < record.controls.length; ++i)
        record.controls[i].removeBinding(record.component.target)
    record.controls = []
}

// The master's values into a newly registered target.
function copyValues(master, target) {
    var names = master.component.editablePropertyNames()
    for (var i = 0; i < names.length; ++i) {
        var name = names[i]
        if (name in target)
            target[name] = Values.copied(master.target[name])
    }
}

function createMaster(ec) {
    var basePath = ec.effectiveBasePath()
    var names = ec.editablePropertyNames()
    var declarations = []
    var copiedNames = []
    for (var i = 0; i < names.length; ++i) {
        var name = names[i]
        // Names come from the target's own properties; anything else cannot
        // be declared.
        if (!/^[a-z_][A-Za-z0-9_]*$/.test(name) || name === "objectName")
            continue
        var type = qmlTypeOfTag[system.typeOf(ec.target[name])] || "var"
        declarations.push("    property " + type + " " + name)
        copiedNames.push(name)
    }
    // Made inside the base folder, so that URLs resolve against it.
    var target = Qt.createQmlObject("import QtQml 2.2\nQtObject {\n" + declarations.join("\n") + "\n}\n",
                                    editor, (basePath !== "" ? basePath : "qrc:/qml/Nimbo/editor/") + "EditableValues.qml")
    for (var n = 0; n < copiedNames.length; ++n)
        target[copiedNames[n]] = Values.copied(ec.target[copiedNames[n]])
    var component = masterComponent.createObject(editor, {
        target: target,
        editableType: ec.editableType,
        defaultGroup: groupOf(ec),
        properties: ec.properties,
        editableComponentMetaData: ec.editableComponentMetaData,
        keepOneInstanceInMemory: ec.keepOneInstanceInMemory,
        preventStorage: ec.preventStorage,
        basePath: basePath,
        targetEditor: null
    })
    var master = { component: component, target: target, type: ec.editableType, group: groupOf(ec),
                   count: 0, removalPending: false }
    masters.push(master)
    if (editableTypes.indexOf(master.type) < 0)
        editableTypes.push(master.type)
    editor._typeCount = editableTypes.length
    if (editor.currentEditableType === "")
        editor.currentEditableType = master.type
    return master
}

// Controls are built after a short wait while the editor is visible; an
// invisible editor builds them when it is shown.
function scheduleControls() {
    if (pendingControls.length === 0 || !editor.visible || controlTimer.running)
        return
    editor._busy = true
    editor.loading()
    controlTimer.restart()
}

function buildPendingControls() {
    var records = pendingControls
    pendingControls = []
    for (var i = 0; i < records.length; ++i)
        buildControls(records[i])
    applyCurrentType()
    editor._busy = false
    editor.loaded()
}

function buildControls(record) {
    var ec = record.component
    var master = record.master
    Values.walk(ec.properties, ec.target, function (name, metaData, group) {
        var control = findControl(master.type, master.group, name) || createControl(master, name, metaData, group)
        if (!control)
            return
        if (!control.addBindingTarget(ec.target)) {
            console.debug("[ItemEditor] ERROR: Add binding was not successfull!", name)
            return
        }
        record.controls.push(control)
    }, master.group)
}

function findControlRecord(type, defaultGroup, name) {
    for (var i = 0; i < controls.length; ++i) {
        var entry = controls[i]
        if (entry.type === type && entry.defaultGroup === defaultGroup && entry.name === name)
            return entry
    }
    return null
}

function findControl(type, defaultGroup, name) {
    var entry = findControlRecord(type, defaultGroup, name)
    return entry ? entry.control : null
}

function delegateFor(type) {
    switch (type) {
    case "boolean": return editor.boolDelegate
    case "number":
    case "double": return editor.numberDelegate
    case "point": return editor.pointDelegate
    case "url": return editor.textureDelegate
    case "color": return editor.colorDelegate
    case "string": return editor.stringDelegate
    case "list": return editor.arrayDelegate
    }
    var url = editor.customTypes ? editor.customTypes[type] : undefined
    return url ? componentAt(url) : null
}

function componentAt(url) {
    if (delegateUrlComponents[url])
        return delegateUrlComponents[url]
    var component = editor._loadComponent(url)
    if (component)
        delegateUrlComponents[url] = component
    return component
}

function createControl(master, name, metaData, group) {
    var panel = groupPanel(group)
    if (!panel) {
        console.debug("[ItemEditor] ERROR: No group found!", group)
        return null
    }
    var type = metaData.propertyType !== undefined ? metaData.propertyType : system.typeOf(master.target[name])
    var component = delegateFor(type)
    if (!component) {
        console.debug("[ItemEditor] ERROR: No delegate created! Type unknown: " + type)
        return null
    }
    var control = component.createObject(panel.contentArea, {
        propName: name,
        propMetaData: metaData,
        editableComponent: master.component,
        itemEditor: editor,
        visible: master.type === editor.currentEditableType
    })
    if (!control) {
        console.debug("[ItemEditor] ERROR: creating delegate failed!", name)
        return null
    }
    controls.push({ control: control, type: master.type, group: group, defaultGroup: master.group, name: name })
    return control
}

function groupPanel(name) {
    if (groupPanels[name])
        return groupPanels[name]
    if (!editor.groupDelegate || !contentPanel)
        return null
    var panel = editor.groupDelegate.createObject(contentPanel.groupArea, { groupName: name, itemEditor: editor })
    if (!panel)
        return null
    groupPanels[name] = panel
    groupNames.push(name)
    editor._groupCount = groupNames.length
    if (editor.currentGroup === "")
        editor.currentGroup = name
    return panel
}

// Whether a group panel has anything to show for the current type.
function groupShows(name) {
    var panel = groupPanels[name]
    if (!panel)
        return false
    if (panel.externalItemCount > 0)
        return true
    for (var i = 0; i < controls.length; ++i) {
        if (controls[i].group === name && controls[i].type === editor.currentEditableType)
            return true
    }
    return false
}

function showGroup(name) {
    if (!groupPanels[name])
        return false
    editor.currentGroup = name
    return true
}

function stepGroup(direction) {
    var count = groupNames.length
    var start = groupNames.indexOf(editor.currentGroup)
    for (var step = 1; step <= count; ++step) {
        var name = groupNames[((start + direction * step) % count + count) % count]
        if (groupShows(name)) {
            editor.currentGroup = name
            return
        }
    }
}

function addExternalItem(groupName, delegateUrl) {
    var panel = groupPanel(groupName)
    var component = panel ? componentAt(delegateUrl) : null
    if (!component)
        return null
    var item = component.createObject(panel.contentArea, { itemEditor: editor })
    if (!item) {
        console.debug("[ItemEditor] ERROR: creating delegate failed!", delegateUrl)
        return null
    }
    panel.externalItemCount++
    return item
}

function applyCurrentType() {
    if (!editor)
        return
    var type = editor.currentEditableType
    for (var i = 0; i < controls.length; ++i)
        controls[i].control.visible = controls[i].type === type
    editor.currentMetaData = metaDataOf(type)
    if (!groupShows(editor.currentGroup)) {
        for (var g = 0; g < groupNames.length; ++g) {
            if (groupShows(groupNames[g])) {
                editor.currentGroup = groupNames[g]
                break
            }
        }
    }
    applyBindingStates()
}

// Prefers a component whose type is not the one its metadata names as
// display name: that is the one that describes a variant.
function metaDataOf(type) {
    var found
    for (var i = 0; i < registered.length; ++i) {
        var ec = registered[i].component
        var metaData = ec.editableComponentMetaData
        if (registered[i].master.type !== type || !metaData)
            continue
        if (metaData.displayname !== ec.editableType)
            return metaData
        if (found === undefined)
            found = metaData
    }
    return found
}

// Only the shown controls keep their targets in step with every edit.
function applyBindingStates() {
    if (!editor)
        return
    for (var i = 0; i < controls.length; ++i) {
        var entry = controls[i]
        entry.control.bindingActive = entry.type === editor.currentEditableType && entry.group === editor.currentGroup
    }
}

function removeUnusedMasters() {
    // A component that registered while the timer ran keeps its master.
    var unused = masters.filter(function (master) { return master.removalPending && master.count <= 0 })
    for (var i = 0; i < unused.length; ++i)
        removeMaster(unused[i])
    if (unused.length > 0)
        applyCurrentType()
}

function removeMaster(master) {
    masters.splice(masters.indexOf(master), 1)
    controls = controls.filter(function (entry) {
        if (entry.type !== master.type || entry.defaultGroup !== master.group)
            return true
        entry.control.destroy()
        return false
    })
    master.component.destroy()
    master.target.destroy()
    if (mastersOf(master.type).length === 0) {
        editableTypes.splice(editableTypes.indexOf(master.type), 1)
        editor._typeCount = editableTypes.length
        if (editor.currentEditableType === master.type)
            editor.currentEditableType = editableTypes.length > 0 ? editableTypes[0] : ""
    }
    removeEmptyGroups()
}

function removeEmptyGroups() {
    groupNames = groupNames.filter(function (name) {
        var panel = groupPanels[name]
        var used = panel.externalItemCount > 0 || controls.some(function (entry) { return entry.group === name })
        if (!used) {
            panel.destroy()
            delete groupPanels[name]
        }
        return used
    })
    editor._groupCount = groupNames.length
    if (!groupPanels[editor.currentGroup])
        editor.currentGroup = groupNames.length > 0 ? groupNames[0] : ""
}

// One member per stored master, named after its default group.
function collectValues(type) {
    var values = {}
    var owners = {}
    var chosen = mastersOf(type)
    for (var i = 0; i < chosen.length; ++i) {
        var master = chosen[i]
        if (master.component.preventStorage)
            continue
        if (owners[master.group] !== undefined) {
            console.warn("[ItemEditor] WARNING: the editable types " + owners[master.group] + " and " + master.type
                         + " share the group name " + master.group + "; only the values of "
                         + owners[master.group] + " are saved")
            continue
        }
        owners[master.group] = master.type
        values[master.group] = master.component.toJSONMap()
    }
    return values
}

function writeJSON(file, values) {
    return fileUtils.writeFile(file, system.stringify(values))
}

function saveItem(path, type, saveAsItemName) {
    var chosenType = type ? type : editor.currentEditableType
    if (mastersOf(chosenType).length === 0) {
        console.warn("[ItemEditor] WARNING: saveItem: no editable component of type '" + chosenType
                     + "' is registered; nothing was saved")
        return false
    }
    editor.currentEditableType = chosenType
    if (saveAsItemName && saveAsItemName !== chosenType && !renameCurrentType(saveAsItemName))
        return false
    return writeJSON(path + editor.currentEditableType + ".json", collectValues(editor.currentEditableType))
}

function loadFile(file, type) {
    var text = fileUtils.readFile(file)
    if (!text) {
        console.warn("[ItemEditor] WARNING: could not read " + file + "; nothing was loaded")
        return false
    }
    editor.loading()
    loadValues(system.parse(text), type)
    editor.loaded()
    return true
}

// Every control passes the loaded values on, the hidden ones too; targets
// whose controls are not built yet take them directly.
function loadValues(values, type) {
    if (!values)
        return
    for (var c = 0; c < controls.length; ++c)
        controls[c].control.bindingActive = true
    var chosen = mastersOf(type)
    for (var i = 0; i < chosen.length; ++i) {
        var master = chosen[i]
        if (values[master.group] === undefined)
            continue
        master.component.loadFromJSONMap(values[master.group])
        for (var p = 0; p < pendingControls.length; ++p) {
            if (pendingControls[p].master === master)
                copyValues(master, pendingControls[p].component.target)
        }
    }
    applyBindingStates()
}

function renameCurrentType(toType) {
    var fromType = editor.currentEditableType
    if (!toType || toType === fromType)
        return true
    if (mastersOf(toType).length > 0) {
        console.warn("[ItemEditor] WARNING: cannot rename " + fromType + " to " + toType
                     + ": that editable type exists already")
        return false
    }
    var renamed = mastersOf(fromType)
    if (renamed.length === 0)
        return false
    for (var i = 0; i < renamed.length; ++i) {
        renamed[i].type = toType
        renamed[i].component.editableType = toType
    }
    for (var c = 0; c < controls.length; ++c) {
        if (controls[c].type === fromType)
            controls[c].type = toType
    }
    editableTypes[editableTypes.indexOf(fromType)] = toType
    editor.currentEditableType = toType
    return true
}

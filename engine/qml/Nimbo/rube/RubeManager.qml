import QtQuick 2.5

// Creates the objects of a scene from QML files, keeping one component per
// file for every later scene. Objects are made in the context of the manager's
// owner, so that they find the game's entityManager as declared entities do.
QtObject {
    id: root

    property var __components: ({})

    function createObject(qmlPath, parent) {
        var key = String(qmlPath)
        var component = __components[key]
        if (!component) {
            component = Qt.createComponent(qmlPath, Component.PreferSynchronous)
            if (component.status !== Component.Ready) {
                console.warn("RubeManager: Component for \"" + key + "\" is not ready!")
                console.warn("RubeManager: errorString: " + component.errorString())
                return null
            }
            __components[key] = component
        }
        var object = component.createObject(parent)
        if (!object)
            console.warn("RubeManager: Error creating object from component \"" + key + "\".")
        return object
    }
}

import QtQuick 2.5

// The four parts of a level: its entities, the values of its editable
// components, the game's own data and its metadata.
QtObject {
    property var entityData: ({})
    property var editableComponentData: ({})
    property var customData: ({})
    property var levelMetaData: ({})
}

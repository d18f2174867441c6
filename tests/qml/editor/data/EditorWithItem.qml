import QtQuick 2.5
import Nimbo 2.0

// An item that registers with an editor that completes after it.
Item {
    property alias editor: itemEditor

    Item {
        property real speed: 2
        EditableComponent {
            editableType: "queued"
            properties: ({ speed: {} })
        }
    }
    ItemEditor {
        id: itemEditor
    }
}

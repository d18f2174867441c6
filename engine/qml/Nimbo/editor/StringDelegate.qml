import QtQuick 2.5
import QtQuick.Controls 1.4
import "private"

// A line of text, applied when editing finishes.
PropertyDelegate {
    id: root

    TextField {
        id: field
        objectName: "textField"
        width: root.width
        text: root.modelWrite !== undefined ? String(root.modelWrite) : ""
        onEditingFinished: root.edit(text)
    }
    Binding {
        target: field
        property: "text"
        value: root.modelWrite !== undefined ? String(root.modelWrite) : ""
        when: !field.activeFocus
    }
}

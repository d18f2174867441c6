import QtQuick 2.5
import QtQuick.Controls 1.4
import "private"

// An image file: a preview and its name, a relative name resolved against
// the master's folder.
PropertyDelegate {
    id: root

    Row {
        spacing: 4
        width: root.width

        Image {
            width: 24
            height: 24
            fillMode: Image.PreserveAspectFit
            source: root.modelWrite !== undefined ? root.modelWrite : ""
        }
        TextField {
            id: field
            objectName: "textField"
            width: root.width - 28
            text: root.modelWrite !== undefined ? String(root.modelWrite) : ""
            onEditingFinished: root.edit(fileUtils.getPathUrl(text, root.model))
        }
        Binding {
            target: field
            property: "text"
            value: root.modelWrite !== undefined ? String(root.modelWrite) : ""
            when: !field.activeFocus
        }
    }
}

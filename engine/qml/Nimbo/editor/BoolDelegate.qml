import QtQuick 2.5
import QtQuick.Controls 1.4
import "private"

// A switch for a boolean.
PropertyDelegate {
    id: root

    CheckBox {
        id: checkBox
        objectName: "checkBox"
        checked: !!root.modelWrite
        onClicked: root.edit(checked)
    }
    // A click breaks the box's binding; the shown value follows the master.
    Binding {
        target: checkBox
        property: "checked"
        value: !!root.modelWrite
    }
}

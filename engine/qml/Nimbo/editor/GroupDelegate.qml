import QtQuick 2.5

// The panel of one group of controls; only the editor's current group shows.
Column {
    id: root

    property string groupName
    property var itemEditor
    property alias contentArea: root
    // Items added with addItemsToExternalGroupPanel().
    property int externalItemCount: 0

    width: parent ? parent.width : 150
    spacing: 6
    visible: itemEditor ? itemEditor.currentGroup === groupName : false
}

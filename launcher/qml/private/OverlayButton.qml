import QtQuick 2.5
import ".."

// A small text button of the debug overlay; `checked` marks the chosen one
// of a group.
Rectangle {
    id: root

    property alias text: label.text
    property bool checked: false

    signal clicked()

    implicitWidth: Math.max(44, label.implicitWidth + 16)
    implicitHeight: 26
    radius: 3
    color: checked ? Palette.accent : mouse.containsMouse && enabled ? Palette.entry : "transparent"
    border.color: enabled ? Palette.accent : "#555555"
    opacity: enabled ? 1 : 0.5

    Text {
        id: label
        anchors.centerIn: parent
        color: root.checked ? Palette.panel : Palette.text
        font.pixelSize: 13
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        onClicked: root.clicked()
    }
}

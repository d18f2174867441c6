import QtQuick 2.5

// A square of the given size beside its label.
Row {
    id: root

    property string label
    property real size
    property real fontSize
    property color tint

    spacing: size / 4

    Rectangle {
        width: root.size
        height: root.size
        radius: root.size / 8
        color: root.tint
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: root.fontSize
        text: root.label + "  (" + root.size.toFixed(1) + " px)"
    }
}

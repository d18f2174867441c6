import QtQuick 2.5
import "private"

// A point as two sliders, x and y, sharing the range and step.
PropertyDelegate {
    id: root

    readonly property real _x: modelWrite ? modelWrite.x : 0
    readonly property real _y: modelWrite ? modelWrite.y : 0

    Repeater {
        model: ["x", "y"]
        ValueSlider {
            objectName: modelData + "Slider"
            caption: modelData
            value: modelData === "x" ? root._x : root._y
            minimum: root.minimum
            maximum: root.maximum
            stepSize: root.stepSize
            textColor: root.labelColor
            fontPixelSize: root.itemEditor ? root.itemEditor.fontPixelSize : 11
            onMoved: root.edit(modelData === "x" ? Qt.point(value, root._y) : Qt.point(root._x, value))
            onPressedChanged: root.notifyPressed(pressed)
        }
    }
}

import QtQuick 2.5
import "private"

// A number on a slider: range "min" to "max" (0 to 100), step "stepsize" (1).
PropertyDelegate {
    id: root

    ValueSlider {
        objectName: "numberSlider"
        value: Number(root.modelWrite)
        minimum: root.minimum
        maximum: root.maximum
        stepSize: root.stepSize
        textColor: root.labelColor
        fontPixelSize: root.itemEditor ? root.itemEditor.fontPixelSize : 11
        onMoved: root.edit(value)
        onPressedChanged: root.notifyPressed(pressed)
    }
}

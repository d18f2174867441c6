import QtQuick 2.5
import "private"

// A list of numbers, one slider per element; "elementsMetaData" gives their
// range and step.
PropertyDelegate {
    id: root

    readonly property var _elementsMetaData: propMetaData && propMetaData.elementsMetaData ? propMetaData.elementsMetaData : ({})
    readonly property var _elements: modelWrite ? Array.prototype.slice.call(modelWrite) : []

    function _elementMeta(key, fallback) {
        return _elementsMetaData[key] !== undefined ? _elementsMetaData[key] : fallback
    }

    Repeater {
        model: root._elements.length
        ValueSlider {
            objectName: "elementSlider" + index
            caption: String(index)
            value: Number(root._elements[index])
            minimum: root._elementMeta("min", 0)
            maximum: root._elementMeta("max", 100)
            stepSize: root._elementMeta("stepsize", root._elementMeta("stepSize", 1))
            textColor: root.labelColor
            fontPixelSize: root.itemEditor ? root.itemEditor.fontPixelSize : 11
            onMoved: {
                var elements = root._elements.slice()
                elements[index] = value
                root.edit(elements)
            }
            onPressedChanged: root.notifyPressed(pressed)
        }
    }
}

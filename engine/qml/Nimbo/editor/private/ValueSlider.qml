import QtQuick 2.5
import QtQuick.Controls 1.4

// A slider with its caption and value; the value is shown with as many
// decimals as the step has. moved() reports changes made with the slider,
// not those that come from the shown value.
Item {
    id: root

    property string caption
    property real value
    property real minimum: 0
    property real maximum: 100
    property real stepSize: 1
    property color textColor: "white"
    property real fontPixelSize: 11
    readonly property alias pressed: slider.pressed
    readonly property int decimals: _decimalsOf(stepSize)

    property bool _syncing: false

    signal moved(real value)

    function _decimalsOf(step) {
        var text = String(step)
        var point = text.indexOf(".")
        return point < 0 ? 0 : text.length - point - 1
    }

    function _sync() {
        _syncing = true
        slider.value = value
        _syncing = false
    }

    width: parent ? parent.width : 150
    height: 22

    onValueChanged: _sync()
    Component.onCompleted: _sync()

    Text {
        id: captionText
        anchors.verticalCenter: parent.verticalCenter
        width: root.caption !== "" ? 14 : 0
        text: root.caption
        color: root.textColor
        font.pixelSize: root.fontPixelSize
    }

    Slider {
        id: slider
        objectName: "slider"
        anchors.left: captionText.right
        anchors.right: valueText.left
        anchors.verticalCenter: parent.verticalCenter
        minimumValue: root.minimum
        maximumValue: root.maximum
        stepSize: root.stepSize
        onValueChanged: if (!root._syncing) root.moved(value)
    }

    Text {
        id: valueText
        objectName: "valueText"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 42
        horizontalAlignment: Text.AlignRight
        text: Number(root.value).toFixed(root.decimals)
        color: root.textColor
        font.pixelSize: root.fontPixelSize
    }
}

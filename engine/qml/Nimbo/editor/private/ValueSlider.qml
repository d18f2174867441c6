import QtQuick 2.5

// A slider with its caption and value; the value is shown with as many
// decimals as the step has. It only shows value: moved() reports a value the
// user picked with the mouse, rounded to the step and kept in the range.
Item {
    id: root

    property string caption
    property real value
    property real minimum: 0
    property real maximum: 100
    property real stepSize: 1
    property color textColor: "white"
    property color accentColor: "#f0a030"
    property real fontPixelSize: 11
    readonly property alias pressed: mouseArea.pressed
    readonly property int decimals: _decimalsOf(stepSize)
    readonly property alias groove: groove

    signal moved(real value)

    function _decimalsOf(step) {
        var text = String(step)
        var point = text.indexOf(".")
        return point < 0 ? 0 : text.length - point - 1
    }

    function _clamped(v) {
        return Math.max(minimum, Math.min(maximum, v))
    }

    function _valueAt(x) {
        var span = maximum - minimum
        var raw = minimum + Math.max(0, Math.min(1, x / groove.width)) * span
        var stepped = stepSize > 0 ? minimum + Math.round((raw - minimum) / stepSize) * stepSize : raw
        return Number(_clamped(stepped).toFixed(decimals))
    }

    function _pick(x) {
        var picked = _valueAt(x)
        if (picked !== value)
            moved(picked)
    }

    width: parent ? parent.width : 150
    height: 20

    Text {
        id: captionText
        anchors.verticalCenter: parent.verticalCenter
        width: root.caption !== "" ? 14 : 0
        text: root.caption
        color: root.textColor
        font.pixelSize: root.fontPixelSize
    }

    Rectangle {
        id: groove
        objectName: "groove"
        anchors.left: captionText.right
        anchors.right: valueText.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        height: 4
        radius: 2
        color: Qt.darker(root.textColor, 2)

        Rectangle {
            objectName: "handle"
            width: 10
            height: 14
            radius: 3
            anchors.verticalCenter: parent.verticalCenter
            x: (root.maximum > root.minimum ? (root._clamped(root.value) - root.minimum) / (root.maximum - root.minimum) : 0)
               * parent.width - width / 2
            color: mouseArea.pressed ? Qt.lighter(root.accentColor, 1.2) : root.accentColor
        }
        MouseArea {
            id: mouseArea
            anchors.fill: parent
            anchors.margins: -8
            preventStealing: true
            onPressed: root._pick(mouse.x - 8)
            onPositionChanged: if (pressed) root._pick(mouse.x - 8)
        }
    }

    Text {
        id: valueText
        objectName: "valueText"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        horizontalAlignment: Text.AlignRight
        text: Number(root.value).toFixed(root.decimals)
        color: root.textColor
        font.pixelSize: root.fontPixelSize
    }
}

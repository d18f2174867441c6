import QtQuick 2.5
import "private"

// A colour as hue, saturation and lightness, with an alpha slider when the
// metadata asks for "showAlpha"; alpha is kept either way.
PropertyDelegate {
    id: root

    readonly property bool showAlpha: !!_meta("showAlpha", false)
    // The shown colour split by the editor's native helpers.
    readonly property real _red: itemEditor && modelWrite !== undefined ? itemEditor.readColorPropertyWithRed(modelWrite) : 0
    readonly property real _green: itemEditor && modelWrite !== undefined ? itemEditor.readColorPropertyWithGreen(modelWrite) : 0
    readonly property real _blue: itemEditor && modelWrite !== undefined ? itemEditor.readColorPropertyWithBlue(modelWrite) : 0
    readonly property real _alpha: itemEditor && modelWrite !== undefined ? itemEditor.readColorPropertyWithAlpha(modelWrite) : 1
    readonly property var _hsl: _toHsl(_red, _green, _blue)
    // Hue and saturation the user chose, kept while the colour is grey or
    // black, where they cannot be read back from it.
    property real _hue: 0
    property real _saturation: 0

    function _toHsl(r, g, b) {
        var max = Math.max(r, g, b)
        var min = Math.min(r, g, b)
        var lightness = (max + min) / 2
        var chroma = max - min
        if (chroma === 0)
            return { h: -1, s: -1, l: lightness }
        var saturation = chroma / (1 - Math.abs(2 * lightness - 1))
        var hue
        if (max === r)
            hue = ((g - b) / chroma + 6) % 6
        else if (max === g)
            hue = (b - r) / chroma + 2
        else
            hue = (r - g) / chroma + 4
        return { h: hue / 6, s: Math.min(1, saturation), l: lightness }
    }

    function _apply(hue, saturation, lightness, alpha) {
        _hue = hue
        _saturation = saturation
        edit(Qt.hsla(hue, saturation, lightness, alpha))
    }

    on_HslChanged: {
        if (_hsl.h >= 0) {
            _hue = _hsl.h
            _saturation = _hsl.s
        }
    }

    Rectangle {
        objectName: "swatch"
        width: root.width
        height: 10
        color: root.modelWrite !== undefined ? root.modelWrite : "transparent"
        border.color: root.labelColor
        border.width: 1
    }
    ValueSlider {
        objectName: "hueSlider"
        caption: "H"
        value: root._hue
        maximum: 1
        stepSize: 0.01
        textColor: root.labelColor
        onMoved: root._apply(value, root._saturation, root._hsl.l, root._alpha)
        onPressedChanged: root.notifyPressed(pressed)
    }
    ValueSlider {
        objectName: "saturationSlider"
        caption: "S"
        value: root._saturation
        maximum: 1
        stepSize: 0.01
        textColor: root.labelColor
        onMoved: root._apply(root._hue, value, root._hsl.l, root._alpha)
        onPressedChanged: root.notifyPressed(pressed)
    }
    ValueSlider {
        objectName: "lightnessSlider"
        caption: "L"
        value: root._hsl.l
        maximum: 1
        stepSize: 0.01
        textColor: root.labelColor
        onMoved: root._apply(root._hue, root._saturation, value, root._alpha)
        onPressedChanged: root.notifyPressed(pressed)
    }
    ValueSlider {
        objectName: "alphaSlider"
        visible: root.showAlpha
        caption: "A"
        value: root._alpha
        maximum: 1
        stepSize: 0.01
        textColor: root.labelColor
        onMoved: root._apply(root._hue, root._saturation, root._hsl.l, value)
        onPressedChanged: root.notifyPressed(pressed)
    }
}

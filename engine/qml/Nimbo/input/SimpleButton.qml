import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// A flat menu button: a coloured rectangle that lightens while hovered and
// darkens while pressed, with its text centred.
Button {
    id: root

    property color color: "darkblue"
    property real hoveredLighterFactor: 1.2
    property real pressedDarkerFactor: 1.2
    property color textColor: "white"
    property font font: Qt.font({ pixelSize: 18 })
    property alias pixelSize: root.font.pixelSize

    function __backgroundColor(base, hovered, pressed) {
        if (pressed)
            return Qt.darker(base, pressedDarkerFactor)
        if (hovered)
            return Qt.lighter(base, hoveredLighterFactor)
        return base
    }

    style: ButtonStyle {
        background: Rectangle {
            implicitWidth: 25
            implicitHeight: 25
            color: root.__backgroundColor(root.color, control.hovered, control.pressed)
        }
        label: Text {
            text: control.text
            color: root.textColor
            font: root.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}

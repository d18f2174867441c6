import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// A menu button with a gentle gradient, rounded corners and a border that
// thickens while it has the focus; flat without the gradient and border.
SimpleButton {
    id: root

    property bool flatStyle: false
    property real radius: flatStyle ? 2 : 4
    property color borderColor: "#888"
    property real borderWidth: flatStyle ? 0 : (activeFocus ? 2 : 1)
    property real gradientTopColorLighterFactor: flatStyle ? 1 : 1.15
    property color gradientTopColor: Qt.lighter(color, gradientTopColorLighterFactor)
    property color gradientBottomColor: color

    color: "#ccc"
    textColor: "black"
    hoveredLighterFactor: 1.11
    pressedDarkerFactor: 1.2

    style: ButtonStyle {
        background: Rectangle {
            implicitWidth: 25
            implicitHeight: 25
            radius: root.radius
            border.color: root.borderColor
            border.width: root.borderWidth
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: root.__backgroundColor(root.gradientTopColor, control.hovered, control.pressed)
                }
                GradientStop {
                    position: 1
                    color: root.__backgroundColor(root.gradientBottomColor, control.hovered, control.pressed)
                }
            }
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

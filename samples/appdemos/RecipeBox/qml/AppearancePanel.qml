import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import NimboApps 1.0

// The app's look: dark or light, one of five tints, and the text size. Sizes
// are in density-independent units of the window that shows the panel.
Rectangle {
    id: root

    property var window
    property bool dark
    property int tintIndex
    property real textSize: 1
    readonly property var tints: ["#01a3d4", "#8fd50f", "#e63946", "#f4a261", "#6d597a"]

    signal changed(bool dark, int tintIndex, real textSize)

    color: Theme.backgroundColor
    border.color: Theme.dividerColor
    width: window.dp(280)
    height: column.implicitHeight + window.dp(32)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: root.window.dp(16)
        spacing: root.window.dp(12)

        Label {
            text: "Appearance"
            color: Theme.textColor
            font.pixelSize: root.window.sp(18)
        }

        // A box drawn in units, so it is as large on a phone as anywhere.
        Item {
            objectName: "darkModeBox"
            Layout.fillWidth: true
            Layout.preferredHeight: root.window.dp(32)

            Rectangle {
                id: box
                width: root.window.dp(24)
                height: width
                anchors.verticalCenter: parent.verticalCenter
                radius: root.window.dp(4)
                color: root.dark ? Theme.tintColor : "transparent"
                border.color: root.dark ? Theme.tintColor : Theme.secondaryTextColor
                border.width: root.window.dp(2)
            }

            Label {
                anchors.left: box.right
                anchors.leftMargin: root.window.dp(10)
                anchors.verticalCenter: parent.verticalCenter
                text: "Dark mode"
                color: Theme.textColor
                font.pixelSize: root.window.sp(15)
            }

            MouseArea {
                anchors.fill: parent
                onClicked: root.changed(!root.dark, root.tintIndex, root.textSize)
            }
        }

        Row {
            spacing: root.window.dp(10)

            Repeater {
                model: root.tints

                Rectangle {
                    objectName: "tint" + index
                    width: root.window.dp(36)
                    height: width
                    radius: width / 2
                    color: modelData
                    border.width: index === root.tintIndex ? root.window.dp(3) : 0
                    border.color: Theme.textColor

                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.changed(root.dark, index, root.textSize)
                    }
                }
            }
        }

        Label {
            text: "Text size " + Math.round(root.textSize * 100) + " %"
            color: Theme.secondaryTextColor
            font.pixelSize: root.window.sp(13)
        }

        Slider {
            objectName: "textSizeSlider"
            Layout.fillWidth: true
            minimumValue: 0.8
            maximumValue: 1.4
            stepSize: 0.1
            value: root.textSize
            onValueChanged: {
                if (Math.abs(value - root.textSize) > 0.001)
                    root.changed(root.dark, root.tintIndex, value)
            }
        }
    }
}

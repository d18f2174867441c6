import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0

// The app controls' Theme: one singleton that every app of the process
// shares. Pick a tint and the whole page follows; Reset brings back the
// defaults, as the launcher does before it starts an app.
GameWindow {
    id: gameWindow

    readonly property var tints: ["#01a3d4", "#8fd50f", "#e63946", "#f4a261", "#6d597a"]

    title: "Theme"
    width: 480
    height: 640
    color: Theme.backgroundColor

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        Rectangle {
            objectName: "header"
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            color: Theme.tintColor

            Label {
                anchors.centerIn: parent
                text: "Theme.tintColor " + Theme.tintColor
                color: "#ffffff"
                font.pixelSize: 20
            }
        }

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Theme.textColor
            font.pixelSize: Theme.fontPixelSize
            text: "Every colour on this page is a binding to the Theme singleton of NimboApps. "
                  + "Change the tint or the text size below; the header, the bar and the texts follow at once."
        }

        Row {
            spacing: 8
            Repeater {
                model: gameWindow.tints
                Rectangle {
                    objectName: "tint" + index
                    width: 56
                    height: 56
                    radius: 28
                    color: modelData
                    border.width: Qt.colorEqual(Theme.tintColor, modelData) ? 4 : 0
                    border.color: Theme.textColor

                    MouseArea {
                        anchors.fill: parent
                        onClicked: Theme.tintColor = modelData
                    }
                }
            }
        }

        Slider {
            id: sizeSlider
            Layout.fillWidth: true
            minimumValue: 12
            maximumValue: 24
            stepSize: 1
            value: Theme.fontPixelSize
            onValueChanged: Theme.fontPixelSize = value
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 8
            color: Theme.dividerColor

            Rectangle {
                width: parent.width * (sizeSlider.value - sizeSlider.minimumValue)
                       / (sizeSlider.maximumValue - sizeSlider.minimumValue)
                height: parent.height
                color: Theme.tintColor
            }
        }

        Label {
            color: Theme.secondaryTextColor
            text: "Text size " + Theme.fontPixelSize + " px"
        }

        Item {
            Layout.fillHeight: true
        }

        Button {
            objectName: "resetButton"
            text: "Reset"
            onClicked: Theme.reset()
        }
    }
}

import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0

// A TabView with three tabs along the bottom, as phone apps have them. The
// chosen tab is kept in the window's settings, so the app opens where it was
// left. A tab's content is made the first time it is shown.
GameWindow {
    id: gameWindow

    title: "Tabs"
    width: 480
    height: 640
    color: Theme.backgroundColor

    Component.onCompleted: {
        var stored = settings.getValue("tabsExampleTab")
        if (stored !== undefined && stored >= 0 && stored < tabs.count)
            tabs.currentIndex = stored
    }

    TabView {
        id: tabs
        objectName: "tabs"
        anchors.fill: parent
        tabPosition: Qt.BottomEdge
        onCurrentIndexChanged: gameWindow.settings.setValue("tabsExampleTab", currentIndex)

        style: TabViewStyle {
            tabsAlignment: Qt.AlignHCenter
            frame: Rectangle { color: Theme.backgroundColor }
            tab: Rectangle {
                implicitWidth: tabs.width / tabs.count
                implicitHeight: 56
                color: styleData.selected ? Theme.tintColor : Theme.dividerColor
                Label {
                    anchors.centerIn: parent
                    text: styleData.title
                    color: styleData.selected ? "#ffffff" : Theme.textColor
                    font.pixelSize: Theme.fontPixelSize
                }
            }
        }

        Tab {
            title: "Today"

            ColumnLayout {
                anchors { fill: parent; margins: 24 }
                spacing: 12
                Label { text: "Today"; color: Theme.textColor; font.pixelSize: 28 }
                Repeater {
                    model: ["09:00  Stand-up", "11:30  Design review", "14:00  Focus time", "17:00  Run in the park"]
                    Rectangle {
                        Layout.fillWidth: true
                        height: 48
                        radius: 4
                        color: index % 2 ? Theme.backgroundColor : Qt.lighter(Theme.dividerColor, 1.08)
                        Label { anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                                text: modelData; color: Theme.textColor; font.pixelSize: Theme.fontPixelSize }
                    }
                }
                Item { Layout.fillHeight: true }
            }
        }

        Tab {
            title: "Week"

            Grid {
                anchors { fill: parent; margins: 24 }
                columns: 7
                spacing: 6
                Repeater {
                    model: 28
                    Rectangle {
                        width: (parent.width - 36) / 7
                        height: width
                        radius: 4
                        color: index % 3 === 0 ? Theme.tintColor : Theme.dividerColor
                        Label { anchors.centerIn: parent; text: index + 1; color: index % 3 === 0 ? "#ffffff" : Theme.textColor }
                    }
                }
            }
        }

        Tab {
            title: "Settings"

            Column {
                anchors { fill: parent; margins: 24 }
                spacing: 16
                Label { text: "Settings"; color: Theme.textColor; font.pixelSize: 28 }
                CheckBox { text: "Sound"; checked: gameWindow.settings.soundEnabled
                           onClicked: gameWindow.settings.soundEnabled = checked }
                CheckBox { text: "Music"; checked: gameWindow.settings.musicEnabled
                           onClicked: gameWindow.settings.musicEnabled = checked }
                Label {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    color: Theme.secondaryTextColor
                    text: "Close the window on this tab and start the example again: it opens here."
                }
            }
        }
    }
}

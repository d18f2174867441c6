import QtQuick 2.5
import QtQuick.Controls 1.4

// The home page: welcome, the main button, a grid of tiles per category and
// the tutorials; Share and Feedback in the header.
Item {
    id: root

    property var model

    function pageShown() {
    }

    function share() {
        nativeUtils.sendEmail("", "Check out this app to speed up game & app dev",
            "Hey,\n"
            + "I just downloaded this cool desktop app by Nimbo for cross-platform game & app development. "
            + "You can quickly try all the sample games from this single app, and use the games' source code to develop your own game faster."
            + "\n\nCheck it out here:\n" + launcherSettings.samplesPageUrl + "\n\n")
        analytics.sendAppEvent("Clicked SampleLauncher Share Button")
    }

    function sendFeedback() {
        nativeUtils.sendEmail(launcherSettings.supportEmail, "Nimbo Sample Launcher Feedback",
            "How do you like this app?\n"
            + "Are you looking for other games or examples we do not have covered yet?\n"
            + "Or is there anything else you want to know about Nimbo?\n"
            + "\n"
            + "Just send us this email, we're here to help!\n\n")
        analytics.sendAppEvent("Clicked SampleLauncher Feedback Button")
    }

    // The categories in the order of the page, each with the navigation
    // position of its first entry.
    readonly property var _sections: {
        var demos = gameWindow.demoModel.length
        var examples = gameWindow.exampleModel.length
        var appdemos = gameWindow.appdemosModel.length
        return [
            { "text": root.model.appdemos, "entries": gameWindow.appdemosModel, "offset": demos + examples },
            { "text": root.model.appexamples, "entries": gameWindow.appExampleModel, "offset": demos + examples + appdemos },
            { "text": root.model.demos, "entries": gameWindow.demoModel, "offset": 0 },
            { "text": root.model.examples, "entries": gameWindow.exampleModel, "offset": demos }
        ]
    }

    Row {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: -gameWindow.dp(30)
        height: headerButtons.height

        Item {
            width: root.width - headerButtons.width + gameWindow.dp(30)
            height: parent.height

            TextWithLinks {
                anchors.left: parent.left
                anchors.leftMargin: gameWindow.dp(60)
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: gameWindow.dp(10)
                textFormat: Text.RichText
                font.pixelSize: gameWindow.sp(45)
                font.bold: true
                content: root.model.title
            }
        }

        Row {
            id: headerButtons

            ActionButton {
                objectName: "shareButton"
                text: "Share"
                icon: "../assets/icon_share.png"
                opacity: 1
                y: 0
                onClicked: root.share()
            }

            ActionButton {
                objectName: "feedbackButton"
                text: "Feedback"
                icon: "../assets/icon_feedback.png"
                opacity: 1
                y: 0
                onClicked: root.sendFeedback()
            }
        }
    }

    ScrollView {
        id: scrollView
        anchors.top: header.bottom
        width: root.width
        height: root.height - header.height

        Item {
            width: column.width + gameWindow.dp(30)
            height: column.height + gameWindow.dp(30)

            Column {
                id: column
                x: gameWindow.dp(30)
                y: gameWindow.dp(30)
                spacing: 0

                TextWithLinks {
                    width: root.width - gameWindow.dp(100)
                    textFormat: Text.RichText
                    content: root.model.content
                }

                Rectangle {
                    id: mainButton
                    objectName: "mainButton"
                    width: gameWindow.dp(340)
                    height: gameWindow.dp(80)
                    color: mainButtonMouse.containsMouse ? "#232323" : "#8fd50f"
                    Behavior on color { ColorAnimation { duration: 100 } }

                    Text {
                        anchors.centerIn: parent
                        text: root.model.mainButtonText
                        color: "#ffffff"
                        font.pixelSize: gameWindow.sp(28)
                        font.bold: true
                        font.family: gameWindow.fontFamily
                        lineHeight: 1
                    }

                    MouseArea {
                        id: mainButtonMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: gameWindow.openLink(root.model.mainButtonLink
                                                       + "?utm_medium=app&utm_source=nimbo-samples-app&utm_campaign=home_screen")
                    }
                }

                TextWithLinks {
                    width: root.width - gameWindow.dp(100)
                    textFormat: Text.RichText
                    content: root.model.content2
                }

                Item {
                    width: 1
                    height: gameWindow.dp(40)
                }

                Repeater {
                    model: root._sections

                    delegate: Column {
                        readonly property var section: modelData

                        TextWithLinks {
                            width: root.width - gameWindow.dp(100)
                            textFormat: Text.RichText
                            content: section.text
                        }

                        Grid {
                            columns: 3

                            Repeater {
                                model: section.entries

                                HomeViewItem {
                                    objectName: "homeTile" + (index + section.offset)
                                    entry: modelData
                                    entryIndex: index
                                    offset: section.offset
                                    tileWidth: (scrollView.width - gameWindow.dp(70)) / 3
                                }
                            }
                        }

                        Item {
                            width: 1
                            height: gameWindow.dp(100)
                        }
                    }
                }

                TextWithLinks {
                    width: root.width - gameWindow.dp(100)
                    textFormat: Text.RichText
                    content: root.model.tutorials
                }

                Item {
                    width: 1
                    height: gameWindow.dp(40)
                }
            }
        }
    }
}

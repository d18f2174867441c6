import QtQuick 2.5
import QtQuick.Controls 1.4
import "private"

// The home page: welcome, the main button, a grid of tiles per category and
// the tutorials; Share and Feedback in the header.
Item {
    id: root

    // The window (units, font, links, navigation), the catalogue whose
    // categories make the tiles, and the facade that reports Share and Feedback.
    property var launcher
    property var catalogue
    property var analytics
    property var model
    // Page Up and Page Down scroll it.
    readonly property alias scrollView: scrollView

    // Tiles keep at least this width; a narrow page shows fewer columns.
    readonly property real minimumTileWidth: launcher.dp(340)
    readonly property int tileColumns: Math.max(1, Math.min(3, Math.floor((scrollView.width - launcher.dp(70))
                                                                        / minimumTileWidth)))

    // A page without examples has none to show.
    function showExample(example) {
    }

    function pageShown() {
    }

    // The home page has nothing to launch.
    function launch() {
    }

    function openMainLink() {
        launcher.openLink(model.mainButtonLink + "?utm_medium=app&utm_source=nimbo-samples-app&utm_campaign=home_screen")
    }

    function share() {
        nativeUtils.sendEmail("", "Check out this app to speed up game & app dev",
            "Hey,\n"
            + "I just downloaded this cool desktop app by Nimbo for cross-platform game & app development. "
            + "You can quickly try all the sample games from this single app, and use the games' source code to develop your own game faster."
            + "\n\nCheck it out here:\n" + launcherSettings.samplesPageUrl + "\n\n")
        root.analytics.sendAppEvent("Clicked SampleLauncher Share Button")
    }

    function sendFeedback() {
        nativeUtils.sendEmail(launcherSettings.supportEmail, "Nimbo Sample Launcher Feedback",
            "How do you like this app?\n"
            + "Are you looking for other games or examples we do not have covered yet?\n"
            + "Or is there anything else you want to know about Nimbo?\n"
            + "\n"
            + "Just send us this email, we're here to help!\n\n")
        root.analytics.sendAppEvent("Clicked SampleLauncher Feedback Button")
    }

    // The heading wraps inside its part of the header, and the header grows
    // with it rather than letting it run into the text below.
    Row {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: -root.launcher.dp(30)
        height: Math.max(headerButtons.height, heading.implicitHeight + root.launcher.dp(30))

        Item {
            objectName: "pageTitleArea"
            width: root.width - headerButtons.width + root.launcher.dp(30)
            height: parent.height

            TextWithLinks {
                id: heading
                objectName: "pageTitle"
                launcher: root.launcher
                anchors.left: parent.left
                anchors.leftMargin: root.launcher.dp(60)
                anchors.right: parent.right
                anchors.rightMargin: root.launcher.dp(10)
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: root.launcher.dp(10)
                textFormat: Text.RichText
                font.pixelSize: root.launcher.sp(45)
                font.bold: true
                lineHeight: 1
                content: root.model.title
            }
        }

        Row {
            id: headerButtons

            ActionButton {
                objectName: "shareButton"
                launcher: root.launcher
                text: "Share"
                toolTip: "Recommend the launcher by e-mail"
                icon: "../assets/icon_share.png"
                opacity: 1
                y: 0
                onClicked: root.share()
            }

            ActionButton {
                objectName: "feedbackButton"
                launcher: root.launcher
                text: "Feedback"
                toolTip: "Write to the Nimbo team"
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
            width: column.width + root.launcher.dp(30)
            height: column.height + root.launcher.dp(30)

            Column {
                id: column
                x: root.launcher.dp(30)
                y: root.launcher.dp(30)
                spacing: 0

                TextWithLinks {
                    launcher: root.launcher
                    width: root.width - root.launcher.dp(100)
                    textFormat: Text.RichText
                    content: root.model.content
                }

                Rectangle {
                    id: mainButton
                    objectName: "mainButton"
                    width: root.launcher.dp(340)
                    height: root.launcher.dp(80)
                    color: mainButtonMouse.containsMouse ? Palette.entry : Palette.accent
                    activeFocusOnTab: true
                    Keys.onReturnPressed: root.openMainLink()
                    Keys.onEnterPressed: root.openMainLink()
                    Keys.onSpacePressed: root.openMainLink()
                    Behavior on color { ColorAnimation { duration: 100 } }

                    Text {
                        anchors.centerIn: parent
                        text: root.model.mainButtonText
                        color: Palette.text
                        font.pixelSize: root.launcher.sp(28)
                        font.bold: true
                        font.family: root.launcher.fontFamily
                        lineHeight: 1
                    }

                    MouseArea {
                        id: mainButtonMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.openMainLink()
                    }

                    FocusFrame {
                        launcher: root.launcher
                    }
                }

                TextWithLinks {
                    launcher: root.launcher
                    width: root.width - root.launcher.dp(100)
                    textFormat: Text.RichText
                    content: root.model.content2
                }

                Item {
                    width: 1
                    height: root.launcher.dp(40)
                }

                Repeater {
                    model: root.catalogue.shownCategories

                    delegate: Column {
                        id: section

                        readonly property var category: modelData

                        TextWithLinks {
                            launcher: root.launcher
                            width: root.width - root.launcher.dp(100)
                            textFormat: Text.RichText
                            content: root.model[section.category.section]
                        }

                        Grid {
                            columns: root.tileColumns

                            Repeater {
                                model: section.category.entries

                                HomeViewItem {
                                    readonly property int position: index + section.category.offset

                                    objectName: "homeTile" + position
                                    launcher: root.launcher
                                    entry: modelData
                                    tileWidth: (scrollView.width - root.launcher.dp(70)) / root.tileColumns
                                    onClicked: root.launcher.changeCurrentIndex(position)
                                }
                            }
                        }

                        Item {
                            width: 1
                            height: root.launcher.dp(100)
                        }
                    }
                }

                TextWithLinks {
                    launcher: root.launcher
                    width: root.width - root.launcher.dp(100)
                    textFormat: Text.RichText
                    content: root.model.tutorials
                }

                Item {
                    width: 1
                    height: root.launcher.dp(40)
                }
            }
        }
    }
}

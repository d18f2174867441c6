import QtQuick 2.15

// The title, the level select and the end of a level.
Item {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#66263238"
        visible: !game.inPlay
    }

    // Title.
    Column {
        anchors.centerIn: parent
        spacing: 14
        visible: game.phase === "title"
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 48; font.bold: true; color: "white"; style: Text.Outline; styleColor: "#4e342e"
            text: "Sling Siege"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 16; color: "white"
            text: "Pull back the sling and knock out every critter.\nBreak wood, stone and glass; snap the joints that hold them."
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            MenuButton { objectName: "playButton"; text: "Play"; onClicked: game.showLevels() }
            MenuButton {
                objectName: "soundButton"
                text: settings.soundEnabled ? "Sound on" : "Sound off"
                onClicked: settings.soundEnabled = !settings.soundEnabled
            }
        }
    }

    // Level select: cleared levels open the next.
    Column {
        anchors.centerIn: parent
        spacing: 14
        visible: game.phase === "levels"
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 32; color: "white"
            text: "Choose a level"
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: 12
            Repeater {
                model: game.levelList.length
                Rectangle {
                    objectName: "level" + (index + 1)
                    readonly property bool open: game.unlocked(index)
                    width: 170; height: 96
                    radius: 8
                    color: !open ? "#78909c" : area.pressed ? "#5d4037" : "#8d6e63"
                    border.color: "#3e2723"
                    border.width: 2
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        Text { anchors.horizontalCenter: parent.horizontalCenter; font.pixelSize: 17; color: "white"; text: (index + 1) + ". " + game.levelList[index].name }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            font.pixelSize: 22; color: "#ffd54f"
                            text: parent.parent.open ? game.starText(game.starsOf(index)) : "Locked"
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            font.pixelSize: 13; color: "white"
                            visible: parent.parent.open
                            text: "Best " + game.bestOf(index)
                        }
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        enabled: parent.open
                        onClicked: game.startLevel(index)
                    }
                }
            }
        }
        MenuButton {
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "backButton"; text: "Back"; onClicked: game.phase = "title"
        }
    }

    // The end of a level.
    Rectangle {
        anchors.centerIn: parent
        width: 420; height: 230
        radius: 10
        color: "#cc263238"
        visible: game.phase === "won" || game.phase === "lost"
        Column {
            anchors.centerIn: parent
            spacing: 10
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 32; color: "white"
                text: game.phase === "won" ? "Level cleared!" : "Out of stones"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 34; color: "#ffd54f"
                visible: game.phase === "won"
                text: game.starText(game.lastStars)
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 16; color: "#eceff1"
                text: "Score " + game.score + "   Best " + game.bestOf(game.levelIndex)
                      + (game.phase === "lost" ? "\nCritters left: " + game.crittersLeft : "")
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                MenuButton {
                    objectName: "nextButton"
                    visible: game.phase === "won" && game.levelIndex + 1 < game.levelList.length
                    text: "Next level"
                    onClicked: game.startLevel(game.levelIndex + 1)
                }
                MenuButton { objectName: "retryButton"; text: game.phase === "won" ? "Replay" : "Retry"; onClicked: game.startLevel(game.levelIndex) }
                MenuButton { objectName: "levelsButton"; text: "Levels"; onClicked: game.showLevels() }
            }
        }
    }
}

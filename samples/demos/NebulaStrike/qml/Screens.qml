import QtQuick 2.15
import Nimbo 2.0

// The title with the open stages, and the cards between stages. A click
// anywhere beside the buttons goes on as Space does.
Item {
    id: screens

    visible: !game.playing

    Rectangle {
        anchors.fill: parent
        color: game.phase === "title" ? "#cc070b1f" : "#66070b1f"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: game.proceed()
    }

    Column {
        anchors.centerIn: parent
        spacing: 16

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            color: "white"; font.pixelSize: 52; font.bold: true
            text: ({ "title": "Nebula Strike", "cleared": "Stage Cleared", "over": "Game Over",
                     "won": "The Nebula Is Safe" })[game.phase] || ""
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: game.phase !== "title"
            color: "#c5e1a5"; font.pixelSize: 24
            text: "Score " + game.score + "   Best " + game.best
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 600; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter
            color: "#b0bec5"; font.pixelSize: 17
            text: game.phase === "title"
                  ? "Arrows or the joystick fly, hold Space or Fire to shoot. Beat the mothership at the end of each stage. "
                    + "Space or a click plays the newest open stage."
                  : ({ "cleared": "Space or a click: on to the next stage",
                       "over": "Space or a click: try this stage again",
                       "won": "All three stages cleared. Space or a click: title" })[game.phase] || ""
        }
        SimpleButton {
            objectName: "titleButton"
            visible: game.phase === "over" || game.phase === "cleared"
            activeFocusOnPress: false
            anchors.horizontalCenter: parent.horizontalCenter
            width: 170; height: 40
            color: "#3949ab"
            text: "Title"
            onClicked: game.toTitle()
        }
        Row {
            visible: game.phase === "title"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Repeater {
                model: game.stages
                SimpleButton {
                    objectName: "stage" + index
                    activeFocusOnPress: false
                    width: 170; height: 44
                    enabled: index < game.reached
                    opacity: enabled ? 1 : 0.35
                    color: "#5a189a"
                    pixelSize: 15
                    text: (index + 1) + ". " + modelData.name
                    onClicked: game.newGame(index)
                }
            }
        }
    }
}

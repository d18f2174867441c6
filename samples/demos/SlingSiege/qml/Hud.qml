import QtQuick 2.15

// The head-up display: the level, the score, the stones left and the best,
// with buttons to restart the level or go back to the level select.
Item {
    // Natively rendered: the score's digits appear one by one, and each new
    // one cost the distance-field glyph cache a frame of some 40 ms.
    component HudText: Text {
        font.pixelSize: 17
        color: "white"
        renderType: Text.NativeRendering
    }

    anchors.fill: parent
    visible: game.inPlay

    Rectangle {
        x: 8; y: 8
        width: info.width + 20; height: 34
        radius: 6
        color: "#99263238"
        Row {
            id: info
            anchors.centerIn: parent
            spacing: 20
            HudText { text: "Level " + (game.levelIndex + 1) + ": " + game.level.name }
            HudText { objectName: "score"; text: "Score " + game.score }
            HudText { text: "Stones " + game.shotsLeft }
            HudText { text: "Best " + game.bestOf(game.levelIndex) }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 8
        spacing: 8
        MenuButton { objectName: "restartButton"; text: "Restart"; onClicked: game.startLevel(game.levelIndex) }
        MenuButton { objectName: "menuButton"; text: "Levels"; onClicked: game.showLevels() }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        visible: game.phase === "aiming" && !game.pulling && game.shotsLeft === game.level.shots
        font.pixelSize: 15; color: "#263238"
        text: "Drag the stone back and let go, or aim with the arrow keys and press Space"
    }
}

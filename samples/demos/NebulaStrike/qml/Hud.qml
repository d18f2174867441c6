import QtQuick 2.15

// The bar along the top: score, lives, stage, best score, the power-ups that
// are running, and the mothership's health while it fights.
Rectangle {
    color: "#aa0b0e1a"

    Row {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 22
        Text { objectName: "scoreText"; color: "white"; font.pixelSize: 18; text: "Score " + game.score }
        Text { color: "#ffab91"; font.pixelSize: 18; text: "Lives " + game.lives }
        Text { color: "#90caf9"; font.pixelSize: 18; text: "Stage " + (game.stageIndex + 1) }
        Text { color: "#c5e1a5"; font.pixelSize: 18; text: "Best " + game.best }
        Text {
            visible: game.spreadLeft > 0
            color: "#ffb74d"; font.pixelSize: 18
            text: "Spread " + Math.ceil(game.spreadLeft)
        }
        Text {
            visible: game.shieldLeft > game.respawnShield
            color: "#4fc3f7"; font.pixelSize: 18
            text: "Shield " + Math.ceil(game.shieldLeft)
        }
    }

    Rectangle {
        objectName: "bossBar"
        visible: game.boss !== null
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 180; height: 12; radius: 6
        color: "#44ffffff"
        Rectangle {
            width: game.boss ? parent.width * game.boss.health / game.boss.maxHealth : 0
            height: parent.height; radius: 6
            color: "#e63946"
        }
    }
}

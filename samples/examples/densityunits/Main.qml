import QtQuick 2.5
import Nimbo 2.0

// Sizes in density-independent units next to raw pixels. Switch the window
// size with the Resolution menu (Ctrl+1 ... Ctrl+8): the dp and sp sizes keep
// their physical size on the screen, and inside the scene they also undo the
// scene's scaling; the raw pixel sizes do not.
GameWindow {
    id: gameWindow

    title: "Density Units"
    color: "#f5f5f5"

    // A scene scales its content; its own dp() and sp() take that back out.
    Scene {
        id: scene
        objectName: "scene"
        sceneAlignmentX: "right"
        sceneAlignmentY: "bottom"

        Rectangle {
            anchors.fill: parent
            color: "#e3f2fd"
            border.color: "#90caf9"
        }

        Column {
            x: scene.width / 2
            y: scene.height / 2 - 20
            spacing: scene.dp(8)

            Text {
                font.pixelSize: scene.sp(16)
                font.bold: true
                text: "In a scene, scale " + Number(scene.xScaleForScene).toFixed(2)
            }
            UnitRow { label: "scene.dp(48)"; size: scene.dp(48); fontSize: scene.sp(14); tint: "#1e88e5" }
            UnitRow { label: "48 px"; size: 48; fontSize: 10; tint: "#e53935" }
        }
    }

    // Drawn over the scene, in window pixels.
    Rectangle {
        x: windowColumn.x - gameWindow.dp(8)
        y: windowColumn.y - gameWindow.dp(6)
        width: windowColumn.width + gameWindow.dp(16)
        height: windowColumn.height + gameWindow.dp(12)
        radius: gameWindow.dp(6)
        color: "white"
        border.color: "#bdbdbd"
    }

    Column {
        id: windowColumn
        x: gameWindow.dp(16)
        y: gameWindow.dp(12)
        spacing: gameWindow.dp(10)

        Text {
            font.pixelSize: gameWindow.sp(18)
            font.bold: true
            text: "In the window"
        }

        Text {
            font.pixelSize: gameWindow.sp(12)
            color: "#555555"
            text: "screenDpi " + screenDpi.toFixed(1) + ", devicePixelRatio " + devicePixelRatio
                  + "\n" + gameWindow.widthInInches.toFixed(2) + " x " + gameWindow.heightInInches.toFixed(2)
                  + " in, diagonal " + gameWindow.diameterInInches.toFixed(2) + " in"
                  + (gameWindow.tablet ? ", tablet" : ", phone")
                  + (gameWindow.portrait ? ", portrait" : ", landscape")
        }

        UnitRow { label: "dp(48)"; size: gameWindow.dp(48); fontSize: gameWindow.sp(14); tint: "#1e88e5" }
        UnitRow { label: "48 px"; size: 48; fontSize: 14; tint: "#e53935" }
        UnitRow { label: "sp(20) text"; size: gameWindow.dp(24); fontSize: gameWindow.sp(20); tint: "#1e88e5" }
        UnitRow { label: "20 px text"; size: 24; fontSize: 20; tint: "#e53935" }
    }
}

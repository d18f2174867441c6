import QtQuick 2.15
import QtQuick.Controls 1.4
import Nimbo 2.0

// A window that brings a menu bar of its own.
GameWindow {
    title: "Overlay with a menu bar"
    width: 640
    height: 480

    menuBar: MenuBar {
        Menu {
            title: "Game"
            MenuItem { text: "New" }
        }
    }
}

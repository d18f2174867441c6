import QtQuick 2.5
import Nimbo 2.0

// Runs and draws, but complains.
GameWindow {
    width: 320
    height: 240
    Rectangle { x: 20; y: 20; width: 200; height: 100; color: "#4fc3f7" }
    Component.onCompleted: console.warn("the level file is missing")
}

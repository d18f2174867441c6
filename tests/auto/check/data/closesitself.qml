import QtQuick 2.5
import Nimbo 2.0

// A sample that closes its own window at the first click, as a Quit button
// in the middle of a title screen does.
GameWindow {
    id: window
    width: 320
    height: 240
    color: "#20303c"

    Scene {
        width: 320
        height: 240
        Rectangle { anchors.centerIn: parent; width: 120; height: 40; color: "#ef5350" }
        MouseArea { anchors.fill: parent; onClicked: window.close() }
    }
}

import QtQuick 2.5
import Nimbo 2.0

// Fine when created in one go; under asynchronous creation the repeater's
// items come after the window's completion, so itemAt(0) is still null.
GameWindow {
    id: root
    width: 320
    height: 240

    Repeater {
        id: squares
        model: 3
        Rectangle { x: 20 + index * 100; y: 100; width: 80; height: 40; color: "#aed581" }
    }

    Component.onCompleted: title = "first square at " + squares.itemAt(0).x
}

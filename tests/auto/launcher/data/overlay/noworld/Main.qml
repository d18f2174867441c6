import QtQuick 2.15
import Nimbo 2.0

// A window with no world at all, and five items from a repeater.
GameWindow {
    title: "Overlay without world"
    width: 640
    height: 480

    property alias tiles: tiles

    Repeater {
        id: tiles
        model: 5
        Rectangle { x: index * 50; width: 40; height: 40; color: "teal" }
    }
}

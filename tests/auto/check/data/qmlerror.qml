import QtQuick 2.5
import Nimbo 2.0

// A property that no type has: the file does not compile.
GameWindow {
    width: 320
    height: 240
    Rectangle { anchors.fill: parent; color: "#a1887f"; bounciness: 3 }
}

import QtQuick 2.5
import Nimbo 2.0

// Loads cleanly and shows an empty window.
GameWindow {
    width: 320
    height: 240
    color: "#000000"
}

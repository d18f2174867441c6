import QtQuick 2.15

// A car from above, its front to the right, centred on (0, 0).
Item {
    id: picture

    property color colour: "#1e88e5"
    property real length: 70
    property real breadth: 34

    Rectangle {
        x: -picture.length / 2; y: -picture.breadth / 2
        width: picture.length; height: picture.breadth
        radius: 8
        color: picture.colour
        border.color: Qt.darker(picture.colour, 1.6); border.width: 2
        Rectangle {
            // The windscreen and the rear window.
            x: parent.width * 0.58; y: 4
            width: parent.width * 0.16; height: parent.height - 8; radius: 3
            color: "#263238"
        }
        Rectangle {
            x: parent.width * 0.14; y: 5
            width: parent.width * 0.12; height: parent.height - 10; radius: 3
            color: "#37474f"
        }
        Rectangle { x: parent.width - 4; y: 3; width: 3; height: 7; radius: 1; color: "#fff9c4" }
        Rectangle { x: parent.width - 4; y: parent.height - 10; width: 3; height: 7; radius: 1; color: "#fff9c4" }
        Rectangle { x: 1; y: 3; width: 3; height: 7; radius: 1; color: "#e53935" }
        Rectangle { x: 1; y: parent.height - 10; width: 3; height: 7; radius: 1; color: "#e53935" }
    }
}

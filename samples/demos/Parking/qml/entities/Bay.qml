import QtQuick 2.15
import Nimbo 2.0

// A parking bay, centred on its position and turned with its cars. Its
// middle is a small sensor that the player's car pin must touch to count as
// parked; only the free bay is lit.
EntityBase {
    id: bay

    property bool free: false
    readonly property real length: 100
    readonly property real breadth: 56

    entityType: "bay"

    Rectangle {
        x: -bay.length / 2; y: -bay.breadth / 2
        width: bay.length; height: bay.breadth
        color: bay.free ? "#3366bb6a" : "transparent"
        border.color: bay.free ? "#66bb6a" : "#eceff1"; border.width: 3
        Text {
            visible: bay.free
            anchors.centerIn: parent
            rotation: -bay.rotation
            text: "P"; color: "#a5d6a7"; font.pixelSize: 28; font.bold: true
        }
    }

    BoxCollider {
        // The car's middle must be here for all of the car to be in the bay.
        x: -15; y: -8
        width: 30; height: 16
        bodyType: Body.Static
        sensor: true
    }
}

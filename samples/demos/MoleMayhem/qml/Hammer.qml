import QtQuick 2.15

// The hammer over the pointer, its head at (x, y). `swing` from 1 to 0 is
// a blow coming down, set by the game and eased by its clock.
Item {
    id: hammer

    property real swing: 0

    width: 0
    height: 0
    z: 3

    Item {
        // Turns about the handle's end, below and right of the head.
        x: 30; y: 40
        rotation: -12 - 40 * hammer.swing
        Rectangle { x: -46; y: -54; width: 10; height: 64; radius: 4; color: "#c08a50"; rotation: -40; border.color: "#6d4c2f" }
        Rectangle {
            x: -78; y: -74; width: 58; height: 32; radius: 6; rotation: -40
            color: "#b71c1c"; border.color: "#4a0e0e"; border.width: 2
            Rectangle { x: 6; y: 4; width: 46; height: 6; radius: 3; color: "#ef5350" }
        }
    }
}

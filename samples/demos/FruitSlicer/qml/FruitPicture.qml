import QtQuick 2.15

// A fruit drawn from circles, or the bomb: its `kind` is "apple", "orange",
// "melon" or "bomb".
Item {
    id: picture

    property string kind: "apple"
    readonly property var colours: ({
        "apple": ["#e53935", "#b71c1c"], "orange": ["#fb8c00", "#e65100"],
        "melon": ["#43a047", "#1b5e20"], "bomb": ["#37474f", "#102027"]
    })

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: picture.colours[picture.kind][0]
        border.color: picture.colours[picture.kind][1]; border.width: 3
    }
    Rectangle {
        // Stripes of the melon.
        visible: picture.kind === "melon"
        anchors.centerIn: parent
        width: parent.width * 0.3; height: parent.height - 6; radius: width / 2
        color: "transparent"; border.color: "#1b5e20"; border.width: 3
    }
    Rectangle {
        // The shine.
        x: parent.width * 0.22; y: parent.height * 0.18
        width: parent.width * 0.22; height: width; radius: width / 2
        color: "#60ffffff"
    }
    Rectangle {
        // Stem, or the bomb's fuse.
        x: parent.width / 2 - 2; y: -6
        width: 4; height: 10; radius: 2
        color: picture.kind === "bomb" ? "#8d6e63" : "#5d4037"
    }
    Rectangle {
        visible: picture.kind === "bomb"
        x: parent.width / 2 - 5; y: -13
        width: 10; height: 10; radius: 5
        color: "#ffeb3b"; border.color: "#ff6f00"; border.width: 2
    }
    Rectangle {
        visible: picture.kind === "apple" || picture.kind === "orange"
        x: parent.width / 2 + 1; y: -6
        width: 12; height: 6; radius: 3; rotation: -20
        color: "#7cb342"
    }
}

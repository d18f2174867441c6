import QtQuick 2.15
import Nimbo 2.0

// The scene's own body component, chosen by its custom property "qmlType":
// a bumper that lights up in its "flashColor" whenever something hits it.
RubeBody {
    id: root

    property int hits: 0

    entityType: "bouncer"
    onBeginContact: {
        hits += 1
        flash.restart()
    }

    Rectangle {
        id: disc
        x: -radius; y: -radius
        width: 2 * radius; height: 2 * radius
        radius: 25.6
        color: "#8e24aa"
        border.color: "#e1bee7"
        border.width: 3

        SequentialAnimation on color {
            id: flash
            running: false
            ColorAnimation { to: root.customProperties.flashColor || "#ffd54f"; duration: 60 }
            ColorAnimation { to: "#8e24aa"; duration: 400 }
        }
    }
    Text {
        anchors.centerIn: disc
        color: "white"
        font.pixelSize: 14
        text: root.hits
    }
}

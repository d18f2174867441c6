import QtQuick 2.5
import QtQuick.Window 2.2
import Nimbo 2.0

Window {
    id: root

    width: 1024
    height: 768
    visible: true
    title: system.getConfigValue("title")
    color: "#1d2733"

    // Escape with no sample open leaves the launcher.
    Shortcut {
        sequence: "Escape"
        onActivated: Qt.quit()
    }

    Text {
        anchors.centerIn: parent
        text: root.title
        color: "white"
        font.pixelSize: 32
    }
}

import QtQuick 2.5

// The QML errors of a sample: file, line and message, each file name a link
// that opens the file, and a Retry button that loads the sample again.
Rectangle {
    id: root

    property var errors: []
    property string heading: ""

    signal retry()

    function _escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    function _describe(error) {
        var place = error.line > 0 ? ":" + error.line + (error.column > 0 ? ":" + error.column : "") : ""
        return "<a href=\"" + error.url + "\">" + _escaped(error.fileName) + "</a>" + place + ": "
               + _escaped(error.message)
    }

    height: content.height + 24
    color: "#e6b71c1c"
    // Above everything a sample may stack in its window.
    z: 1e6

    // Clicks on the bar stay on the bar.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        id: content
        x: 12
        y: 12
        width: root.width - 36 - retryButton.width
        spacing: 6

        Text {
            objectName: "errorHeading"
            width: content.width
            wrapMode: Text.Wrap
            color: "#ffffff"
            font.pixelSize: 16
            font.bold: true
            text: root.heading
        }

        Repeater {
            model: root.errors
            Text {
                objectName: "errorLine"
                width: content.width
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                color: "#ffffff"
                font.pixelSize: 14
                text: "<style>a { color: #ffe082; }</style>" + root._describe(modelData)
                onLinkActivated: Qt.openUrlExternally(link)
            }
        }
    }

    Rectangle {
        id: retryButton
        objectName: "retryButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        width: 96
        height: 34
        radius: 4
        color: retryArea.containsMouse ? "#8fd50f" : "#171717"

        Text {
            anchors.centerIn: parent
            color: "#ffffff"
            font.pixelSize: 15
            text: "Retry"
        }

        MouseArea {
            id: retryArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: root.retry()
        }
    }
}

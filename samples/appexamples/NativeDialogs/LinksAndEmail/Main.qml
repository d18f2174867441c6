import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0
import "links.js" as Links

// Handing work to the desktop through nativeUtils: openUrl shows a web page
// in the default browser, sendEmail opens a new message in the mail program
// with the recipient, subject and text filled in.
GameWindow {
    id: gameWindow

    property string status: ""

    function openLink() {
        var address = Links.webAddress(urlField.text)
        if (address === "") {
            status = "Only web addresses (http or https) are opened."
            return
        }
        nativeUtils.openUrl(address)
        status = "Opened " + address
    }

    function writeEmail() {
        var to = toField.text.trim()
        if (!Links.isEmailAddress(to)) {
            status = "Enter one e-mail address, like name@example.com."
            return
        }
        nativeUtils.sendEmail(to, subjectField.text, bodyField.text)
        status = "Opened a new message to " + to
    }

    title: "Links and E-Mail"
    width: 480
    height: 640
    color: Theme.backgroundColor

    ColumnLayout {
        anchors { fill: parent; margins: 16 }
        spacing: 10

        Label { text: "Open a link"; color: Theme.tintColor; font.pixelSize: 20 }
        RowLayout {
            TextField {
                id: urlField
                objectName: "urlField"
                Layout.fillWidth: true
                text: "https://www.qt.io"
                onAccepted: gameWindow.openLink()
            }
            Button { objectName: "openButton"; text: "Open"; onClicked: gameWindow.openLink() }
        }

        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.dividerColor }

        Label { text: "Write an e-mail"; color: Theme.tintColor; font.pixelSize: 20 }
        TextField { id: toField; objectName: "toField"; Layout.fillWidth: true; placeholderText: "To"; text: "team@example.com" }
        TextField { id: subjectField; objectName: "subjectField"; Layout.fillWidth: true; placeholderText: "Subject"; text: "Lunch & games?" }
        TextArea {
            id: bodyField
            objectName: "bodyField"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: "Hi all,\n\nshall we meet at 12:30 today?\n"
        }
        Button { objectName: "sendButton"; Layout.fillWidth: true; text: "Write the e-mail"; onClicked: gameWindow.writeEmail() }

        Label {
            objectName: "status"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: gameWindow.status === "" ? "The browser and the mail program are the desktop's own." : gameWindow.status
            color: Theme.secondaryTextColor
        }
    }
}

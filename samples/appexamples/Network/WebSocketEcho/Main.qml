import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtWebSockets 1.1
import Nimbo 2.0
import NimboApps 1.0

// A WebSocket round trip on this computer: the example starts a
// WebSocketServer of its own on 127.0.0.1, on a port the system picks, and
// connects a WebSocket client to it. The server answers every message with
// the message turned around; the log shows both directions.
GameWindow {
    id: gameWindow

    readonly property bool connected: client.status === WebSocket.Open

    function log(direction, text) {
        messages.append({ "direction": direction, "text": text })
        messageList.positionViewAtEnd()
    }

    function send() {
        var text = messageField.text.trim()
        // The status itself, not `connected`: this runs from the status
        // change, before bindings on it have followed.
        if (text === "" || client.status !== WebSocket.Open)
            return
        client.sendTextMessage(text)
        log("sent", text)
        messageField.text = ""
    }

    title: "WebSocket Echo"
    width: 480
    height: 640
    color: Theme.backgroundColor

    WebSocketServer {
        id: server
        objectName: "server"
        host: "127.0.0.1"
        port: 0
        listen: true

        onClientConnected: {
            webSocket.onTextMessageReceived.connect(function(message) {
                webSocket.sendTextMessage(Array.from(message).reverse().join(""))
            })
        }
        onErrorStringChanged: {
            if (errorString !== "")
                console.warn("WebSocket Echo: the server could not start:", errorString)
        }
    }

    WebSocket {
        id: client
        objectName: "client"
        // The url carries the port the system gave the server.
        url: server.url
        active: server.listen && server.port !== 0

        onTextMessageReceived: gameWindow.log("received", message)
        onStatusChanged: {
            if (status === WebSocket.Error)
                gameWindow.log("error", errorString)
            // Say hello once connected, so the first round trip shows at once.
            else if (status === WebSocket.Open)
                gameWindow.send()
        }
    }

    ListModel {
        id: messages
        objectName: "messages"
    }

    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: gameWindow.connected ? Theme.tintColor : Theme.secondaryTextColor
        Label {
            objectName: "connectionLabel"
            anchors.centerIn: parent
            text: gameWindow.connected ? "Connected to " + server.url : "Connecting\u2026"
            color: "#ffffff"
            font.pixelSize: 16
        }
    }

    ListView {
        id: messageList
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: form.top; margins: 12 }
        clip: true
        spacing: 8
        model: messages
        delegate: Item {
            width: ListView.view.width
            height: bubble.height
            Rectangle {
                id: bubble
                anchors.right: direction === "sent" ? parent.right : undefined
                width: Math.min(bubbleText.implicitWidth + 24, parent.width * 0.8)
                height: bubbleText.implicitHeight + 16
                radius: 8
                color: direction === "sent" ? Theme.tintColor : direction === "error" ? "#e63946" : Theme.dividerColor
                Label {
                    id: bubbleText
                    anchors { fill: parent; margins: 8 }
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: model.text
                    color: direction === "received" ? Theme.textColor : "#ffffff"
                    font.pixelSize: Theme.fontPixelSize
                }
            }
        }
    }

    RowLayout {
        id: form
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        TextField {
            id: messageField
            objectName: "messageField"
            Layout.fillWidth: true
            placeholderText: "Say something"
            text: "Hello, server"
            onAccepted: gameWindow.send()
        }
        Button { objectName: "sendButton"; text: "Send"; enabled: gameWindow.connected; onClicked: gameWindow.send() }
    }
}

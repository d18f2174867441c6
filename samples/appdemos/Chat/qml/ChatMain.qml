import QtQuick 2.5
import QtQml 2.2
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtWebSockets 1.1
import Nimbo 2.0
import NimboApps 1.0
import "chat.js" as ChatMessages

// Chat: start it twice and the two windows talk. The first window that joins
// on a port opens a WebSocket server there, on this machine only, and passes
// every message it receives on to everyone; each window, that one too, is a
// client of it. When the hosting window goes, the others offer to join again,
// and the first to do so hosts from then on.
GameWindow {
    id: gameWindow

    property bool hosting: false
    property int hostPort: 0
    property bool joined: socket.status === WebSocket.Open
    property alias userName: nameField.text
    property alias port: portField.text
    readonly property string senderId: ChatMessages.newSenderId()
    // The host's open connections.
    property var guests: []

    function join() {
        var name = nameField.text.trim()
        var chosenPort = parseInt(portField.text, 10)
        if (name === "" || !(chosenPort > 0 && chosenPort < 65536))
            return
        // A fresh server each time, as a server keeps the error of its last try.
        guests = []
        hostPort = chosenPort
        serverLoader.active = false
        serverLoader.active = true
        // A server that could not listen there means another window hosts already.
        hosting = serverLoader.item.errorString === ""
        serverLoader.active = hosting
        socket.active = false
        socket.url = "ws://127.0.0.1:" + chosenPort
        socket.active = true
    }

    function leave() {
        socket.active = false
        serverLoader.active = false
        hosting = false
        guests = []
    }

    function send() {
        var text = messageField.text.trim()
        if (text === "" || !joined)
            return
        socket.sendTextMessage(ChatMessages.encode("message", nameField.text.trim(), senderId, text))
        messageField.text = ""
    }

    function relay(text) {
        var message = ChatMessages.decode(text)
        if (!message)
            return
        var clean = ChatMessages.encode(message.type, message.from, message.sender, message.text)
        for (var i = 0; i < guests.length; ++i) {
            if (guests[i].status === WebSocket.Open)
                guests[i].sendTextMessage(clean)
        }
    }

    title: "Chat"
    width: 480
    height: 640
    color: Theme.backgroundColor

    Loader {
        id: serverLoader
        active: false

        sourceComponent: WebSocketServer {
            // Only windows on this machine can join.
            host: "127.0.0.1"
            port: gameWindow.hostPort
            name: "Nimbo Chat"
            listen: true

            onClientConnected: gameWindow.guests = gameWindow.guests.concat([webSocket])
        }
    }

    // One watcher for each guest of the host: it passes the guest's messages
    // on and forgets the guest once its connection has gone.
    Instantiator {
        model: gameWindow.guests

        delegate: Connections {
            target: modelData

            function onTextMessageReceived(message) {
                gameWindow.relay(message)
            }

            function onStatusChanged() {
                if (target.status === WebSocket.Closed || target.status === WebSocket.Error) {
                    var gone = target
                    gameWindow.guests = gameWindow.guests.filter(function(other) { return other !== gone })
                }
            }
        }
    }

    WebSocket {
        id: socket
        active: false

        onStatusChanged: {
            if (status === WebSocket.Open)
                sendTextMessage(ChatMessages.encode("join", nameField.text.trim(), gameWindow.senderId, ""))
            else if (status === WebSocket.Closed || status === WebSocket.Error)
                gameWindow.hosting = false
        }

        onTextMessageReceived: {
            var received = ChatMessages.decode(message)
            if (!received)
                return
            received.mine = received.sender === gameWindow.senderId
            messageModel.append(received)
            messageList.positionViewAtEnd()
        }
    }

    ListModel {
        id: messageModel
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Label {
            text: "Chat"
            color: Theme.tintColor
            font.pixelSize: 28
        }

        RowLayout {
            Layout.fillWidth: true
            enabled: !gameWindow.joined

            TextField {
                id: nameField
                objectName: "nameField"
                Layout.fillWidth: true
                placeholderText: "Your name"
                maximumLength: ChatMessages.maximumNameLength
                onAccepted: gameWindow.join()
            }

            TextField {
                id: portField
                objectName: "portField"
                Layout.preferredWidth: 70
                text: "48213"
                validator: IntValidator { bottom: 1; top: 65535 }
            }

            Button {
                objectName: "joinButton"
                text: "Join"
                enabled: nameField.text.trim() !== "" && portField.acceptableInput
                onClicked: gameWindow.join()
            }
        }

        RowLayout {
            Layout.fillWidth: true

            Label {
                objectName: "statusLabel"
                Layout.fillWidth: true
                color: Theme.secondaryTextColor
                text: {
                    if (gameWindow.joined)
                        return gameWindow.hosting ? "Hosting on 127.0.0.1:" + gameWindow.hostPort + ", " + gameWindow.guests.length
                                                    + (gameWindow.guests.length === 1 ? " window" : " windows") + " in the chat"
                                                  : "Joined the chat on 127.0.0.1:" + portField.text
                    if (socket.status === WebSocket.Connecting)
                        return "Joining…"
                    if (socket.status === WebSocket.Error)
                        return "Could not join: " + socket.errorString
                    return "Pick a name and join. Start the app again to chat with yourself."
                }
                elide: Text.ElideRight
            }

            Button {
                text: "Leave"
                visible: gameWindow.joined
                onClicked: gameWindow.leave()
            }
        }

        ListView {
            id: messageList
            objectName: "messageList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            model: messageModel

            delegate: Item {
                width: messageList.width
                height: model.type === "join" ? joinLabel.height : bubble.height

                Label {
                    id: joinLabel
                    visible: model.type === "join"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: model.from + " joined"
                    textFormat: Text.PlainText
                    color: Theme.secondaryTextColor
                }

                Rectangle {
                    id: bubble
                    visible: model.type === "message"
                    anchors.right: model.mine ? parent.right : undefined
                    width: Math.min(parent.width * 0.8, Math.max(senderLabel.implicitWidth, messageLabel.implicitWidth) + 20)
                    height: senderLabel.height + messageLabel.height + 16
                    radius: 8
                    color: model.mine ? Theme.tintColor : "#e8e8e8"

                    Label {
                        id: senderLabel
                        x: 10
                        y: 6
                        text: model.from
                        textFormat: Text.PlainText
                        font.bold: true
                        color: model.mine ? "white" : Theme.textColor
                    }

                    Label {
                        id: messageLabel
                        x: 10
                        y: senderLabel.y + senderLabel.height + 2
                        width: Math.min(implicitWidth, messageList.width * 0.8 - 20)
                        text: model.text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: model.mine ? "white" : Theme.textColor
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            enabled: gameWindow.joined

            TextField {
                id: messageField
                objectName: "messageField"
                Layout.fillWidth: true
                placeholderText: "Message"
                maximumLength: ChatMessages.maximumTextLength
                onAccepted: gameWindow.send()
            }

            Button {
                objectName: "sendButton"
                text: "Send"
                enabled: messageField.text.trim() !== ""
                onClicked: gameWindow.send()
            }
        }
    }
}

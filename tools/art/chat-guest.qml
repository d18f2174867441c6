import QtQuick 2.5
import QtWebSockets 1.1

// A second window in the Chat demo's picture: tools/render-art runs it beside
// the grabbed window, which hosts on the default port, and it says two things.
Item {
    property var lines: ["Hi Ana! Is the level editor build ready?", "I can test it after lunch."]

    function send(type, text) {
        socket.sendTextMessage(JSON.stringify({ "type": type, "from": "Ben", "sender": "b0b", "text": text }))
    }

    WebSocket {
        id: socket
        url: "ws://127.0.0.1:48213"
        active: false
        onStatusChanged: {
            if (status === WebSocket.Open) {
                send("join", "")
                for (var i = 0; i < lines.length; ++i)
                    send("message", lines[i])
            }
        }
    }

    Timer {
        interval: 1500
        running: true
        onTriggered: socket.active = true
    }
}

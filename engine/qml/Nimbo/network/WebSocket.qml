import QtWebSockets 1.1 as QtWebSockets

// Qt WebSockets' client socket, under the engine's module so that games
// reach it with the one `import Nimbo 2.0`. Its QML type is only public
// through QML, so it is re-exported here rather than registered natively.
QtWebSockets.WebSocket {
}

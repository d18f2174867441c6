import QtQuick 2.5

// The root of every game; see GameWindowApplicationWindow.
GameWindowApplicationWindow {
}

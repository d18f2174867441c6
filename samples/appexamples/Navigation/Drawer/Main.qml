import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Nimbo 2.0
import NimboApps 1.0

// A navigation drawer built from plain Qt Quick items: the menu button or a
// drag from the left edge pulls the panel in, a click on the shade or a drag
// back pushes it out, and choosing an entry shows its page and closes it.
GameWindow {
    id: gameWindow

    readonly property var pages: ["Inbox", "Starred", "Sent", "Archive"]
    property int currentPage: 0
    // 0 closed, 1 fully open; follows the panel while it is dragged.
    readonly property real openness: 1 + drawer.x / drawer.width

    // Until the user first moves it, the panel just follows its width as
    // the window lays out, without sliding.
    property bool _slides: false

    function openDrawer() {
        _slides = true
        drawer.x = 0
    }
    function closeDrawer() {
        _slides = true
        // Closed stays closed when the window, and with it the panel, resizes.
        drawer.x = Qt.binding(function() { return -drawer.width })
    }
    function choose(page) {
        currentPage = page
        closeDrawer()
    }

    title: "Drawer"
    width: 480
    height: 640
    color: Theme.backgroundColor

    Rectangle {
        id: toolBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: Theme.tintColor

        Label {
            objectName: "menuButton"
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            text: "\u2630"
            color: "#ffffff"
            font.pixelSize: 26
            MouseArea { anchors.fill: parent; anchors.margins: -12; onClicked: gameWindow.openDrawer() }
        }
        Label {
            anchors.centerIn: parent
            text: gameWindow.pages[gameWindow.currentPage]
            color: "#ffffff"
            font.pixelSize: 20
        }
    }

    ListView {
        anchors { left: parent.left; right: parent.right; top: toolBar.bottom; bottom: parent.bottom }
        model: 12
        delegate: Item {
            width: ListView.view.width
            height: 64
            Column {
                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                Label { text: gameWindow.pages[gameWindow.currentPage] + " message " + (index + 1)
                        color: Theme.textColor; font.pixelSize: Theme.fontPixelSize }
                Label { text: "Pull the drawer in from the left edge."; color: Theme.secondaryTextColor }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.dividerColor }
        }
    }

    // The edge strip that a drag starts from while the drawer is closed.
    MouseArea {
        id: edgeDrag
        anchors { left: parent.left; top: toolBar.bottom; bottom: parent.bottom }
        width: 16
        drag { target: drawer; axis: Drag.XAxis; minimumX: -drawer.width; maximumX: 0 }
        onReleased: gameWindow.openness > 0.3 ? gameWindow.openDrawer() : gameWindow.closeDrawer()
    }

    Rectangle {
        objectName: "shade"
        anchors.fill: parent
        color: "#000000"
        opacity: 0.5 * gameWindow.openness
        visible: opacity > 0
        MouseArea { anchors.fill: parent; onClicked: gameWindow.closeDrawer() }
    }

    Rectangle {
        id: drawer
        objectName: "drawer"
        x: -width
        width: Math.min(parent.width * 0.8, 320)
        height: parent.height
        color: Theme.backgroundColor

        Behavior on x {
            // A dragged panel follows the pointer at once.
            enabled: gameWindow._slides && !panelDrag.drag.active && !edgeDrag.drag.active
            NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
        }

        // Dragging the open panel back to the left closes it.
        MouseArea {
            id: panelDrag
            anchors.fill: parent
            drag { target: drawer; axis: Drag.XAxis; minimumX: -drawer.width; maximumX: 0 }
            onReleased: gameWindow.openness > 0.7 ? gameWindow.openDrawer() : gameWindow.closeDrawer()
        }

        Column {
            anchors { left: parent.left; right: parent.right }

            Rectangle {
                width: parent.width
                height: 120
                color: Theme.tintColor
                Label { anchors { left: parent.left; bottom: parent.bottom; margins: 16 }
                        text: "ana@example.com"; color: "#ffffff"; font.pixelSize: Theme.fontPixelSize }
            }
            Repeater {
                model: gameWindow.pages
                Rectangle {
                    objectName: "drawerEntry" + index
                    width: parent.width
                    height: 56
                    color: index === gameWindow.currentPage ? Theme.dividerColor : "transparent"
                    Label { anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
                            text: modelData; color: Theme.textColor; font.pixelSize: Theme.fontPixelSize }
                    MouseArea { anchors.fill: parent; onClicked: gameWindow.choose(index) }
                }
            }
        }
    }
}

import QtQuick 2.5
import "private"

// The category menu: Home and four collapsible groups of catalogue entries on
// a dark panel that slides in from the left at start.
Rectangle {
    id: root

    property var demoModel: []
    property var exampleModel: []
    property var appdemosModel: []
    property var appExampleModel: []
    property int currentIndex: -1
    property real offsetX: width + gameWindow.dp(30)

    // The groups top to bottom, each with the navigation position of its first entry.
    readonly property var _groups: [
        { "name": "App Demos", "entries": appdemosModel,
          "offset": demoModel.length + exampleModel.length },
        { "name": "App Examples", "entries": appExampleModel,
          "offset": demoModel.length + exampleModel.length + appdemosModel.length },
        { "name": "Game Demos", "entries": demoModel, "offset": 0 },
        { "name": "Game Examples", "entries": exampleModel, "offset": demoModel.length }
    ]

    signal itemClicked(var item, int index)
    signal homeClicked()

    function show() {
        showAnimation.start()
    }

    function updateView() {
        if (currentIndex === -1)
            return
        var group = groupRepeater.itemAt(groupIndexOf(currentIndex))
        if (group && group.collapsed)
            group.expand()
    }

    // Index into _groups of the group that holds a navigation position.
    function groupIndexOf(position) {
        var demos = demoModel.length
        var examples = exampleModel.length
        var appdemos = appdemosModel.length
        if (position >= 0 && position < demos)
            return 2
        if (position >= demos && position < demos + examples)
            return 3
        if (position >= demos + examples && position < demos + examples + appdemos)
            return 0
        return 1
    }

    function collapseAll() {
        for (var i = 0; i < groupRepeater.count; ++i)
            groupRepeater.itemAt(i).collapse()
    }

    color: "#01a3d4"

    SequentialAnimation {
        id: showAnimation
        PauseAnimation { duration: 500 }
        NumberAnimation {
            target: panel
            property: "x"
            to: 0
            duration: 250
            easing.type: Easing.InOutQuad
        }
    }

    Rectangle {
        id: panel
        width: root.width
        height: root.height
        x: -root.offsetX
        color: "#171717"

        Image {
            id: logo
            objectName: "menuLogo"
            source: "../assets/nimbo-logo-simple-trans-w480.png"
            anchors.top: parent.top
            anchors.topMargin: 20
            anchors.horizontalCenter: parent.horizontalCenter
            width: panel.width - gameWindow.dp(30)
            fillMode: Image.PreserveAspectFit

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (contentView.running)
                        return
                    root.collapseAll()
                    root.homeClicked()
                }
            }
        }

        Flickable {
            anchors.bottom: panel.bottom
            // Wider than the panel, so the selection marker can point into the content.
            width: panel.width + gameWindow.dp(30)
            height: panel.height - logo.height - 40
            contentHeight: menuColumn.height
            flickableDirection: Flickable.VerticalFlick
            clip: true

            Column {
                id: menuColumn

                Rectangle {
                    id: homeButton
                    objectName: "homeButton"
                    width: panel.width
                    height: gameWindow.dp(90)
                    color: root.currentIndex === -1 || homeMouse.containsMouse ? "#8fd50f" : "#171717"
                    Behavior on color { ColorAnimation { duration: 100 } }

                    Text {
                        text: "Home"
                        anchors.left: parent.left
                        anchors.leftMargin: gameWindow.dp(15)
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: gameWindow.sp(24)
                        font.family: gameWindow.fontFamily
                        color: "#ffffff"
                    }

                    SelectionMarker {
                        visible: root.currentIndex === -1
                    }

                    MouseArea {
                        id: homeMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.homeClicked()
                    }
                }

                Repeater {
                    id: groupRepeater
                    model: root._groups

                    delegate: Column {
                        id: group

                        readonly property int groupIndex: index
                        readonly property var entries: modelData.entries
                        readonly property int offset: modelData.offset
                        property alias collapsed: entryColumn.collapsed

                        function expand() {
                            entryColumn.expand()
                        }

                        function collapse() {
                            entryColumn.collapse()
                        }

                        objectName: "menuGroup" + index

                        Rectangle {
                            objectName: "menuGroupHeader" + group.groupIndex
                            width: panel.width
                            height: gameWindow.dp(90)
                            color: headerMouse.containsMouse ? "#8fd50f" : "#171717"
                            Behavior on color { ColorAnimation { duration: 100 } }

                            Text {
                                text: modelData.name
                                anchors.left: parent.left
                                anchors.leftMargin: gameWindow.dp(15)
                                anchors.verticalCenter: parent.verticalCenter
                                font.pixelSize: gameWindow.sp(24)
                                font.family: gameWindow.fontFamily
                                color: "#ffffff"
                            }

                            MouseArea {
                                id: headerMouse
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: {
                                    // The group of the selected entry stays open.
                                    var holdsSelection = root.currentIndex !== -1
                                            && root.groupIndexOf(root.currentIndex) === group.groupIndex
                                    if (!holdsSelection && !group.collapsed)
                                        group.collapse()
                                    else
                                        group.expand()
                                }
                            }
                        }

                        Column {
                            id: entryColumn

                            property bool collapsed: true
                            property int _nextEntry: 0

                            function expand() {
                                if (!collapsed)
                                    return
                                collapsed = false
                                heightAnimation.to = group.entries.length * gameWindow.dp(60)
                                heightAnimation.restart()
                                _nextEntry = 0
                                slideInTimer.restart()
                            }

                            function collapse() {
                                if (collapsed)
                                    return
                                collapsed = true
                                slideInTimer.stop()
                                heightAnimation.to = 0
                                heightAnimation.restart()
                                parkTimer.restart()
                            }

                            width: panel.width + gameWindow.dp(30)
                            height: 0
                            clip: true

                            NumberAnimation {
                                id: heightAnimation
                                target: entryColumn
                                property: "height"
                                duration: 200
                                easing.type: Easing.InOutQuad
                            }

                            // The entries slide in one after the other, top first.
                            Timer {
                                id: slideInTimer
                                interval: 50
                                onTriggered: {
                                    var button = entryRepeater.itemAt(entryColumn._nextEntry)
                                    if (button)
                                        button.x = 0
                                    entryColumn._nextEntry++
                                    if (entryColumn._nextEntry < entryRepeater.count)
                                        restart()
                                    else
                                        entryColumn._nextEntry = 0
                                }
                            }

                            // Off-screen again once the group has closed over them.
                            Timer {
                                id: parkTimer
                                interval: 200
                                onTriggered: {
                                    for (var i = 0; i < entryRepeater.count; ++i)
                                        entryRepeater.itemAt(i).x = -root.offsetX
                                }
                            }

                            Repeater {
                                id: entryRepeater
                                model: group.entries

                                delegate: Rectangle {
                                    id: entryButton

                                    readonly property int position: index + group.offset

                                    objectName: "menuEntry" + position
                                    width: panel.width
                                    height: gameWindow.dp(60)
                                    x: -root.offsetX
                                    color: position === root.currentIndex || entryMouse.containsMouse ? "#8fd50f" : "#232323"
                                    Behavior on color { ColorAnimation { duration: 100 } }
                                    Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }

                                    Text {
                                        text: modelData.title
                                        anchors.left: parent.left
                                        anchors.leftMargin: gameWindow.dp(15)
                                        anchors.verticalCenter: parent.verticalCenter
                                        font.pixelSize: gameWindow.sp(20)
                                        font.family: gameWindow.fontFamily
                                        color: "#ffffff"
                                    }

                                    SelectionMarker {
                                        visible: entryButton.position === root.currentIndex
                                    }

                                    MouseArea {
                                        id: entryMouse
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        onClicked: root.itemClicked(modelData, entryButton.position)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

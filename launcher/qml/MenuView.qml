import QtQuick 2.5
import "private"

// The category menu: Home and four collapsible groups of catalogue entries on
// a dark panel that slides in from the left at start.
Rectangle {
    id: root

    // The window's units (dp, sp) and font; the catalogue's categories make the groups.
    property var launcher
    property var catalogue
    property int currentIndex: -1
    // While set (a page change runs), the logo does not go home.
    property bool navigationLocked: false
    property real offsetX: width + launcher.dp(30)
    // The panel is drawn, and its groups made, from show() on; until then it
    // would only wait out of sight.
    property bool _shown: false

    signal itemClicked(var item, int index)
    signal homeClicked()

    function show() {
        _shown = true
        // A selection made before holds its group open, as it would have.
        updateView()
        showAnimation.start()
    }

    function updateView() {
        if (currentIndex === -1)
            return
        var group = _groupHolding(currentIndex)
        if (group && group.collapsed)
            group.expand()
    }

    function collapseAll() {
        for (var i = 0; i < groupRepeater.count; ++i)
            groupRepeater.itemAt(i).collapse()
    }

    function _groupHolding(position) {
        var category = catalogue.categoryOf(position)
        for (var i = 0; i < groupRepeater.count; ++i) {
            if (groupRepeater.itemAt(i).category === category)
                return groupRepeater.itemAt(i)
        }
        return null
    }

    color: Palette.background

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
        visible: root._shown
        color: Palette.panel

        Image {
            id: logo
            objectName: "menuLogo"
            source: "../assets/nimbo-logo-simple-trans-w480.png"
            // Decoded off the GUI thread while the panel waits to move in.
            asynchronous: true
            anchors.top: parent.top
            anchors.topMargin: 20
            anchors.horizontalCenter: parent.horizontalCenter
            width: panel.width - root.launcher.dp(30)
            fillMode: Image.PreserveAspectFit

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (root.navigationLocked)
                        return
                    root.collapseAll()
                    root.homeClicked()
                }
            }
        }

        Flickable {
            anchors.bottom: panel.bottom
            // Wider than the panel, so the selection marker can point into the content.
            width: panel.width + root.launcher.dp(30)
            height: panel.height - logo.height - 40
            contentHeight: menuColumn.height
            flickableDirection: Flickable.VerticalFlick
            clip: true

            Column {
                id: menuColumn

                MenuRow {
                    objectName: "homeButton"
                    launcher: root.launcher
                    width: panel.width
                    height: root.launcher.dp(90)
                    text: "Home"
                    fontPixelSize: root.launcher.sp(24)
                    selected: root.currentIndex === -1
                    onClicked: root.homeClicked()
                }

                Repeater {
                    id: groupRepeater
                    model: root._shown ? root.catalogue.shownCategories : []

                    delegate: Column {
                        id: group

                        // Read from the catalogue itself: the model's copy is not the same object.
                        readonly property var category: root.catalogue.shownCategories[index]
                        property alias collapsed: entryColumn.collapsed

                        function expand() {
                            entryColumn.expand()
                        }

                        function collapse() {
                            entryColumn.collapse()
                        }

                        objectName: "menuGroup" + index

                        MenuRow {
                            objectName: "menuGroupHeader" + index
                            launcher: root.launcher
                            width: panel.width
                            height: root.launcher.dp(90)
                            text: group.category.name
                            fontPixelSize: root.launcher.sp(24)
                            onClicked: {
                                // The group of the selected entry stays open.
                                var holdsSelection = root.currentIndex !== -1
                                        && root.catalogue.categoryOf(root.currentIndex) === group.category
                                if (!holdsSelection && !group.collapsed)
                                    group.collapse()
                                else
                                    group.expand()
                            }
                        }

                        Column {
                            id: entryColumn

                            property bool collapsed: true
                            // The entries are made at the first expansion: until
                            // then they would only wait out of sight.
                            property bool _entriesMade: false
                            property int _nextEntry: 0

                            function expand() {
                                if (!collapsed)
                                    return
                                collapsed = false
                                _entriesMade = true
                                heightAnimation.to = group.category.entries.length * root.launcher.dp(60)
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

                            width: panel.width + root.launcher.dp(30)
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
                                model: entryColumn._entriesMade ? group.category.entries : []

                                delegate: MenuRow {
                                    readonly property int position: index + group.category.offset

                                    objectName: "menuEntry" + position
                                    launcher: root.launcher
                                    width: panel.width
                                    height: root.launcher.dp(60)
                                    x: -root.offsetX
                                    text: modelData.title
                                    fontPixelSize: root.launcher.sp(20)
                                    idleColor: Palette.entry
                                    selected: position === root.currentIndex
                                    onClicked: root.itemClicked(modelData, position)

                                    Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

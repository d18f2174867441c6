import QtQuick 2.5
import "private"

// The category menu: Home and four collapsible groups of catalogue entries on
// a dark panel that slides in from the left at start.
Rectangle {
    id: root

    // The window's units (dp, sp) and font; the catalogue's categories make
    // the groups; the catalogue's search (a CatalogueSearch) finds results.
    property var launcher
    property var catalogue
    property var search
    readonly property alias searchText: searchField.text
    readonly property bool searching: searchField.text !== ""
    // Re-read once the samples' features have arrived.
    readonly property var results: searching && search ? (search.featuresRead, search.search(searchText)) : []
    property int currentIndex: -1
    // While set (a page change runs), the logo does not go home.
    property bool navigationLocked: false
    property real offsetX: width + launcher.dp(30)
    // The panel is drawn, and its groups made, from show() on; until then it
    // would only wait out of sight.
    property bool _shown: false

    signal itemClicked(var item, int index)
    signal homeClicked()
    // Return on the entry whose page is shown: start its sample (for a
    // search result, `example` is the index of the example in its group).
    signal launchRequested(int example)
    // A search result was chosen: the page at `position`, and on it the
    // example `example` of the group (-1 for none).
    signal resultChosen(int position, int example)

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

    function focusSearch() {
        searchField.input.forceActiveFocus()
        searchField.input.selectAll()
    }

    function focusHome() {
        homeRow.forceActiveFocus()
    }

    // Returns whether there was a search to clear.
    function clearSearch() {
        if (!searching)
            return false
        var hadFocus = _focusedRow() !== null
        searchField.clear()
        if (hadFocus)
            searchField.input.forceActiveFocus()
        return true
    }

    // Return on a result: its page, or on its page already, its sample.
    function openResult(result) {
        if (result.position === currentIndex)
            launchRequested(result.example)
        else
            resultChosen(result.position, result.example)
    }

    function openFirstResult() {
        if (results.length > 0)
            resultChosen(results[0].position, results[0].example)
    }

    // The rows the arrow keys move through, top to bottom.
    function _focusChain() {
        var rows = [searchField.input]
        if (searching) {
            for (var r = 0; r < resultRepeater.count; ++r)
                rows.push(resultRepeater.itemAt(r))
            return rows
        }
        rows.push(homeRow)
        for (var i = 0; i < groupRepeater.count; ++i) {
            var group = groupRepeater.itemAt(i)
            rows.push(group.header)
            if (!group.collapsed)
                rows = rows.concat(group.entryRows())
        }
        return rows
    }

    function _focusedRow() {
        var rows = _focusChain()
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].activeFocus)
                return rows[i]
        }
        return null
    }

    function _moveFocus(step) {
        var rows = _focusChain()
        var current = rows.indexOf(_focusedRow())
        var next = Math.max(0, Math.min(rows.length - 1, current + step))
        rows[next].forceActiveFocus()
    }

    function _focusedGroup() {
        for (var i = 0; i < groupRepeater.count; ++i) {
            var group = groupRepeater.itemAt(i)
            if (group.header.activeFocus || group.entryRows().some(function(row) { return row.activeFocus }))
                return group
        }
        return null
    }

    // Right opens the group of the focused header, or steps into it when open.
    function _openFocusedGroup() {
        var group = _focusedGroup()
        if (!group || !group.header.activeFocus)
            return
        if (group.collapsed)
            group.expand()
        else if (group.entryRows().length > 0)
            group.entryRows()[0].forceActiveFocus()
    }

    // Left closes the focused group, from its header or from one of its entries.
    function _closeFocusedGroup() {
        var group = _focusedGroup()
        if (!group)
            return
        group.header.forceActiveFocus()
        group.collapse()
    }

    function _groupHolding(position) {
        var category = catalogue.categoryOf(position)
        for (var i = 0; i < groupRepeater.count; ++i) {
            if (groupRepeater.itemAt(i).category === category)
                return groupRepeater.itemAt(i)
        }
        return null
    }

    // Until then the window's own colour shows through, which is the same.
    color: _shown ? Palette.background : "transparent"

    Keys.onUpPressed: _moveFocus(-1)
    Keys.onDownPressed: _moveFocus(1)
    Keys.onRightPressed: _openFocusedGroup()
    Keys.onLeftPressed: _closeFocusedGroup()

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

        SearchField {
            id: searchField
            objectName: "searchField"
            launcher: root.launcher
            anchors.top: logo.bottom
            anchors.topMargin: 10
            x: root.launcher.dp(15)
            width: panel.width - root.launcher.dp(30)
            onAccepted: root.openFirstResult()
            onLeaveDown: root._moveFocus(1)
        }

        Flickable {
            anchors.bottom: panel.bottom
            // Wider than the panel, so the selection marker can point into the content.
            width: panel.width + root.launcher.dp(30)
            height: panel.height - searchField.y - searchField.height - 10
            contentHeight: menuColumn.height
            flickableDirection: Flickable.VerticalFlick
            clip: true

            Column {
                id: menuColumn

                // While a search runs its results stand in for Home and the groups.
                Repeater {
                    id: resultRepeater
                    model: root.results

                    delegate: MenuRow {
                        objectName: "searchResult" + index
                        launcher: root.launcher
                        width: panel.width
                        height: root.launcher.dp(70)
                        text: modelData.title
                        detail: modelData.reason ? modelData.detail + " · " + modelData.reason : modelData.detail
                        fontPixelSize: root.launcher.sp(20)
                        idleColor: Palette.entry
                        selected: modelData.position === root.currentIndex
                        onClicked: root.resultChosen(modelData.position, modelData.example)
                        onActivated: root.openResult(modelData)
                    }
                }

                Text {
                    objectName: "noSearchResults"
                    visible: root.searching && resultRepeater.count === 0
                    x: root.launcher.dp(15)
                    width: panel.width - 2 * x
                    height: implicitHeight + 2 * x
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    text: "Nothing matches \u201c" + root.searchText + "\u201d."
                    color: Palette.text
                    font.pixelSize: root.launcher.sp(20)
                    font.family: root.launcher.fontFamily
                }

                MenuRow {
                    id: homeRow
                    objectName: "homeButton"
                    visible: !root.searching
                    launcher: root.launcher
                    width: panel.width
                    height: root.launcher.dp(90)
                    text: "Home"
                    fontPixelSize: root.launcher.sp(24)
                    selected: root.currentIndex === -1
                    onClicked: root.homeClicked()
                    onActivated: root.homeClicked()
                }

                Repeater {
                    id: groupRepeater
                    model: root._shown ? root.catalogue.shownCategories : []

                    delegate: Column {
                        id: group

                        // Read from the catalogue itself: the model's copy is not the same object.
                        readonly property var category: root.catalogue.shownCategories[index]
                        property alias collapsed: entryColumn.collapsed
                        readonly property alias header: header

                        function expand() {
                            entryColumn.expand()
                        }

                        function collapse() {
                            entryColumn.collapse()
                        }

                        function entryRows() {
                            var rows = []
                            for (var i = 0; i < entryRepeater.count; ++i)
                                rows.push(entryRepeater.itemAt(i))
                            return rows
                        }

                        function toggle() {
                            // The group of the selected entry stays open.
                            var holdsSelection = root.currentIndex !== -1
                                    && root.catalogue.categoryOf(root.currentIndex) === group.category
                            if (!holdsSelection && !group.collapsed)
                                group.collapse()
                            else
                                group.expand()
                        }

                        objectName: "menuGroup" + index
                        visible: !root.searching

                        MenuRow {
                            id: header
                            objectName: "menuGroupHeader" + index
                            launcher: root.launcher
                            width: panel.width
                            height: root.launcher.dp(90)
                            text: group.category.name
                            fontPixelSize: root.launcher.sp(24)
                            onClicked: group.toggle()
                            onActivated: group.toggle()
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
                                // The focus must not stay on a row that is closing.
                                if (group.entryRows().some(function(row) { return row.activeFocus }))
                                    header.forceActiveFocus()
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
                                    // Closed groups keep their rows off-screen: out of the Tab chain.
                                    activeFocusOnTab: !entryColumn.collapsed
                                    onClicked: root.itemClicked(modelData, position)
                                    onActivated: {
                                        if (position === root.currentIndex)
                                            root.launchRequested(-1)
                                        else
                                            root.itemClicked(modelData, position)
                                    }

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

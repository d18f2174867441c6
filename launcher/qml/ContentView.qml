import QtQuick 2.5

// Shows one catalogue entry at a time on two layers that swap at every page
// change: the old page shrinks, tints and leaves to the left while the new one
// enters from the right and grows to full size.
Item {
    id: root

    // Handed on to the pages: the window (units, font, links, launching),
    // the catalogue and the analytics facade.
    property var launcher
    property var catalogue
    property var analytics
    property Item activeLayer: layer1
    property Item inactiveLayer: layer2
    property var activeModel
    readonly property bool running: layer1.running || layer2.running

    signal contentShown()

    function showContent(model, initial) {
        if (model === activeModel)
            return
        inactiveLayer.showContent(model)
        if (!initial)
            activeLayer.hide()
        var shown = inactiveLayer
        inactiveLayer = activeLayer
        activeLayer = shown
        activeModel = model
    }

    // Page Up (-1) and Page Down (1): the page shown moves by most of its height.
    function scrollPage(direction) {
        var page = activeLayer.page
        if (!page || !page.scrollView)
            return
        var flickable = page.scrollView.flickableItem
        var top = flickable.contentY + direction * flickable.height * 0.9
        flickable.contentY = Math.max(0, Math.min(top, flickable.contentHeight - flickable.height))
    }

    // A parked layer waits just past the right edge, whatever the size.
    // Before the first page both layers are parked. The layers are as wide as
    // the container; its width is read because theirs may not have followed yet.
    function _parkInactiveLayer() {
        inactiveLayer.x = container.width
        if (activeModel === undefined)
            activeLayer.x = container.width
    }

    clip: true

    Component.onCompleted: {
        layer1.x = layer1.width
        layer2.x = layer2.width
    }

    Connections {
        target: root.launcher
        function onWidthChanged() { root._parkInactiveLayer() }
        function onHeightChanged() { root._parkInactiveLayer() }
    }

    Item {
        id: container
        x: root.launcher.dp(30)
        width: root.width - root.launcher.dp(30)
        height: root.height

        // The layout gives the view its size after completion.
        onWidthChanged: root._parkInactiveLayer()

        ContentViewLayer {
            id: layer1
            objectName: "contentLayer1"
            launcher: root.launcher
            catalogue: root.catalogue
            analytics: root.analytics
            onShown: root.contentShown()
        }

        ContentViewLayer {
            id: layer2
            objectName: "contentLayer2"
            launcher: root.launcher
            catalogue: root.catalogue
            analytics: root.analytics
            onShown: root.contentShown()
        }
    }
}

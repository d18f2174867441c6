import QtQuick 2.5

// One page slot of the content view: loads the page for an entry's type and
// animates it in and out.
Rectangle {
    id: root

    property var launcher
    property var catalogue
    property var analytics
    property var model
    readonly property bool running: showAnimation.running || hideAnimation.running
    readonly property Item page: pageLoader.item

    signal shown()
    signal hidden()

    function showContent(newModel) {
        if (newModel === undefined) {
            pageLoader.sourceComponent = undefined
            return
        }
        var pageComponent = _pageFor(newModel.type)
        if (!pageComponent)
            return
        model = newModel
        // Parked out of sight until its first page, the layer is not drawn before.
        visible = true
        // Reload even for the same kind of page, so that it starts afresh.
        pageLoader.sourceComponent = undefined
        pageLoader.sourceComponent = pageComponent
    }

    function show() {
        showAnimation.restart()
    }

    function hide() {
        hideAnimation.restart()
    }

    function _pageFor(type) {
        if (type === "home")
            return homePage
        if (type === "demo")
            return demoPage
        if (type === "example")
            return examplePage
        return null
    }

    width: parent.width
    height: parent.height
    color: Palette.veil
    scale: 0.8
    x: 0
    visible: false

    onShown: {
        if (pageLoader.item)
            pageLoader.item.pageShown()
    }
    onHidden: {
        pageLoader.sourceComponent = undefined
        x = width
    }

    Loader {
        id: pageLoader
        anchors.fill: parent
        onLoaded: root.show()
    }

    Component {
        id: homePage
        HomeView {
            launcher: root.launcher
            catalogue: root.catalogue
            analytics: root.analytics
            model: root.model
        }
    }

    Component {
        id: demoPage
        DemoView {
            launcher: root.launcher
            catalogue: root.catalogue
            analytics: root.analytics
            model: root.model
        }
    }

    Component {
        id: examplePage
        ExampleView {
            launcher: root.launcher
            catalogue: root.catalogue
            analytics: root.analytics
            model: root.model
        }
    }

    SequentialAnimation {
        id: showAnimation
        PauseAnimation { duration: 250 }
        NumberAnimation {
            target: root
            property: "x"
            to: 0
            duration: 250
            easing.type: Easing.InOutQuad
        }
        ParallelAnimation {
            NumberAnimation {
                target: root
                property: "scale"
                to: 1
                duration: 250
                easing.type: Easing.InOutQuad
            }
            ColorAnimation {
                target: root
                property: "color"
                to: Palette.veilCleared
                duration: 250
                easing.type: Easing.InOutQuad
            }
        }
        onStopped: root.shown()
    }

    SequentialAnimation {
        id: hideAnimation
        ParallelAnimation {
            NumberAnimation {
                target: root
                property: "scale"
                to: 0.8
                duration: 250
                easing.type: Easing.InOutQuad
            }
            ColorAnimation {
                target: root
                property: "color"
                to: Palette.veil
                duration: 250
                easing.type: Easing.InOutQuad
            }
        }
        NumberAnimation {
            target: root
            property: "x"
            to: -root.width
            duration: 250
            easing.type: Easing.InOutQuad
        }
        onStopped: root.hidden()
    }
}

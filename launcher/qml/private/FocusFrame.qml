import QtQuick 2.5
import ".."

// The visible keyboard focus of a launcher control: a frame drawn over its
// parent while the parent has the active focus. A control that receives the
// focus inside a scrolled page is scrolled into view.
Rectangle {
    id: root

    property var launcher

    function _scrollIntoView() {
        var control = root.parent
        for (var flickable = control.parent; flickable; flickable = flickable.parent) {
            if (flickable.contentY !== undefined && flickable.contentItem !== undefined)
                break
        }
        if (!flickable)
            return
        var top = control.mapToItem(flickable.contentItem, 0, 0).y
        var bottom = top + control.height
        var margin = root.launcher.dp(20)
        var contentY = flickable.contentY
        if (top < contentY)
            contentY = top - margin
        else if (bottom > contentY + flickable.height)
            contentY = bottom - flickable.height + margin
        flickable.contentY = Math.max(0, Math.min(contentY, flickable.contentHeight - flickable.height))
    }

    anchors.fill: parent
    color: "transparent"
    border.color: Palette.focus
    border.width: Math.max(2, root.launcher.dp(4))
    visible: parent.activeFocus
    z: 10

    onVisibleChanged: {
        if (visible)
            _scrollIntoView()
    }
}

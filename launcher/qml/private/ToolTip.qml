import QtQuick 2.5
import QtQuick.Window 2.2
import ".."

// A short text naming a control's action, shown after a moment of hovering
// or when the control gets the keyboard focus. It is drawn on top of the
// whole window, so neither a clipping page nor the window's edge cuts it off.
Item {
    id: root

    property var launcher
    property string text
    // Bound by the control: while true the tip is due.
    property bool shown: false
    readonly property Item control: parent

    function _place() {
        var window = bubble.parent
        if (!window || !control)
            return
        var spot = control.mapToItem(window, control.width / 2, control.height)
        var gap = root.launcher.dp(8)
        var x = spot.x - bubble.width / 2
        var y = spot.y + gap
        // Above the control when there is no room below it.
        if (y + bubble.height > window.height)
            y = spot.y - control.height - gap - bubble.height
        bubble.x = Math.max(0, Math.min(x, window.width - bubble.width))
        bubble.y = Math.max(0, y)
    }

    onShownChanged: {
        if (shown && text !== "") {
            delay.restart()
        } else {
            delay.stop()
            bubble.visible = false
        }
    }

    Timer {
        id: delay
        interval: 400
        onTriggered: {
            root._place()
            bubble.visible = true
        }
    }

    Rectangle {
        id: bubble

        readonly property string text: root.text

        objectName: "toolTip"
        parent: root.control ? root.control.Window.contentItem : null
        visible: false
        z: 1000
        width: label.implicitWidth + root.launcher.dp(24)
        height: label.implicitHeight + root.launcher.dp(14)
        radius: root.launcher.dp(4)
        color: Palette.toolTip

        Text {
            id: label
            anchors.centerIn: parent
            text: root.text
            color: Palette.text
            font.pixelSize: Math.max(12, root.launcher.sp(18))
            font.family: root.launcher.fontFamily
        }
    }
}

import QtQuick 2.5
import ".."

// The green triangle right of the selected menu button, pointing into the
// content: corners (0, 0), (dp(15), h/4) and (0, h/2) for a button of height h.
Canvas {
    id: root

    property var launcher

    anchors.left: parent.left
    anchors.leftMargin: parent.width
    anchors.verticalCenter: parent.verticalCenter
    width: launcher.dp(15)
    height: parent.height / 2

    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        var context = getContext("2d")
        context.reset()
        context.fillStyle = Palette.accent
        context.beginPath()
        context.moveTo(0, 0)
        context.lineTo(width, height / 2)
        context.lineTo(0, height)
        context.closePath()
        context.fill()
    }
}

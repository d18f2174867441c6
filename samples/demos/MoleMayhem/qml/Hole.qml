import QtQuick 2.15

// A hole in the lawn around the point (centreX, rimY). The back sits behind
// the moles and the front lip in front of them, so a mole comes out of it.
Item {
    id: hole

    property real centreX: 0
    property real rimY: 0
    property bool front: false

    x: centreX - 62
    y: rimY - 22
    width: 124
    height: 44
    z: front ? 2 : 0

    Canvas {
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.save()
            ctx.translate(width / 2, height / 2)
            ctx.scale(1, height / width)
            // The front is the lower half, dark inside and earth round it,
            // so a mole shows only above the hole's middle.
            var from = hole.front ? 0 : -Math.PI, to = Math.PI
            ctx.beginPath()
            ctx.arc(0, 0, width / 2, from, to)
            ctx.closePath()
            ctx.fillStyle = hole.front ? "#7a4f2e" : "#9c6b43"
            ctx.fill()
            ctx.beginPath()
            ctx.arc(0, 0, width / 2 - 12, from, to)
            ctx.closePath()
            ctx.fillStyle = "#2b1a10"
            ctx.fill()
            ctx.restore()
        }
    }
}

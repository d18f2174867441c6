import QtQuick 2.15
import Nimbo 2.0

// One layer of hills: a ParallaxItem that moves by `ratio` of the level's
// movement, drawn as a row of bumps.
ParallaxItem {
    id: root

    property color colour: "#8bc34a"
    property real bumpHeight: 80
    property real bumpWidth: 160
    property real groundLine: 500

    width: 3200
    height: 600

    Canvas {
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.fillStyle = root.colour
            ctx.beginPath()
            ctx.moveTo(0, height)
            for (var x = 0; x <= width; x += 8)
                ctx.lineTo(x, root.groundLine - root.bumpHeight * Math.abs(Math.sin(x / root.bumpWidth * Math.PI)))
            ctx.lineTo(width, height)
            ctx.closePath()
            ctx.fill()
        }
    }
}

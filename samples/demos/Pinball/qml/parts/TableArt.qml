import QtQuick 2.15

// The table's picture: the playfield, its walls and guides, drawn once from
// the same points the table's body is made of.
Canvas {
    id: art

    property var outline: []
    property var leftGuide: []
    property var rightGuide: []

    function trace(ctx, points) {
        ctx.beginPath()
        ctx.moveTo(points[0].x, points[0].y)
        for (var i = 1; i < points.length; ++i)
            ctx.lineTo(points[i].x, points[i].y)
    }

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.fillStyle = "#120a24"
        ctx.fillRect(0, 0, width, height)
        var field = ctx.createLinearGradient(0, 0, 0, height)
        field.addColorStop(0, "#311b92")
        field.addColorStop(1, "#1a237e")
        ctx.fillStyle = field
        trace(ctx, outline)
        ctx.closePath()
        ctx.fill()
        ctx.strokeStyle = "#b39ddb"
        ctx.lineWidth = 4
        ctx.stroke()
        // The shooter lane's wall and the guides.
        ctx.fillStyle = "#b39ddb"
        ctx.fillRect(428, 230, 8, height - 230)
        ctx.lineWidth = 5
        ctx.strokeStyle = "#9575cd"
        trace(ctx, leftGuide); ctx.stroke()
        trace(ctx, rightGuide); ctx.stroke()
        // A star field printed on the playfield.
        ctx.fillStyle = "#4527a0"
        for (var i = 0; i < 40; ++i) {
            var x = 30 + (i * 97) % 380, y = 120 + (i * 61 + i * i * 3) % 520
            ctx.beginPath(); ctx.arc(x, y, 1.5 + (i % 3), 0, Math.PI * 2); ctx.fill()
        }
        ctx.fillStyle = "#b39ddb"
        for (var p = 0; p < 4; ++p) {
            ctx.beginPath(); ctx.arc(114 + p * 65 + 4, 185, 4, 0, Math.PI * 2); ctx.fill()
        }
    }
}

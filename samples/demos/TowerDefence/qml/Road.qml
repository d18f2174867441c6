import QtQuick 2.15

// The road along the creeps' waypoints, drawn once.
Canvas {
    id: road

    property var waypoints: []

    onWaypointsChanged: requestPaint()
    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.lineJoin = "round"
        ctx.lineCap = "round"
        var layers = [[52, "#8d6e63"], [40, "#d7ccc8"]]
        for (var l = 0; l < layers.length; ++l) {
            ctx.lineWidth = layers[l][0]
            ctx.strokeStyle = layers[l][1]
            ctx.beginPath()
            for (var i = 0; i < waypoints.length; ++i) {
                if (i === 0)
                    ctx.moveTo(waypoints[i].x, waypoints[i].y)
                else
                    ctx.lineTo(waypoints[i].x, waypoints[i].y)
            }
            ctx.stroke()
        }
    }
}

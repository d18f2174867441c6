import QtQuick 2.15

// The blade's trail: the last points of the swipe, each fading out with
// its age. The game adds points and ages them on its clock.
Canvas {
    id: trail

    readonly property real lifetime: 0.2 // seconds a point of the trail lasts
    property var points: []              // { x, y, age }

    function add(x, y) {
        points.push({ x: x, y: y, age: 0 })
        requestPaint()
    }

    function clear() {
        points = []
        requestPaint()
    }

    function age(dt) {
        if (points.length === 0)
            return
        for (var i = 0; i < points.length; ++i)
            points[i].age += dt
        points = points.filter(function(p) { return p.age < lifetime })
        requestPaint()
    }

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.lineCap = "round"
        for (var i = 1; i < points.length; ++i) {
            var fresh = 1 - points[i].age / lifetime
            ctx.strokeStyle = Qt.rgba(1, 1, 1, fresh)
            ctx.lineWidth = 2 + 8 * fresh
            ctx.beginPath()
            ctx.moveTo(points[i - 1].x, points[i - 1].y)
            ctx.lineTo(points[i].x, points[i].y)
            ctx.stroke()
        }
    }
}

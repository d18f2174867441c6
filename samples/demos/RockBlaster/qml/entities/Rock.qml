import QtQuick 2.15
import Nimbo 2.0

// A rock in one of three sizes, its variation: "big", "medium" or "small".
// A hit splits the bigger ones in two of the next size.
EntityBase {
    id: rock

    readonly property var radii: ({ "big": 36, "medium": 22, "small": 12 })
    readonly property var points: ({ "big": 20, "medium": 50, "small": 100 })
    property real radius: radii[variationType] || 12
    property alias collider: collider
    property int shape: 0 // which outline, so rocks of one size differ

    entityType: "rock"
    variationType: "big"
    poolingEnabled: true
    width: radius * 2
    height: radius * 2

    Canvas {
        id: outline
        anchors.fill: parent
        property int shape: rock.shape
        property real radius: rock.radius
        onShapeChanged: requestPaint()
        onRadiusChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = "#8d6e63"
            ctx.strokeStyle = "#d7ccc8"
            ctx.lineWidth = 2
            ctx.beginPath()
            var corners = 9
            for (var i = 0; i < corners; ++i) {
                var angle = i / corners * Math.PI * 2
                // A fixed wobble per outline keeps each rock's shape stable.
                var wobble = 0.78 + 0.22 * Math.abs(Math.sin(i * 2.3 + outline.shape * 1.7))
                var px = width / 2 + Math.cos(angle) * (width / 2 - 2) * wobble
                var py = height / 2 + Math.sin(angle) * (height / 2 - 2) * wobble
                if (i === 0)
                    ctx.moveTo(px, py)
                else
                    ctx.lineTo(px, py)
            }
            ctx.closePath(); ctx.fill(); ctx.stroke()
        }
    }

    CircleCollider {
        id: collider
        radius: rock.radius
        density: 0.002
        angularDamping: 0
        linearDamping: 0
        categories: Box.Category2
        collidesWith: Box.Category1 | Box.Category3
        restitution: 1
        fixture.onBeginContact: {
            var entity = other.getBody().target
            if (entity && entity.entityType === "bullet")
                game.rockHit(rock, entity)
        }
    }
}

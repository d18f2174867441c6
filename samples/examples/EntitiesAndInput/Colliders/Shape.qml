import QtQuick 2.15
import Nimbo 2.0

// A dynamic entity with the collider its kind asks for: "box", "circle" or
// "polygon" (a triangle).
EntityBase {
    id: shape

    property string kind: "box"
    property color tint: "#ffb74d"
    property int touches: 0

    entityType: "shape"
    variationType: kind
    width: 36
    height: 36

    Rectangle {
        visible: shape.kind !== "polygon"
        anchors.fill: parent
        radius: shape.kind === "circle" ? width / 2 : 4
        color: shape.tint
        border.color: Qt.darker(shape.tint, 1.5)
        border.width: 2
    }
    Canvas {
        visible: shape.kind === "polygon"
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.fillStyle = shape.tint
            ctx.beginPath(); ctx.moveTo(0, height); ctx.lineTo(width, height); ctx.lineTo(width / 2, 0)
            ctx.closePath(); ctx.fill()
        }
    }

    Loader {
        sourceComponent: shape.kind === "circle" ? circle : shape.kind === "polygon" ? polygon : box
    }
    Component { id: box; BoxCollider { owningEntity: shape; density: 1; friction: 0.5; restitution: 0.2 } }
    Component { id: circle; CircleCollider { owningEntity: shape; radius: shape.width / 2; density: 1; restitution: 0.5 } }
    Component {
        id: polygon
        PolygonCollider {
            owningEntity: shape
            density: 1
            vertices: [Qt.point(0, shape.height), Qt.point(shape.width, shape.height), Qt.point(shape.width / 2, 0)]
        }
    }
}

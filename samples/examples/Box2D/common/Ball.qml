import QtQuick 2.15
import Nimbo 2.0

// A dynamic ball; (x, y) is the top-left corner of its bounding square.
Rectangle {
    id: root

    property alias body: body
    property alias fixture: circle

    width: 40
    height: width
    radius: width / 2
    color: "#4fc3f7"
    border.color: "#01579b"

    Body {
        id: body
        target: root
        bodyType: Body.Dynamic
        Circle { id: circle; radius: root.width / 2; density: 1; friction: 0.6; restitution: 0.2 }
    }
}

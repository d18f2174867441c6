import QtQuick 2.15
import Nimbo 2.0

// A dynamic box that fills its rectangle.
Rectangle {
    id: root

    property alias body: body
    property alias fixture: box

    width: 40
    height: 40
    color: "#ffb74d"
    border.color: "#e65100"

    Body {
        id: body
        target: root
        bodyType: Body.Dynamic
        Box { id: box; width: root.width; height: root.height; density: 1; friction: 0.4 }
    }
}

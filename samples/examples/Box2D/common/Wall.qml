import QtQuick 2.15
import Nimbo 2.0

// A static block that fills its rectangle.
Rectangle {
    id: root

    property alias body: body
    property alias fixture: box

    color: "#546e7a"

    Body {
        id: body
        target: root
        Box { id: box; width: root.width; height: root.height; friction: 0.6 }
    }
}

import QtQuick 2.15
import Nimbo 2.0

// A crate the player placed in the workshop.
EntityBase {
    entityType: "crate"
    width: 32
    height: 32

    Image {
        anchors.fill: parent
        source: "../../levels/images/crate.png"
    }
    BoxCollider {
        density: 0.0005
        friction: 0.7
    }
}

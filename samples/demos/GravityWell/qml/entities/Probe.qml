import QtQuick 2.15
import Nimbo 2.0

// The probe: a small dynamic body that the wells pull on. Bullet, so a fast
// pass by a planet never skips through it.
EntityBase {
    id: probe

    readonly property real radius: 8
    property alias collider: collider

    signal touched(var entity)

    entityType: "probe"
    width: radius * 2
    height: radius * 2

    Rectangle {
        anchors.fill: parent
        radius: probe.radius
        color: "#e0f7fa"
        border.color: "#00e5ff"
        border.width: 2
    }

    CircleCollider {
        id: collider
        radius: probe.radius
        density: 0.002
        linearDamping: 0
        angularDamping: 0
        bullet: true
        sleepingAllowed: false
        fixture.onBeginContact: {
            var entity = other.getBody().target
            if (entity && entity.entityType)
                probe.touched(entity)
        }
    }
}

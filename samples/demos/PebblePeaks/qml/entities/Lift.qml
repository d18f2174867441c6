import QtQuick 2.15
import Nimbo 2.0

// A moving platform: a kinematic body that travels from point to point of
// its path (the top-left corners it visits, in level pixels) and back to the
// first, resting a moment at each so that stepping on and off is easy. It
// moves by velocity, so whatever stands on it is carried along.
EntityBase {
    id: lift

    property var pathPoints: []
    property real speed: 80 // pixels per second
    property real restTime: 0.8 // seconds at each point
    property int targetIndex: 1
    property real restLeft: 0
    property alias collider: collider

    // Called after each step: heads for the next point, arriving exactly.
    function advance(dt) {
        if (pathPoints.length < 2) {
            collider.linearVelocity = Qt.point(0, 0)
            return
        }
        if (restLeft > 0) {
            restLeft -= dt
            collider.linearVelocity = Qt.point(0, 0)
            return
        }
        var target = pathPoints[targetIndex % pathPoints.length]
        var dx = target[0] - x, dy = target[1] - y
        var distance = Math.sqrt(dx * dx + dy * dy)
        var reach = speed * dt
        if (distance <= reach) {
            targetIndex = (targetIndex + 1) % pathPoints.length
            restLeft = restTime
            collider.linearVelocity = Qt.point(dx / dt, dy / dt)
        } else {
            collider.linearVelocity = Qt.point(dx / distance * speed, dy / distance * speed)
        }
    }

    entityType: "lift"
    poolingEnabled: true
    toStoreProperties: ["width", "pathPoints", "speed"]
    width: 120
    height: 20

    onEntityCreated: {
        targetIndex = 1
        restLeft = 0
    }

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: "#78909c"; border.color: "#37474f"; border.width: 2
        Rectangle { x: 6; y: 5; width: parent.width - 12; height: 4; radius: 2; color: "#ffca28" }
    }

    BoxCollider {
        id: collider
        bodyType: Body.Kinematic
        friction: 0
    }
}

import QtQuick 2.15
import Nimbo 2.0

// The player: a round bird that bounces off every platform it lands on;
// the arrow keys steer it sideways.
EntityBase {
    id: hopper

    property alias collider: collider
    property alias controller: controller

    entityType: "hopper"
    width: 36
    height: 36

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#ff8a65"; border.color: "#bf360c"; border.width: 3
        Rectangle { x: 20; y: 9; width: 9; height: 9; radius: 4.5; color: "white"
            Rectangle { x: 4; y: 3; width: 4; height: 4; radius: 2; color: "#1b1b1b" } }
        Rectangle { x: 28; y: 17; width: 10; height: 6; radius: 3; color: "#ffca28" }
        Rectangle {
            // The wing flaps up while rising.
            x: 4; y: collider.linearVelocity.y < 0 ? 10 : 18
            width: 14; height: 8; radius: 4; color: "#e64a19"
        }
    }

    CircleCollider {
        id: collider
        radius: 18
        density: 0.002
        friction: 0
        restitution: 0
        fixedRotation: true
    }

    TwoAxisController {
        id: controller
        focus: true
    }
}

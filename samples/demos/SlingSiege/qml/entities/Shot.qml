import QtQuick 2.15
import Nimbo 2.0

// The stone the sling throws; pooled, one a throw. It is no bullet: its
// hits are solved in the step together with the joints they pull on, and
// at the sling's top speed it moves less than its own width a step.
EntityBase {
    id: root

    property alias collider: collider
    property int restingSteps: 0
    property int flightSteps: 0
    property bool struck: false

    entityType: "shot"
    poolingEnabled: true
    width: 20
    height: 20

    onEntityCreated: {
        restingSteps = 0
        flightSteps = 0
        struck = false
    }

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: Qt.resolvedUrl("../atlas/sling-siege.json")
        frameNames: ["shot"]
        running: false
    }
    CircleCollider {
        id: collider
        radius: 10
        density: 0.004
        friction: 0.6
        restitution: 0.2
        // It stops rolling soon after it lands.
        angularDamping: 3
        fixture.onBeginContact: root.struck = true
    }
}

import QtQuick 2.15
import Nimbo 2.0

// The player's ship. The controller's axes fly it, the fire action is held
// to shoot; while shielded it glows and nothing hurts it.
EntityBase {
    id: player

    property alias controller: controller
    property alias collider: collider
    property url atlas
    property bool shielded: false
    property bool firing: false

    signal touched(var entity)

    entityType: "player"
    width: 56
    height: 32

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: player.atlas
        frameNames: ["player_0", "player_1"]
        frameRate: 12
    }
    Rectangle {
        visible: player.shielded
        anchors.centerIn: parent
        width: 70; height: 48; radius: 24
        color: "#3300b4d8"
        border.color: "#90e0ef"
        border.width: 2
    }

    BoxCollider {
        id: collider
        x: 8; y: 8
        width: 42; height: 16
        density: 0.002
        gravityScale: 0
        fixedRotation: true
        sleepingAllowed: false
        sensor: true
        categories: Box.Category1
        collidesWith: Box.Category2 | Box.Category4 | Box.Category5
        fixture.onBeginContact: {
            var entity = other.getBody().target
            if (entity && entity.entityType)
                player.touched(entity)
        }
    }

    TwoAxisController {
        id: controller
        inputActionsToKeyCode: ({ "up": Qt.Key_Up, "down": Qt.Key_Down, "left": Qt.Key_Left,
                                  "right": Qt.Key_Right, "fire": Qt.Key_Space })
        onInputActionPressed: if (actionName === "fire") player.firing = true
        onInputActionReleased: if (actionName === "fire") player.firing = false
    }
}

import QtQuick 2.15
import Nimbo 2.0

// The flag at the end of a level: touching it clears the level.
EntityBase {
    id: goal

    entityType: "goal"
    poolingEnabled: true
    width: 40
    height: 96

    TexturePackerAnimatedSpriteNimbo {
        anchors.fill: parent
        source: "../art/peaks.json"
        frameNames: ["flag_0", "flag_1", "flag_2", "flag_3"]
        frameRate: 6
        running: goal.visible
    }

    BoxCollider {
        x: 2; width: 16
        bodyType: Body.Static
        sensor: true
    }
}

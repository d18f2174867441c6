import QtQuick 2.15
import Nimbo 2.0

// A one-way wooden ledge: the hero jumps up through it from below and lands
// on its top (the game switches the contact off otherwise).
EntityBase {
    id: ledge

    entityType: "ledge"
    poolingEnabled: true
    toStoreProperties: ["width"]
    width: 120
    height: 16

    Rectangle { anchors.fill: parent; radius: 4; color: "#c58b4c"; border.color: "#7a4f26"; border.width: 2 }
    Row {
        x: 10; y: 4
        spacing: 28
        Repeater { model: Math.max(1, Math.floor((ledge.width - 20) / 30) + 1); Rectangle { width: 3; height: 8; color: "#7a4f26" } }
    }

    BoxCollider { bodyType: Body.Static; friction: 0 }
}

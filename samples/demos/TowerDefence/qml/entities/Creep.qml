import QtQuick 2.15
import Nimbo 2.0

// A creep walking the road's waypoints; its variation is "runner" (quick
// and frail) or "brute" (slow and tough). Pooled, since every wave reuses
// the creeps of the waves before. Its position is its centre.
EntityBase {
    id: creep

    property real hp: 1
    property real maxHp: 1
    property real speed: 60   // pixels per second along the road
    property real walked: 0   // seconds on the road, so towers aim at the one ahead
    property alias path: path

    // Back to the road's start, walking.
    function launch(waypoints) {
        path.running = false
        path.waypoints = waypoints
        path.reset()
        walked = 0
        path.running = true
    }

    entityType: "creep"
    variationType: "runner"
    poolingEnabled: true

    Rectangle {
        readonly property real size: creep.variationType === "brute" ? 30 : 22
        x: -size / 2; y: -size / 2
        width: size; height: size; radius: creep.variationType === "brute" ? 6 : size / 2
        color: creep.variationType === "brute" ? "#6a1b9a" : "#c62828"
        border.color: "#1a1a1a"; border.width: 2
        Rectangle { x: parent.width * 0.55; y: parent.height * 0.25; width: 5; height: 5; radius: 2.5; color: "#fff59d" }
    }
    Rectangle {
        // What is left of its hit points.
        x: -14; y: -24
        width: 28 * Math.max(0, creep.hp / creep.maxHp); height: 4
        color: creep.hp / creep.maxHp > 0.5 ? "#66bb6a" : "#ffa726"
    }

    CircleCollider {
        x: -12; y: -12
        radius: 12
        sensor: true
        gravityScale: 0
        // Moved by its path, not by forces: it must stay awake for contacts.
        sleepingAllowed: false
        categories: Box.Category2
        collidesWith: Box.Category1 | Box.Category3
    }

    PathMovement {
        id: path
        running: false
        waypoints: game.waypoints
        velocity: creep.speed
        rotationAnimationEnabled: false
        onPathCompleted: game.creepEscaped(creep)
    }
}

import QtQuick 2.15
import Nimbo 2.0

// Guards patrol waypoint paths with PathMovement: one walks its round for
// ever, one walks it three times and stops, one goes once. Pause and resume
// them, or reset them to their first waypoint.
GameWindow {
    id: root

    width: 800
    height: 600
    title: "Path Patrol"
    activeScene: scene

    EntityManager { id: entityManager; entityContainer: scene }

    Scene {
        id: scene
        width: 800
        height: 600

        Rectangle { anchors.fill: parent; color: "#33691e" }

        Repeater {
            id: guards
            model: [
                { colour: "#ffca28", loops: -1, speed: 140,
                  points: [Qt.point(80, 80), Qt.point(360, 80), Qt.point(360, 260), Qt.point(80, 260)] },
                { colour: "#4fc3f7", loops: 3, speed: 180,
                  points: [Qt.point(460, 100), Qt.point(720, 160), Qt.point(600, 320)] },
                { colour: "#f06292", loops: 1, speed: 100,
                  points: [Qt.point(100, 420), Qt.point(300, 360), Qt.point(500, 460), Qt.point(700, 380)] }
            ]
            delegate: Item {
                property alias guard: guard
                property alias path: path
                // The route drawn on the ground.
                Canvas {
                    width: 800; height: 600
                    onPaint: {
                        var ctx = getContext("2d"), p = modelData.points
                        ctx.strokeStyle = Qt.lighter(modelData.colour, 1.2); ctx.globalAlpha = 0.5
                        ctx.lineWidth = 3; ctx.setLineDash([8, 6])
                        ctx.beginPath(); ctx.moveTo(p[0].x + 15, p[0].y + 15)
                        for (var i = 1; i < p.length; ++i) ctx.lineTo(p[i].x + 15, p[i].y + 15)
                        if (modelData.loops !== 1) ctx.closePath()
                        ctx.stroke()
                    }
                }
                EntityBase {
                    id: guard
                    entityType: "guard"
                    width: 30; height: 30
                    transformOrigin: Item.Center
                    property int reached: 0
                    property bool done: false
                    Rectangle {
                        anchors.fill: parent; radius: 6
                        color: modelData.colour; border.color: Qt.darker(modelData.colour, 1.6); border.width: 2
                        // The nose shows where the guard is heading.
                        Rectangle { x: parent.width - 8; y: parent.height / 2 - 4; width: 8; height: 8; radius: 4; color: "#263238" }
                    }
                    PathMovement {
                        id: path
                        waypoints: modelData.points
                        velocity: modelData.speed
                        loops: modelData.loops
                        onWaypointReached: ++guard.reached
                        onPathCompleted: guard.done = true
                    }
                }
                Text {
                    x: guard.x; y: guard.y - 22
                    color: "white"; font.pixelSize: 13
                    text: (modelData.loops < 0 ? "endless" : modelData.loops + "x") + (guard.done ? ", done" : ", " + guard.reached + " reached")
                }
            }
        }

        Row {
            x: 20; y: 540
            spacing: 10
            StyledButton {
                objectName: "pauseButton"
                property bool paused: false
                text: paused ? "Resume" : "Pause"
                width: 120; height: 40
                onClicked: {
                    paused = !paused
                    for (var i = 0; i < guards.count; ++i)
                        guards.itemAt(i).path.paused = paused
                }
            }
            StyledButton {
                text: "Reset"
                width: 120; height: 40
                onClicked: {
                    for (var i = 0; i < guards.count; ++i) {
                        var item = guards.itemAt(i)
                        item.guard.done = false
                        item.guard.reached = 0
                        item.path.reset()
                        item.path.start()
                    }
                }
            }
        }
    }
}

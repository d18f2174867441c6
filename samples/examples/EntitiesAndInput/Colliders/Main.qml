import QtQuick 2.15
import Nimbo 2.0

// The three collider components on entities: boxes, circles and triangles
// fall onto a ramp; a sensor zone, a collider in collision-testing-only
// mode, counts what passes through it; hiding the crate takes its collider
// out of the world until it is shown again. Click to drop a shape.
GameWindow {
    id: root

    property int inZone: 0
    property int passedZone: 0

    function drop(x, y) {
        var kinds = ["box", "circle", "polygon"]
        var tints = ["#ffb74d", "#4fc3f7", "#aed581"]
        var index = Math.floor(Math.random() * 3)
        entityManager.createEntityFromUrlWithProperties(Qt.resolvedUrl("Shape.qml"),
            { x: x - 18, y: y - 18, kind: kinds[index], tint: tints[index] })
    }

    width: 800
    height: 600
    title: "Collider Components"
    activeScene: scene

    EntityManager {
        id: entityManager
        entityContainer: scene
    }

    Scene {
        id: scene
        width: 800
        height: 600

        Rectangle { anchors.fill: parent; color: "#263238" }

        PhysicsWorld {
            id: world
            gravity.y: 12
            debugDrawVisible: debugSwitch.checked
        }

        // A ramp of a static polygon, and the floor.
        EntityBase {
            entityType: "wall"
            x: 0; y: 360; width: 420; height: 120
            Canvas {
                anchors.fill: parent
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.fillStyle = "#546e7a"
                    ctx.beginPath(); ctx.moveTo(0, 0); ctx.lineTo(420, 100); ctx.lineTo(420, 120); ctx.lineTo(0, 120)
                    ctx.closePath(); ctx.fill()
                }
            }
            PolygonCollider {
                bodyType: Body.Static
                vertices: [Qt.point(0, 0), Qt.point(420, 100), Qt.point(420, 120), Qt.point(0, 120)]
            }
        }
        EntityBase {
            entityType: "wall"
            y: 560; width: 800; height: 40
            Rectangle { anchors.fill: parent; color: "#37474f" }
            BoxCollider { bodyType: Body.Static; friction: 0.6 }
        }
        EntityBase {
            entityType: "wall"
            x: 800; y: -400; width: 20; height: 1000
            BoxCollider { bodyType: Body.Static }
        }
        EntityBase {
            entityType: "wall"
            x: -20; y: -400; width: 20; height: 1000
            BoxCollider { bodyType: Body.Static }
        }

        // The sensor zone: it follows its entity and only reports contacts.
        EntityBase {
            id: zone
            entityType: "zone"
            x: 460; y: 360; width: 160; height: 180
            Rectangle {
                anchors.fill: parent
                color: root.inZone > 0 ? "#4081c784" : "#20ffffff"
                border.color: "#81c784"
                border.width: 2
            }
            Text {
                anchors.centerIn: parent
                color: "white"
                font.pixelSize: 16
                horizontalAlignment: Text.AlignHCenter
                text: "Sensor zone\n" + root.inZone + " inside\n" + root.passedZone + " entered"
            }
            BoxCollider {
                function isShape(fixture) { return fixture.getBody().target.entityType === "shape" }
                collisionTestingOnlyMode: true
                fixture.onBeginContact: {
                    if (isShape(other)) { ++root.inZone; ++root.passedZone }
                }
                fixture.onEndContact: {
                    if (isShape(other))
                        --root.inZone
                }
            }
        }

        EntityBase {
            id: crate
            entityType: "crate"
            x: 680; y: 80; width: 60; height: 60
            Rectangle { anchors.fill: parent; color: "#a1887f"; border.color: "#5d4037"; border.width: 3 }
            BoxCollider { density: 1; friction: 0.5 }
        }

        Row {
            x: 20; y: 16
            spacing: 10
            StyledButton {
                objectName: "hideCrateButton"
                text: crate.visible ? "Hide crate" : "Show crate"
                width: 130; height: 40
                onClicked: crate.visible = !crate.visible
            }
            StyledButton {
                id: debugSwitch
                property bool checked: false
                text: checked ? "Debug drawing: on" : "Debug drawing: off"
                width: 190; height: 40
                onClicked: checked = !checked
            }
            StyledButton {
                text: "Clear shapes"
                width: 130; height: 40
                onClicked: entityManager.removeEntitiesByFilter(["shape"])
            }
        }

        MouseArea {
            anchors.fill: parent
            z: -1
            onClicked: root.drop(mouse.x, Math.min(mouse.y, 300))
        }

        Component.onCompleted: {
            for (var i = 0; i < 6; ++i)
                root.drop(60 + i * 60, 120 + (i % 2) * 50)
        }
    }
}

import QtQuick 2.15
import Nimbo 2.0

// Bodies of all three types with every kind of shape: drop, bounce, rest,
// drag them with the mouse and watch the contact counters. The scene is
// 800 x 600 and letterboxes into any window size; the world fills it, so
// bodies, the debug drawing and the mouse share the scene's coordinates.
GameWindow {
    id: root

    property int contactsBegun: 0
    property int touching: 0

    property alias world: world
    property alias debugDrawing: debugDraw.visible

    width: 800
    height: 600
    title: "Physics Shapes"
    color: "#20242c"
    activeScene: scene

    // Each dynamic shape counts the fixtures it touches; the window sums them up.
    function noteBegin(shape) { ++shape.contacts; ++contactsBegun; ++touching }
    function noteEnd(shape) { --shape.contacts; --touching }

    Shortcut {
        sequence: "D"
        onActivated: debugDraw.visible = !debugDraw.visible
    }

    Scene {
        id: scene
        objectName: "scene"

        width: 800
        height: 600

        World {
            id: world
            anchors.fill: parent
        }

        // --- Static scenery: a ground box, a ramp edge, a hilly chain and walls.
        Item {
            id: ground
            x: 0; y: 560; width: scene.width; height: 40
            Body {
                target: ground
                Box { width: ground.width; height: ground.height; friction: 0.6 }
            }
            Rectangle { anchors.fill: parent; color: "#3b4252" }
        }

        Item {
            id: walls
            Body {
                target: walls
                Box { x: -20; y: -400; width: 20; height: 1000 }
                Box { x: scene.width; y: -400; width: 20; height: 1000 }
            }
        }

        Item {
            id: ramp
            Body {
                target: ramp
                Edge { vertices: [Qt.point(40, 300), Qt.point(300, 380)]; friction: 0.3 }
            }
            Canvas {
                width: scene.width; height: scene.height
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.strokeStyle = "#ebcb8b"; ctx.lineWidth = 3
                    ctx.beginPath(); ctx.moveTo(40, 300); ctx.lineTo(300, 380); ctx.stroke()
                }
            }
        }

        Item {
            id: hills
            // Box2D chains collide on one side; listed right to left on screen
            // their solid side faces up.
            property var points: [Qt.point(780, 470), Qt.point(700, 500), Qt.point(620, 450),
                                  Qt.point(540, 500), Qt.point(460, 480)]
            Body {
                target: hills
                Chain { vertices: hills.points; friction: 0.5 }
            }
            Canvas {
                width: scene.width; height: scene.height
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.strokeStyle = "#a3be8c"; ctx.lineWidth = 3
                    ctx.beginPath()
                    ctx.moveTo(hills.points[0].x, hills.points[0].y)
                    for (var i = 1; i < hills.points.length; ++i)
                        ctx.lineTo(hills.points[i].x, hills.points[i].y)
                    ctx.stroke()
                }
            }
        }

        // --- Kinematic bodies: a turning paddle and a platform going to and fro.
        Item {
            id: paddle
            x: 380; y: 240; width: 140; height: 14
            Body {
                target: paddle
                bodyType: Body.Kinematic
                angularVelocity: 60
                Box { width: paddle.width; height: paddle.height }
            }
            Rectangle { anchors.fill: parent; radius: 4; color: "#b48ead" }
        }

        Item {
            id: platform
            x: 80; y: 470; width: 120; height: 16
            Body {
                id: platformBody
                target: platform
                bodyType: Body.Kinematic
                linearVelocity: Qt.point(80, 0)
                Box { width: platform.width; height: platform.height; friction: 0.8 }
            }
            Rectangle { anchors.fill: parent; radius: 4; color: "#88c0d0" }
        }

        Timer {
            interval: 3000; running: true; repeat: true
            onTriggered: platformBody.linearVelocity = Qt.point(-platformBody.linearVelocity.x, 0)
        }

        // --- Dynamic bodies: boxes, circles and triangles falling from above.
        Component {
            id: boxComponent
            Item {
                id: shape
                property int contacts: 0
                width: 36; height: 36
                Body {
                    id: body
                    target: shape
                    bodyType: Body.Dynamic
                    Box {
                        width: shape.width; height: shape.height
                        density: 1; friction: 0.4; restitution: 0.1
                        onBeginContact: root.noteBegin(shape)
                        onEndContact: root.noteEnd(shape)
                    }
                }
                Rectangle {
                    anchors.fill: parent; radius: 3; color: "#d08770"
                    border.color: mouseArea.dragged === body ? "white" : "transparent"; border.width: 2
                }
                Text { anchors.centerIn: parent; text: shape.contacts; color: "#20242c"; font.pixelSize: 14; font.bold: true }
            }
        }

        Component {
            id: circleComponent
            Item {
                id: shape
                property int contacts: 0
                width: 36; height: 36
                Body {
                    id: body
                    target: shape
                    bodyType: Body.Dynamic
                    Circle {
                        radius: shape.width / 2
                        density: 1; restitution: 0.6
                        onBeginContact: root.noteBegin(shape)
                        onEndContact: root.noteEnd(shape)
                    }
                }
                Rectangle {
                    anchors.fill: parent; radius: width / 2; color: "#bf616a"
                    border.color: mouseArea.dragged === body ? "white" : "transparent"; border.width: 2
                    // A spoke shows the circle turning.
                    Rectangle { x: parent.width / 2 - 1; width: 2; height: parent.height / 2; color: "#20242c"; opacity: 0.4 }
                }
                Text { anchors.centerIn: parent; text: shape.contacts; color: "#eceff4"; font.pixelSize: 14; font.bold: true }
            }
        }

        Component {
            id: triangleComponent
            Item {
                id: shape
                property int contacts: 0
                width: 40; height: 36
                Body {
                    id: body
                    target: shape
                    bodyType: Body.Dynamic
                    Polygon {
                        vertices: [Qt.point(0, shape.height), Qt.point(shape.width, shape.height),
                                   Qt.point(shape.width / 2, 0)]
                        density: 1; friction: 0.4
                        onBeginContact: root.noteBegin(shape)
                        onEndContact: root.noteEnd(shape)
                    }
                }
                Canvas {
                    anchors.fill: parent
                    onPaint: {
                        var ctx = getContext("2d")
                        ctx.fillStyle = "#ebcb8b"
                        ctx.beginPath(); ctx.moveTo(0, height); ctx.lineTo(width, height)
                        ctx.lineTo(width / 2, 0); ctx.closePath(); ctx.fill()
                    }
                }
                Text {
                    anchors.centerIn: parent; anchors.verticalCenterOffset: 7
                    text: shape.contacts; color: "#20242c"; font.pixelSize: 14; font.bold: true
                }
            }
        }

        Timer {
            id: spawner
            property int made: 0
            interval: 250; running: made < 36; repeat: true
            onTriggered: {
                var kinds = [boxComponent, circleComponent, triangleComponent]
                kinds[made % 3].createObject(world, {
                    x: 60 + (made * 97) % 640, y: -40 - (made % 4) * 10, rotation: (made * 37) % 360 })
                ++made
            }
        }

        // --- Dragging: the body under the mouse is pulled towards the pointer.
        MouseArea {
            id: mouseArea

            property var dragged: null

            anchors.fill: parent
            onPressed: {
                var point = mapToItem(world, mouse.x, mouse.y)
                var body = world.bodyAt(point)
                dragged = body && body.bodyType === Body.Dynamic ? body : null
            }
            onReleased: dragged = null

            Timer {
                interval: 16; repeat: true; running: mouseArea.dragged !== null
                onTriggered: {
                    var body = mouseArea.dragged
                    var centre = body.getWorldCenter()
                    // A resting body sleeps; it must wake to follow the pointer.
                    body.awake = true
                    var pointer = mouseArea.mapToItem(world, mouseArea.mouseX, mouseArea.mouseY)
                    body.linearVelocity = Qt.point((pointer.x - centre.x) * 8, (pointer.y - centre.y) * 8)
                }
            }
        }

        Text {
            x: 12; y: 10
            color: "#eceff4"
            font.pixelSize: 16
            text: "contacts begun: " + root.contactsBegun + "    touching now: " + root.touching
                  + "\nbodies: " + spawner.made + " dynamic, 2 kinematic, 4 static — drag a body with the mouse"
        }

        // Box2D's own view of the bodies, over the drawing: D or the button.
        DebugDraw {
            id: debugDraw
            objectName: "debugDraw"
            anchors.fill: parent
            world: world
            visible: false
            opacity: 0.6
        }

        Rectangle {
            objectName: "debugDrawButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 10
            width: toggleLabel.width + 20; height: 28
            radius: 4
            color: toggleArea.pressed ? "#5e6a82" : "#4c566a"
            Text {
                id: toggleLabel
                anchors.centerIn: parent
                color: "#eceff4"
                text: (debugDraw.visible ? "Hide" : "Show") + " debug drawing (D)"
            }
            MouseArea {
                id: toggleArea
                anchors.fill: parent
                onClicked: debugDraw.visible = !debugDraw.visible
            }
        }
    }
}

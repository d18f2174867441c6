import QtQuick 2.15
import Nimbo 2.0

// A physics scene built from a scene file of the kit's own, written in the
// format of the RUBE scene editor: bodies with polygon and circle fixtures,
// pictures attached to them, a seesaw on a revolute joint with limits, a
// paddle wheel on a motorised one, and a bumper made by the game's own body
// component. The ball drops on the seesaw and throws the crates. R imports
// the scene again; D shows the physics shapes.
GameWindow {
    id: root

    property int bodyCount: parser.importedBodies.length

    function importScene() {
        parser.clearLevel()
        parser.setupLevelFromJSON(Qt.resolvedUrl("scenes/machine.json"), world, level)
    }

    width: 800
    height: 600
    title: "Scene Import"
    activeScene: scene

    EntityManager {
        id: entityManager
        entityContainer: level
    }

    Scene {
        id: scene
        objectName: "scene"
        width: 800
        height: 600
        focus: true

        Keys.onPressed: {
            if (event.key === Qt.Key_R)
                root.importScene()
            else if (event.key === Qt.Key_D)
                world.debugDrawVisible = !world.debugDrawVisible
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#1a237e" }
                GradientStop { position: 1; color: "#4fc3f7" }
            }
        }

        PhysicsWorld {
            id: world
            objectName: "world"
            z: 10
        }

        // The scene's origin is its bottom-left corner, as the file's y points up.
        Item {
            id: level
            objectName: "level"
            y: scene.height
        }

        RubeParser {
            id: parser
            objectName: "parser"
        }

        Text {
            x: 20; y: 14
            color: "white"
            font.pixelSize: 16
            text: "Imported from machine.json: " + root.bodyCount + " bodies, "
                  + parser.importedImages.length + " pictures, " + parser.importedJoints.length
                  + " joints.   R: import again   D: physics shapes"
        }
    }

    Component.onCompleted: importScene()
}

import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// The debug view as QML declares it.
TestCase {
    id: root
    name: "DebugDraw"

    Component {
        id: sceneComponent
        Item {
            property alias world: world
            property alias view: view
            property alias combined: combined
            World { id: world; running: false }
            DebugDraw { id: view }
            DebugDraw { id: combined; flags: DebugDraw.Shape | DebugDraw.Joint; world: world }
        }
    }

    function test_defaults() {
        var scene = createTemporaryObject(sceneComponent, root)
        compare(scene.view.axisScale, 0.5)
        compare(scene.view.flags, DebugDraw.Everything)
        compare(DebugDraw.Everything, 31)
        // A view that names no world takes the current one.
        verify(scene.view.world === scene.world)
        verify(scene.view.world === Box2D.defaultWorld)
    }

    function test_flagsCombine() {
        var scene = createTemporaryObject(sceneComponent, root)
        compare(scene.combined.flags, 3)
    }

    function test_destroyedWorldIsForgotten() {
        var scene = createTemporaryObject(sceneComponent, root)
        scene.world.destroy()
        tryVerify(function() { return scene.combined.world === null })
    }
}

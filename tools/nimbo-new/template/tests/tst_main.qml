import QtQuick 2.15
import QtTest 1.15
import Nimbo 2.0

// The game's first test: its main file loads, and the first crate falls onto
// the ground under the engine's loop.
TestCase {
    id: testCase
    name: "Main"
    when: windowShown

    function test_firstCrateFallsToTheGround() {
        var component = Qt.createComponent(Qt.resolvedUrl("../qml/Main.qml"))
        compare(component.status, Component.Ready, component.errorString())
        var game = component.createObject(null)
        verify(game)
        compare(game.crates, 1)
        var crate = null
        tryVerify(function() {
            var kids = game.activeScene.children
            for (var i = 0; i < kids.length; ++i)
                if (kids[i].width === 30 && kids[i].height === 30)
                    crate = kids[i]
            return crate !== null && crate.y > 200
        }, 5000, "the crate falls")
        game.destroy()
    }
}

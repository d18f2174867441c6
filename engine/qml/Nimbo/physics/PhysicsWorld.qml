import QtQuick 2.5
import Nimbo 2.0

// A physics world with a game's defaults: no gravity, 30 steps a second, the
// size of its parent, and a debug drawing above the game in debug builds.
World {
    id: root

    property int updatesPerSecondForPhysics: 30
    property alias debugDraw: debugDraw
    property alias debugDrawVisible: debugDraw.visible

    gravity.y: 0
    timeStep: 1 / updatesPerSecondForPhysics
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    z: 1

    DebugDraw {
        id: debugDraw
        world: root
        anchors.fill: parent
        opacity: 0.5
        visible: system.debugBuild
    }
}

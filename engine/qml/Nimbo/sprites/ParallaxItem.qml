import QtQuick 2.5

// A layer that moves by a fraction of its target's movement: with ratio 1 it
// moves with the target, with 0 it stays where it is on the screen.
Item {
    id: root

    property Item parallaxPositionTarget: parent
    property point ratio: Qt.point(1, 1)

    property real __lastX: 0
    property real __lastY: 0

    function __remember() {
        if (parallaxPositionTarget) {
            __lastX = parallaxPositionTarget.x
            __lastY = parallaxPositionTarget.y
        }
    }

    onParallaxPositionTargetChanged: __remember()
    Component.onCompleted: __remember()

    Connections {
        target: root.parallaxPositionTarget
        function onXChanged() {
            var x = root.parallaxPositionTarget.x
            root.x += (root.__lastX - x) * (1 - root.ratio.x)
            root.__lastX = x
        }
        function onYChanged() {
            var y = root.parallaxPositionTarget.y
            root.y += (root.__lastY - y) * (1 - root.ratio.y)
            root.__lastY = y
        }
    }
}

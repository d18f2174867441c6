import QtQuick 2.15
import Nimbo 2.0

// An endless background that scrolls by itself on the game loop: three
// copies in a row (or a column) move together, and when they have moved by
// the first two copies' length they jump back by that length, where the
// third copy looks exactly like the first did. As large as its first image.
Item {
    id: root

    property url sourceImage: ""
    property url sourceImage2: ""
    // Mirroring the second copy lets a single picture tile without a seam.
    property bool mirrorSecondImage: String(sourceImage2) === ""
    // Pixels per second. A non-zero x scrolls horizontally, otherwise a
    // non-zero y scrolls vertically.
    property point movementVelocity: Qt.point(0, 0)
    property point ratio: Qt.point(1, 1)
    property bool running: true
    property alias image: first

    property bool __vertical: false
    readonly property real __span: __vertical ? first.height + second.height : first.width + second.width
    // The latest position off the limits and the latest whole move to it,
    // in pixels. The step that a limit cut short is taken to be as long as
    // that whole move: the animation does not say how far it would have gone.
    property real __lastFree: 0
    property real __wholeMove: 0
    property bool __jumping: false

    function resetBackgrounds() {
        __place(0, 0)
        __wholeMove = 0
    }

    // A change of direction starts the new one from the beginning, so that
    // the copies of a column never stand off to the side and back.
    function __chooseDirection() {
        var vertical = movementVelocity.x !== 0 ? false : movementVelocity.y !== 0 ? true : __vertical
        if (vertical !== __vertical) {
            __vertical = vertical
            resetBackgrounds()
        }
    }

    // Puts the copies somewhere without counting it as a move.
    function __place(x, y) {
        __jumping = true
        mover.x = x
        mover.y = y
        __jumping = false
        __lastFree = __vertical ? y : x
    }

    function __jumpTo(value) {
        if (__vertical)
            __place(0, value)
        else
            __place(value, 0)
    }

    function __moved(value) {
        if (__jumping || value === 0 || value === -__span)
            return
        __wholeMove = Math.abs(value - __lastFree)
        __lastFree = value
    }

    // The animation stopped the copies on a limit; they jump to the other
    // end and go on by what the step had left, so the scrolling keeps its
    // pace across the jump.
    function __limitReached(velocity) {
        var limit = velocity > 0 ? 0 : -__span
        var overshoot = Math.min(Math.max(__wholeMove - Math.abs(limit - __lastFree), 0), __span)
        __jumpTo(velocity > 0 ? -__span + overshoot : -overshoot)
    }

    width: first.width
    height: first.height

    onMovementVelocityChanged: __chooseDirection()
    Component.onCompleted: __chooseDirection()

    MovementAnimation {
        target: mover
        property: "x"
        running: root.running && !root.__vertical
        velocity: root.movementVelocity.x * root.ratio.x
        maxPropertyValue: 0
        minPropertyValue: -root.__span
        onLimitReached: root.__limitReached(velocity)
    }

    MovementAnimation {
        target: mover
        property: "y"
        running: root.running && root.__vertical
        velocity: root.movementVelocity.y * root.ratio.y
        maxPropertyValue: 0
        minPropertyValue: -root.__span
        onLimitReached: root.__limitReached(velocity)
    }

    Item {
        id: mover
        width: root.__vertical ? first.width : root.__span + first.width
        height: root.__vertical ? root.__span + first.height : first.height

        onXChanged: if (!root.__vertical) root.__moved(x)
        onYChanged: if (root.__vertical) root.__moved(y)

        MultiResolutionImage {
            id: first
            source: root.sourceImage
        }
        MultiResolutionImage {
            id: second
            x: root.__vertical ? 0 : first.width
            y: root.__vertical ? first.height : 0
            source: String(root.sourceImage2) === "" ? root.sourceImage : root.sourceImage2
            mirrorX: root.mirrorSecondImage && !root.__vertical
            mirrorY: root.mirrorSecondImage && root.__vertical
        }
        MultiResolutionImage {
            x: root.__vertical ? 0 : root.__span
            y: root.__vertical ? root.__span : 0
            source: root.sourceImage
        }
    }
}

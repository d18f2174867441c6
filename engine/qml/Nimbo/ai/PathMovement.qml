import QtQuick 2.5
import Nimbo 2.0

// Moves its owning entity along waypoints at a constant speed, turning it to
// face each leg, once, a number of times, or for ever (any negative `loops`).
// The moves are Qt Quick animations, so pausing the game pauses them too.
ComponentBase {
    id: root

    property var waypoints
    property real velocity: 100 // pixels per second
    property int rotationAnimationDuration: 200 // milliseconds
    property bool rotationAnimationEnabled: true
    property bool running: true
    property bool paused: false
    property int loops: 1
    property bool posAnimationEnabled: true
    property int currentWaypointIndex: 0
    property real completePathAnimationDuration: 0 // milliseconds

    // Per waypoint index: the leg that leaves it ({ duration, rotation }).
    property var __legs: []
    property int __loopCount: 0
    property bool __stopping: false
    property bool __started: false

    signal pathCompleted()
    signal waypointReached(int waypointIndex)

    function start() { running = true }
    function stop() { running = false }

    function reset() {
        __stopAnimations()
        currentWaypointIndex = 0
        __loopCount = 0
        if (!__hasWaypoints()) {
            console.debug("WARNING: PathMovementFast: no waypoints were defined, and reset() is called - thus no animation can be started!")
            return
        }
        __placeOnFirst()
        __setTargets()
    }

    function __hasWaypoints() {
        return waypoints !== undefined && waypoints !== null && waypoints.length > 0
    }

    function __endless() { return loops < 0 }

    function __stopAnimations() {
        __stopping = true
        xAnimation.stop()
        yAnimation.stop()
        rotationAnimation.stop()
        __stopping = false
    }

    function __placeOnFirst() {
        if (owningEntity) {
            owningEntity.x = waypoints[0].x
            owningEntity.y = waypoints[0].y
        }
    }

    // Legs of zero length are dropped from the walk, so that no loop setting
    // can make the movement spin on one place.
    function __prepare() {
        __stopAnimations()
        currentWaypointIndex = 0
        __loopCount = 0
        __legs = []
        completePathAnimationDuration = 0
        if (!__hasWaypoints()) {
            console.debug("WARNING: PathMovementFast: no waypoints were defined - thus no animation can be started!")
            return
        }
        if (!(velocity > 0) || !isFinite(velocity)) {
            console.warn("WARNING: PathMovement: velocity must be a positive number of pixels per second, not", velocity,
                         "- the movement does not start")
            return
        }
        var count = waypoints.length
        var legs = []
        var total = 0
        for (var i = 0; i < count; ++i) {
            var last = i === count - 1
            if (last && loops === 1) {
                legs.push(null)
                continue
            }
            var next = waypoints[last ? 0 : i + 1]
            var dx = next.x - waypoints[i].x
            var dy = next.y - waypoints[i].y
            var distance = Math.sqrt(dx * dx + dy * dy)
            var leg = { duration: 1000 * distance / velocity, rotation: Math.atan2(dy, dx) * 180 / Math.PI, empty: distance === 0 }
            legs.push(leg)
            total += leg.duration
        }
        __legs = legs
        completePathAnimationDuration = total
        __placeOnFirst()
        if (__pathLength() === 0) {
            // Fewer than two distinct points: the owner stands on the first
            // and the path is done.
            running = false
            pathCompleted()
            return
        }
        __setTargets()
        if (running)
            __startAnimations()
    }

    function __pathLength() {
        return completePathAnimationDuration
    }

    function __nextIndex(index) {
        return index + 1 < waypoints.length ? index + 1 : 0
    }

    function __setTargets() {
        var leg = __legs[currentWaypointIndex]
        if (!leg)
            return
        var next = waypoints[__nextIndex(currentWaypointIndex)]
        xAnimation.to = next.x
        yAnimation.to = next.y
        xAnimation.duration = leg.duration
        yAnimation.duration = leg.duration
        rotationAnimation.to = leg.rotation
    }

    function __startAnimations() {
        if (!posAnimationEnabled)
            return
        xAnimation.start()
        yAnimation.start()
        if (rotationAnimationEnabled)
            rotationAnimation.start()
        if (paused) {
            __setPaused(xAnimation)
            __setPaused(yAnimation)
            __setPaused(rotationAnimation)
        }
    }

    // One leg is done; walks on past empty legs without recursing.
    function __legEnded() {
        if (__stopping)
            return
        if (!__hasWaypoints()) {
            console.debug("WARNING: PathMovementFast: no waypoints were defined, and increaseWaypointIndex is called - thus no animation can be started!")
            return
        }
        if (!running || xAnimation.running || yAnimation.running)
            return
        var last = waypoints.length - 1
        for (var guard = 0; guard <= waypoints.length; ++guard) {
            var next = currentWaypointIndex + 1
            if (next === last) {
                ++__loopCount
                if (!__endless() && __loopCount >= loops) {
                    currentWaypointIndex = next
                    waypointReached(next)
                    running = false
                    pathCompleted()
                    return
                }
            }
            if (next > last)
                next = 0
            currentWaypointIndex = next
            waypointReached(next)
            var leg = __legs[next]
            if (leg && !leg.empty)
                break
        }
        __setTargets()
        __startAnimations()
    }

    onRunningChanged: {
        if (!__started)
            return
        if (running) {
            __setTargets()
            __startAnimations()
        } else {
            __stopAnimations()
        }
    }
    function __setPaused(animation) {
        if (paused && animation.running)
            animation.pause()
        else if (!paused && animation.paused)
            animation.resume()
    }

    onPausedChanged: {
        __setPaused(xAnimation)
        __setPaused(yAnimation)
        __setPaused(rotationAnimation)
    }
    onWaypointsChanged: {
        if (__started)
            __prepare()
    }

    NumberAnimation {
        id: xAnimation
        target: root.owningEntity
        property: "x"
        onStopped: root.__legEnded()
    }
    NumberAnimation {
        id: yAnimation
        target: root.owningEntity
        property: "y"
        onStopped: root.__legEnded()
    }
    RotationAnimation {
        id: rotationAnimation
        target: root.owningEntity
        property: "rotation"
        direction: RotationAnimation.Shortest
        duration: root.rotationAnimationDuration
    }

    Component.onCompleted: {
        __started = true
        __prepare()
    }
}

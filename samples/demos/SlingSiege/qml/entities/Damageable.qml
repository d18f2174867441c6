import QtQuick 2.15
import Nimbo 2.0

// A body of a level that hits can break: a block or a critter. After each
// step the game hands it the impulse it took in that step (its mass times
// the change of its velocity that gravity does not explain), but only when
// one of its contacts began, so that resting on its neighbours wears
// nothing away. Hits below `shrugOff` do no harm; the rest use up
// `strength`, and when that is gone the body is broken.
RubeBody {
    id: root

    // Impulses in kg px / s.
    property real strength: 100
    property real shrugOff: 15
    property real damage: 0
    property bool broken: false
    property bool __struck: false
    property point __lastVelocity: Qt.point(0, 0)
    readonly property real wear: Math.min(1, damage / strength)

    // Called after every step with the world's gravity in pixels per second
    // squared and its time step; true when this step broke it.
    function takeStep(gravity, timeStep) {
        var v = collider.linearVelocity
        var hit = 0
        if (__struck) {
            var dx = v.x - __lastVelocity.x - gravity.x * timeStep
            var dy = v.y - __lastVelocity.y - gravity.y * timeStep
            hit = body.getMass() * Math.sqrt(dx * dx + dy * dy)
        }
        __lastVelocity = v
        __struck = false
        if (hit <= shrugOff)
            return false
        damage += hit
        return damage >= strength
    }
    function breakApart() {
        broken = true
        visible = false
        collider.active = false
    }

    onBeginContact: __struck = true
}

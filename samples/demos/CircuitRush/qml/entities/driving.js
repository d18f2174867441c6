.pragma library

// The car's handling, one physics step at a time: the tyres take out most
// of the sideways speed (more than their grip allows, and the car slides),
// the engine pushes along the heading, brakes and drag slow it, and the
// steering turns it the more the faster it rolls.

var topSpeed = 430        // pixels per second, forward
var reverseSpeed = 130
var engine = 520          // pixels per second, per second
var brakes = 900
var reverse = 260
var drag = 0.55           // share of the speed lost per second, rolling
var curbDrag = 1.6        // more of it on a curb
var grip = 1500           // most sideways speed the tyres take out, per second
var turnRate = 200        // degrees per second at full lock and speed

function clamp(value, low, high) {
    return Math.max(low, Math.min(high, value))
}

// The velocity's parts along the heading and to its right.
function split(velocity, radians) {
    var fx = Math.cos(radians), fy = Math.sin(radians)
    return { forward: velocity.x * fx + velocity.y * fy, side: -velocity.x * fy + velocity.y * fx,
             fx: fx, fy: fy }
}

// The change of the forward speed for `throttle` (-1 to 1) over `dt`.
function forwardChange(forward, throttle, onCurb, dt) {
    var change = -forward * (onCurb ? curbDrag : drag) * dt
    if (throttle > 0 && forward < topSpeed)
        change += engine * throttle * dt
    else if (throttle < 0 && forward > 0)
        change += Math.max(-forward, brakes * throttle * dt)
    else if (throttle < 0 && forward > -reverseSpeed)
        change += reverse * throttle * dt
    return change
}

// The sideways change: all of it while the tyres hold, their grip when not.
function sideChange(side, dt) {
    var most = grip * dt
    return clamp(-side, -most, most)
}

// Degrees per second for `steer` (-1 left to 1 right): a standing car does
// not turn, and a reversing one turns the other way.
function turnSpeed(steer, forward) {
    var rolling = clamp(forward / 160, -1, 1)
    // Less lock at full speed keeps the fast car steady.
    var lock = 1 - 0.35 * clamp(Math.abs(forward) / topSpeed, 0, 1)
    return steer * turnRate * rolling * lock
}

// The computer's driver: the steering and throttle towards `target` for a
// car at `position` facing `radians` at `forward` pixels per second.
function autopilot(position, radians, forward, target, skill) {
    var wanted = Math.atan2(target.y - position.y, target.x - position.x)
    var off = wanted - radians
    off = Math.atan2(Math.sin(off), Math.cos(off))
    var degrees = off * 180 / Math.PI
    var steer = clamp(degrees / 25, -1, 1)
    // Slower into the sharper bends.
    var cornerSpeed = topSpeed * skill * (1 - clamp(Math.abs(degrees) / 70, 0, 0.65))
    var throttle = forward > cornerSpeed + 40 ? -0.6 : forward > cornerSpeed ? 0 : 1
    return { steer: steer, throttle: throttle }
}

import QtQuick 2.15
import Nimbo 2.0
import "driving.js" as Driving
import "laprules.js" as Laps

// A race car: one body whose handling is applied after every physics step
// (see driving.js). The player drives it with the arrow keys through its
// controller; a computer's car, or the player's once it has finished,
// steers itself along the track's waypoints. It counts its laps from the
// checkpoints it crosses and times them. Its position is its middle.
EntityBase {
    id: car

    property string livery: "amber"
    property bool autopilot: false
    // Share of the top speed the autopilot aims for in bends and straights.
    property real skill: 0.9
    property real lane: 0
    property bool racing: false
    property var waypoints: []
    property int waypointIndex: 0
    property int checkpointCount: 1
    property var lapState: Laps.start()
    property int laps: 0
    property real lapTime: 0
    property real raceTime: 0
    property real lastLap: 0
    property real bestLap: 0
    property real speed: 0
    // Pixels per second sideways: past the tyres' grip the car slides.
    property real slide: 0
    property real steer: 0
    property real throttle: 0
    property int curbContacts: 0
    property real stuckFor: 0
    property real reversingFor: 0
    property alias body: collider.body
    property alias collider: collider
    property alias controller: controller

    signal lapCompleted(real time)
    signal crashed(real strength, point where)

    // Back to the grid at `position`, facing `angle` degrees, with a fresh
    // lap count.
    function placeAt(position, angle) {
        x = position.x
        y = position.y
        rotation = angle
        collider.linearVelocity = Qt.point(0, 0)
        collider.angularVelocity = 0
        lapState = Laps.start()
        laps = 0
        lapTime = 0
        raceTime = 0
        lastLap = 0
        bestLap = 0
        speed = 0
        curbContacts = 0
        stuckFor = 0
        reversingFor = 0
        racing = false
        waypointIndex = nearestWaypoint() + 1
    }

    function nearestWaypoint() {
        var best = 0, bestDistance = Infinity
        for (var i = 0; i < waypoints.length; ++i) {
            var d = Math.pow(waypoints[i].x - x, 2) + Math.pow(waypoints[i].y - y, 2)
            if (d < bestDistance) {
                bestDistance = d
                best = i
            }
        }
        return best
    }

    function passCheckpoint(index) {
        if (!racing || !Laps.pass(lapState, index, checkpointCount))
            return
        laps = lapState.laps
        lastLap = lapTime
        if (bestLap === 0 || lapTime < bestLap)
            bestLap = lapTime
        lapTime = 0
        lapCompleted(lastLap)
    }

    function progress() {
        return Laps.progress(lapState, checkpointCount)
    }

    // The waypoint ahead, moved `lane` pixels to the right of the road's
    // middle, so that the computer's cars keep to lines of their own.
    function nextWaypoint() {
        if (waypoints.length === 0)
            return Qt.point(x, y)
        var count = waypoints.length
        var target = waypoints[waypointIndex % count]
        if (Math.pow(target.x - x, 2) + Math.pow(target.y - y, 2) < 100 * 100) {
            waypointIndex = (waypointIndex + 1) % count
            target = waypoints[waypointIndex]
        }
        var after = waypoints[(waypointIndex + 1) % count]
        var length = Math.sqrt(Math.pow(after.x - target.x, 2) + Math.pow(after.y - target.y, 2)) || 1
        return Qt.point(target.x - (after.y - target.y) / length * lane, target.y + (after.x - target.x) / length * lane)
    }

    // One physics step of `dt` seconds; `go` is false before the start.
    function drive(dt, go) {
        var radians = rotation * Math.PI / 180
        var parts = Driving.split(collider.linearVelocity, radians)
        speed = parts.forward
        slide = parts.side
        if (!go) {
            steer = 0
            throttle = 0
        } else if (autopilot) {
            var input = Driving.autopilot(Qt.point(x, y), radians, parts.forward, nextWaypoint(), skill)
            // Stuck against a wall or a car, it backs off and turns away.
            stuckFor = Math.abs(parts.forward) < 25 && reversingFor <= 0 ? stuckFor + dt : 0
            if (stuckFor > 0.7)
                reversingFor = 0.8
            reversingFor -= dt
            steer = reversingFor > 0 ? -input.steer : input.steer
            throttle = reversingFor > 0 ? -1 : input.throttle
        } else {
            steer = controller.xAxis
            throttle = controller.yAxis
        }
        var forward = Driving.forwardChange(parts.forward, throttle, curbContacts > 0, dt)
        var side = Driving.sideChange(parts.side, dt)
        var mass = body.getMass()
        body.applyLinearImpulse(Qt.point(mass * (parts.fx * forward - parts.fy * side),
                                         mass * (parts.fy * forward + parts.fx * side)), body.getWorldCenter())
        var turning = Driving.turnSpeed(steer, parts.forward)
        collider.angularVelocity += (turning - collider.angularVelocity) * 0.5
        if (racing) {
            lapTime += dt
            raceTime += dt
        }
    }

    entityType: "car"
    poolingEnabled: true
    // Taking the wheel anywhere, the autopilot heads for the waypoint ahead.
    onAutopilotChanged: if (autopilot) waypointIndex = nearestWaypoint() + 1
    z: 5

    TexturePackerAnimatedSpriteNimbo {
        x: -26; y: -14
        width: 52; height: 28
        source: Qt.resolvedUrl("../atlas/circuit-rush.json")
        frameNames: ["car_" + car.livery + "_0", "car_" + car.livery + "_1"]
        frameRate: 6 + Math.abs(car.speed) / 18
        running: car.throttle > 0
    }
    TexturePackerAnimatedSpriteNimbo {
        x: -26; y: -14
        width: 52; height: 28
        source: Qt.resolvedUrl("../atlas/circuit-rush.json")
        frameNames: ["brake"]
        running: false
        visible: car.throttle < 0 && car.speed > 20
    }

    // Tyre smoke while it slides; the smoke stays where it was left.
    ParticleNimbo {
        positionType: ParticleNimbo.Free
        running: car.racing && Math.abs(car.slide) > 70
        emissionRate: 40
        maxParticles: 40
        particleLifespan: 0.7
        particleLifespanVariance: 0.2
        speed: 15
        speedVariance: 10
        angleVariance: 180
        startParticleSize: 10
        finishParticleSize: 28
        startColor: "#b0eceff1"
        finishColor: "#00eceff1"
    }

    ColliderBase {
        id: collider
        linearDamping: 0.1
        angularDamping: 2
        sleepingAllowed: false
        fixtures: [
            Box {
                x: -22; y: -11
                width: 44; height: 22
                density: 0.002
                friction: 0.3
                restitution: 0.25
                onBeginContact: {
                    var hit = other.getBody().target
                    if (!hit)
                        return
                    if (hit.entityType === "checkpoint")
                        car.passCheckpoint(hit.index)
                    else if (hit.entityType === "curb")
                        ++car.curbContacts
                    else if (hit.entityType === "wall" || hit.entityType === "car")
                        car.crashed(Math.abs(car.speed), Qt.point(car.x, car.y))
                }
                onEndContact: {
                    var hit = other.getBody().target
                    if (hit && hit.entityType === "curb")
                        car.curbContacts = Math.max(0, car.curbContacts - 1)
                }
            }
        ]
    }

    TwoAxisController {
        id: controller
        focus: true
    }
}

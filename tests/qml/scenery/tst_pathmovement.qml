import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Path movement of an entity over waypoints, in real animation time.
TestCase {
    id: testCase
    name: "PathMovement"
    when: windowShown

    Component {
        id: walker
        EntityBase {
            id: entity
            property alias path: path
            entityType: "walker"
            width: 10; height: 10
            PathMovement {
                id: path
                velocity: 1000
                rotationAnimationDuration: 20
            }
        }
    }

    Item { id: field }
    EntityManager { id: entityManager; entityContainer: field }

    SignalSpy { id: reached; signalName: "waypointReached" }
    SignalSpy { id: completed; signalName: "pathCompleted" }

    function make(properties) {
        var entity = createTemporaryObject(walker, testCase, {})
        for (var key in properties)
            entity.path[key] = properties[key]
        reached.target = entity.path
        completed.target = entity.path
        reached.clear()
        completed.clear()
        return entity
    }

    function reachedIndexes() {
        var indexes = []
        for (var i = 0; i < reached.count; ++i)
            indexes.push(reached.signalArguments[i][0])
        return indexes
    }

    function test_legsAndSignals_data() {
        var square = [Qt.point(0, 0), Qt.point(100, 0), Qt.point(100, 100)]
        return [
            { tag: "one loop", loops: 1, waypoints: square, duration: 200, reached: [1, 2] },
            { tag: "two loops", loops: 2, waypoints: square, duration: 100 + 100 + 141.42, reached: [1, 2, 0, 1, 2] }
        ]
    }

    function test_legsAndSignals(data) {
        var entity = make({ loops: data.loops })
        entity.path.waypoints = data.waypoints
        fuzzyCompare(entity.path.completePathAnimationDuration, data.duration, 0.01)
        tryCompare(completed, "count", 1, 3000)
        compare(reachedIndexes(), data.reached)
        var end = data.waypoints[data.waypoints.length - 1]
        compare(Qt.point(entity.x, entity.y), end)
        verify(!entity.path.running)
    }

    function test_facesEachLeg() {
        var entity = make({ velocity: 200, rotationAnimationDuration: 10 })
        entity.path.waypoints = [Qt.point(0, 0), Qt.point(100, 0), Qt.point(100, 100)]
        tryCompare(entity, "rotation", 0, 400)
        tryCompare(reached, "count", 1, 2000)
        tryCompare(entity, "rotation", 90, 400)
    }

    function test_closingLegTurnsTheShortestWay() {
        // The closing leg of a loop from (0, 100) back to (0, 0) faces -90°
        // (up): from 180° the turn goes on through 270°, not back through 0°.
        var entity = make({ velocity: 400, rotationAnimationDuration: 150, loops: -1 })
        entity.path.waypoints = [Qt.point(0, 0), Qt.point(100, 0), Qt.point(100, 100), Qt.point(0, 100)]
        tryVerify(function() { return reachedIndexes().indexOf(3) >= 0 }, 3000)
        var seen = []
        tryVerify(function() {
            if (entity.path.currentWaypointIndex === 3)
                seen.push(entity.rotation)
            return entity.path.currentWaypointIndex === 0
        }, 3000)
        verify(seen.length > 0)
        for (var i = 0; i < seen.length; ++i)
            verify(seen[i] >= 170 || seen[i] <= -80, "no turn back through 0°: " + seen[i])
        verify(entity.path.running, "a negative loop count runs for ever")
    }

    function test_pauseAndResumeMidLeg() {
        var entity = make({ velocity: 100 })
        entity.path.waypoints = [Qt.point(0, 0), Qt.point(100, 0)]
        tryVerify(function() { return entity.x > 10 }, 2000)
        entity.path.paused = true
        var x = entity.x
        wait(100)
        compare(entity.x, x, "paused mid-leg")
        entity.path.paused = false
        tryVerify(function() { return entity.x > x + 5 }, 2000, "resumed")
        tryCompare(completed, "count", 1, 3000)
        compare(entity.x, 100)
    }

    function test_degeneratePaths_data() {
        return [
            { tag: "one point", waypoints: [Qt.point(20, 30)], loops: 1 },
            { tag: "one point, endless", waypoints: [Qt.point(20, 30)], loops: -1 },
            { tag: "the same point twice, endless", waypoints: [Qt.point(20, 30), Qt.point(20, 30)], loops: -1 }
        ]
    }

    function test_degeneratePaths(data) {
        var entity = make({ loops: data.loops })
        entity.path.waypoints = data.waypoints
        compare(completed.count, 1, "completes once, without hanging")
        compare(Qt.point(entity.x, entity.y), Qt.point(20, 30))
        verify(!entity.path.running)
    }

    function test_repeatedPointIsSkipped() {
        var entity = make({ loops: 1 })
        entity.path.waypoints = [Qt.point(0, 0), Qt.point(0, 0), Qt.point(50, 0)]
        tryCompare(completed, "count", 1, 2000)
        compare(reachedIndexes(), [1, 2])
        compare(entity.x, 50)
    }

    function test_refusedVelocities_data() {
        return [{ tag: "zero", velocity: 0 }, { tag: "negative", velocity: -5 }, { tag: "infinite", velocity: Infinity }]
    }

    function test_refusedVelocities(data) {
        var entity = make({ velocity: data.velocity })
        ignoreWarning(new RegExp("^WARNING: PathMovement: velocity must be a positive number of pixels per second, not"))
        entity.path.waypoints = [Qt.point(0, 0), Qt.point(50, 0)]
        wait(50)
        compare(entity.x, 0)
        compare(completed.count, 0)
    }
}

import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Tower Stack played through its window: crates let go over the tower land
// and score (three for one right above the one below), the view follows the
// tower upwards, crates let go beside it fall to the ground until the game
// is over, the best score survives a restart of the demo, and a new round
// starts from the bare base.
TestCase {
    id: testCase
    name: "TowerStack"
    when: windowShown

    property var game: null

    function startDemo() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/TowerStack/qml/TowerStackMain.qml"))
        compare(component.status, Component.Ready, component.errorString())
        game = component.createObject(null)
        verify(game)
        game.requestActivate()
        tryVerify(function() { return game.active })
    }

    function stopDemo() {
        game.destroy()
        game = null
        wait(0)
    }

    function init() { startDemo() }
    function cleanup() { stopDemo() }

    // Lets the crate go with the claw `offset` pixels right of the middle,
    // or right above the top crate when `offset` is null (read once the
    // tower stands still): the key arrives before the crane's next swing.
    function dropAt(offset) {
        tryVerify(function() { return !game.falling }, 5000, "the crane holds a crate")
        tryVerify(settled, 5000, "the tower stands still")
        if (offset === null)
            offset = game.middleOf(game.topCrate) - game.scene.width / 2
        game.swing = Math.asin(offset / game.craneReach)
        keyClick(Qt.Key_Space)
        verify(game.falling, "the crate falls")
    }

    function settled() {
        var crates = game.entityManager.getEntityArrayByType("crate")
        for (var i = 0; i < crates.length; ++i) {
            var velocity = crates[i].collider.linearVelocity
            if (Math.abs(velocity.x) + Math.abs(velocity.y) > 0.5)
                return false
        }
        return true
    }

    function test_stackScoresAndTheViewFollows() {
        compare(game.phase, "title")
        mouseClick(game.scene, 400, 300)
        compare(game.phase, "playing")

        var cases = [{ offset: 0, points: 3, perfects: 1 },   // on the base's middle
                     { offset: 14, points: 1, perfects: 1 },  // off the middle of the crate below
                     { offset: null, points: 3, perfects: 2 }] // right above that one
        for (var i = 0; i < cases.length; ++i) {
            var score = game.score
            dropAt(cases[i].offset)
            tryCompare(game, "towerHeight", i + 1, 5000)
            compare(game.score, score + cases[i].points, "crate " + i)
            compare(game.perfects, cases[i].perfects)
        }
        compare(game.misses, 0)
        // Bottom first; the manager's list need not be in the order of landing.
        var crates = game.entityManager.getEntityArrayByType("crate")
        compare(crates.length, 3)
        crates.sort(function(a, b) { return b.y - a.y })
        for (var c = 1; c < crates.length; ++c)
            verify(crates[c - 1].y > crates[c].y && Math.abs(crates[c - 1].x - crates[c].x) < crates[c].width,
                   "the crates stand on each other")
        verify(game.entityManager.getEntityArrayByType("dust").length >= 1, "a landing raises dust")

        // Raised high enough, the tower takes the view up with it.
        var cameraTop = game.cameraTop
        game.towerTop -= 300
        tryVerify(function() { return game.cameraTop < cameraTop - 100 }, 5000, "the view follows the tower")
        verify(game.playfield.y > -cameraTop + 100)
    }

    function test_droppedCratesEndTheGameAndTheBestIsKept() {
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        dropAt(0)
        tryCompare(game, "towerHeight", 1, 5000)
        for (var miss = 1; miss <= game.maximumMisses; ++miss) {
            dropAt(game.craneReach) // far beside the base
            tryCompare(game, "misses", miss, 5000)
            verify(game.entityManager.getPooledEntityArrayByType("crate").length >= 1, "a fallen crate goes to the pool")
        }
        compare(game.phase, "over")
        compare(game.best, 3)

        stopDemo()
        startDemo()
        tryCompare(game, "best", 3)
        compare(game.phase, "title")
        keyClick(Qt.Key_Space)
        compare(game.phase, "playing")
        compare(game.score, 0)
        compare(game.misses, 0)
        compare(game.entityManager.getEntityArrayByType("crate").length, 0)
    }
}

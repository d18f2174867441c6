import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Sling Siege played through its window on a tiny level made for the test
// (tests/qml/demos/data, written by tools/make-slingshot-levels): a real
// drag of the band launches the stone, which snaps the glass frame's joints
// and knocks out its critter; the level is won, the next one opens and the
// best score and stars are still there after the game is opened again.
// The arrow keys aim as well, and a level lost is played again from the start.
TestCase {
    id: testCase
    name: "SlingSiege"
    when: windowShown

    property var game: null

    function openGame() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../../samples/demos/SlingSiege/qml/SlingSiegeMain.qml"))
        compare(component.status, Component.Ready, component.errorString())
        game = component.createObject(null)
        verify(game)
        game.requestActivate()
        tryVerify(function() { return game.active })
    }

    function closeGame() {
        game.destroy()
        game = null
        wait(0)
    }

    // Each test starts from a game that has never been played.
    function init() {
        openGame()
        var data = game.settings.customData || {}
        delete data.slingSiege
        game.settings.customData = data
        closeGame()
        openGame()
    }

    function cleanup() { closeGame() }

    function useTestLevel() {
        game.levelList = [{ "name": "Test", "file": Qt.resolvedUrl("data/slingsiege-test.json"), "shots": 2 }]
            .concat(game.levelList.slice(1))
    }

    function clickNamed(name) {
        var item = findChild(game.contentItem, name)
        verify(item, name)
        verify(item.visible, name + " is shown")
        mouseClick(item)
    }

    function test_aDragLaunchesTheStoneThatClearsTheLevel() {
        useTestLevel()
        compare(game.phase, "title")
        clickNamed("playButton")
        compare(game.phase, "levels")
        verify(!findChild(game.contentItem, "level2").open)
        clickNamed("level1")
        // The camera pans back from the structure before the sling is ready.
        compare(game.phase, "panning")
        tryCompare(game, "phase", "aiming", 5000)
        compare(game.crittersLeft, 1)
        compare(game.bonds.length, 2)

        var aim = findChild(game.contentItem, "aim")
        var origin = findChild(game.contentItem, "sceneOrigin")
        var stone = origin.mapToItem(aim, game.slingRest.x, game.slingRest.y)
        // A press away from the stone pulls nothing.
        mousePress(aim, stone.x + 120, stone.y)
        verify(!game.pulling)
        mouseRelease(aim, stone.x + 120, stone.y)

        mousePress(aim, stone.x, stone.y)
        verify(game.pulling)
        mouseMove(aim, stone.x - 60, stone.y - 5)
        // The band stretches no further than it reaches.
        mouseMove(aim, stone.x - 160, stone.y - 10)
        fuzzyCompare(game.slingRest.x - game.pocket.x, 99.6, 0.5)
        fuzzyCompare(game.launchVelocity.x, 797, 4)
        // The dotted arc starts at the stone and falls under gravity.
        var first = game.previewPoint(1), later = game.previewPoint(10)
        verify(first.x > game.pocket.x && later.x > first.x)
        verify(later.y - game.pocket.y > 10 * (first.y - game.pocket.y))
        mouseRelease(aim, stone.x - 160, stone.y - 10)
        compare(game.phase, "flying")
        compare(game.shotsLeft, 1)
        verify(game.shot)

        tryCompare(game, "phase", "won", 10000)
        verify(game.jointsBroken > 0, "a joint snapped")
        compare(game.crittersLeft, 0)
        // A critter, the shot left over, and whatever broke on the way.
        verify(game.score >= 1000 + 1000 + 25, "score " + game.score)
        compare(game.lastStars, 2)
        compare(game.progress.unlocked, 2)
        var score = game.score
        compare(game.bestOf(0), score)

        closeGame()
        openGame()
        compare(game.progress.unlocked, 2)
        compare(game.bestOf(0), score)
        compare(game.starsOf(0), 2)
        clickNamed("playButton")
        verify(findChild(game.contentItem, "level2").open)
        verify(!findChild(game.contentItem, "level3").open)
        clickNamed("level2")
        compare(game.levelIndex, 1)
        compare(game.level.name, "Glasshouse")
    }

    function test_theArrowKeysAimAndSpaceThrows() {
        useTestLevel()
        game.startLevel(0)
        // A key during the camera's pan ends it.
        keyClick(Qt.Key_Up)
        compare(game.phase, "aiming")
        for (var i = 0; i < 5; ++i)
            keyClick(Qt.Key_Up)
        for (var j = 0; j < 40; ++j)
            keyClick(Qt.Key_Right)
        compare(game.aimAngle, game.firstAimAngle + 6 * 2)
        compare(game.aimPull, game.maxPull)
        verify(game.pulling, "the arc shows the aim")
        var vx = game.launchVelocity.x, vy = game.launchVelocity.y
        fuzzyCompare(Math.atan2(-vy, vx) * 180 / Math.PI, 46, 0.01)
        fuzzyCompare(Math.sqrt(vx * vx + vy * vy), game.maxPull * game.launchPower, 0.01)
        keyClick(Qt.Key_Space)
        compare(game.phase, "flying")
        compare(game.shotsLeft, 1)
        fuzzyCompare(game.shot.collider.linearVelocity.x, vx, 1)
    }

    function test_runningOutOfStonesLosesTheLevel() {
        useTestLevel()
        game.startLevel(0)
        tryCompare(game, "phase", "aiming", 5000)
        // Backwards: the stone leaves the field behind the sling, twice.
        for (var shot = 0; shot < 2; ++shot) {
            game.pullTo(game.slingRest.x + 30, game.slingRest.y + 30)
            game.launch()
            compare(game.phase, "flying")
            tryVerify(function() { return game.phase !== "flying" }, 10000)
            if (shot === 0)
                tryCompare(game, "phase", "aiming", 5000)
        }
        compare(game.phase, "lost")
        compare(game.crittersLeft, 1)
        compare(game.progress.unlocked, 1)
        clickNamed("retryButton")
        compare(game.phase, "panning")
        compare(game.shotsLeft, 2)
        compare(game.score, 0)
    }
}

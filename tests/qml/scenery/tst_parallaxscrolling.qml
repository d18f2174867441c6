import QtQuick 2.5
import QtQuick.Window 2.2
import QtTest 1.1
import Nimbo 2.0

// A scrolling background on the game loop: where its three copies lie and
// how they look, that they never leave the span of two copies, that the
// jump at a limit keeps the pace, and the switch to vertical scrolling.
TestCase {
    id: testCase
    name: "ParallaxScrollingBackground"
    when: windowShown
    // Pictures are grabbed from a window of the test's own.
    Window { id: window; visible: true; width: 400; height: 200 }

    readonly property url leftRedRightBlue: Qt.resolvedUrl("data/left-red-right-blue.png")
    readonly property url topRedBottomBlue: Qt.resolvedUrl("data/top-red-bottom-blue.png")

    Component {
        id: backgroundComponent
        Item {
            // Wide and high enough to grab all three copies of a 100 x 50 picture.
            property alias background: background
            width: 300; height: 150
            ParallaxScrollingBackground { id: background; running: false }
        }
    }

    function createBackground(properties) {
        var holder = createTemporaryObject(backgroundComponent, window.contentItem)
        for (var name in properties)
            holder.background[name] = properties[name]
        tryCompare(holder.background.image, "status", Image.Ready)
        waitForRendering(holder)
        return holder
    }

    function moverOf(background) { return background.image.parent }

    function isRed(colour) { return colour.r > 0.8 && colour.b < 0.2 }
    function isBlue(colour) { return colour.b > 0.8 && colour.r < 0.2 }

    // Positions of the copies along the scrolling axis, one per change.
    function recordPositions(background, vertical) {
        var positions = []
        var mover = moverOf(background)
        var record = function() { positions.push(vertical ? mover.y : mover.x) }
        if (vertical)
            mover.yChanged.connect(record)
        else
            mover.xChanged.connect(record)
        return positions
    }

    function test_copies_data() {
        return [
            { tag: "one picture: the second copy mirrored", second: "", mirror: undefined, secondCopyLeft: "blue" },
            { tag: "one picture, mirroring off", second: "", mirror: false, secondCopyLeft: "red" },
            { tag: "two pictures: none mirrored", second: leftRedRightBlue, mirror: undefined, secondCopyLeft: "red" },
            { tag: "two pictures, mirroring on", second: leftRedRightBlue, mirror: true, secondCopyLeft: "blue" }
        ]
    }

    function test_copies(data) {
        var properties = { sourceImage: leftRedRightBlue, sourceImage2: data.second }
        if (data.mirror !== undefined)
            properties.mirrorSecondImage = data.mirror
        var holder = createBackground(properties)
        compare(holder.background.width, 100, "as large as its first picture")
        compare(holder.background.height, 50)
        var image = grabImage(holder)
        verify(isRed(image.pixel(10, 25)), "first copy")
        verify(isBlue(image.pixel(90, 25)))
        verify(data.secondCopyLeft === "blue" ? isBlue(image.pixel(110, 25)) : isRed(image.pixel(110, 25)),
               "second copy's left edge is " + data.secondCopyLeft)
        verify(data.secondCopyLeft === "blue" ? isRed(image.pixel(190, 25)) : isBlue(image.pixel(190, 25)))
        verify(isRed(image.pixel(210, 25)), "the third copy is the first again")
        verify(isBlue(image.pixel(290, 25)))
    }

    function test_scrolling_data() {
        return [
            { tag: "to the left", velocity: Qt.point(-900, 0), vertical: false },
            { tag: "to the right", velocity: Qt.point(900, 0), vertical: false },
            { tag: "upwards", velocity: Qt.point(0, -600), vertical: true },
            { tag: "downwards, the x of the velocity zero", velocity: Qt.point(0, 600), vertical: true }
        ]
    }

    // Fast enough for several jumps a second: the copies stay inside the
    // span of two copies (200 wide or 100 high), and the step across a
    // jump moves about as far as its neighbours, not just up to the limit.
    function test_scrolling(data) {
        var holder = createBackground({ sourceImage: leftRedRightBlue, movementVelocity: data.velocity })
        var background = holder.background
        var span = data.vertical ? 100 : 200
        var positions = recordPositions(background, data.vertical)
        background.running = true
        var jumps = function() {
            var count = 0
            for (var i = 1; i < positions.length; ++i)
                count += Math.abs(positions[i] - positions[i - 1]) > span / 2 ? 1 : 0
            return count
        }
        tryVerify(function() { return jumps() >= 6 }, 5000, "it jumps at the limits")
        background.running = false

        var mover = moverOf(background)
        compare(data.vertical ? mover.x : mover.y, 0, "it moves along one axis only")
        for (var i = 0; i < positions.length; ++i)
            verify(positions[i] >= -span && positions[i] <= 0, "inside the span: " + positions[i])

        // Around a jump: ..., earlier, before, the limit itself, after, ...
        // The step that met the limit goes on from the other end by what it
        // had left, as far as the step before it at least: a jump that
        // dropped the rest would come up short about every second time.
        var direction = (data.vertical ? data.velocity.y : data.velocity.x) > 0 ? 1 : -1
        var limit = direction > 0 ? 0 : -span
        var otherEnd = limit - direction * span
        var judged = 0
        for (var j = 3; j < positions.length; ++j) {
            if (positions[j - 1] !== limit || Math.abs(positions[j] - limit) < span / 2)
                continue
            var earlier = Math.abs(positions[j - 2] - positions[j - 3])
            if (earlier > span / 2)
                continue
            var cut = Math.abs(limit - positions[j - 2])
            var across = cut + Math.abs(positions[j] - otherEnd)
            verify(across > earlier - 0.01 && across < Math.max(earlier, cut) + 0.01,
                   "the step across a jump moves " + across + ", the step before it " + earlier)
            ++judged
        }
        verify(judged >= 3, "jumps judged: " + judged)
    }

    function test_verticalCopiesFormAColumn() {
        var holder = createBackground({ sourceImage: topRedBottomBlue, movementVelocity: Qt.point(0, 60) })
        var image = grabImage(holder)
        verify(isRed(image.pixel(50, 10)), "first copy")
        verify(isBlue(image.pixel(50, 40)))
        verify(isBlue(image.pixel(50, 60)), "the second copy mirrored upside down")
        verify(isRed(image.pixel(50, 90)))
        verify(isRed(image.pixel(50, 110)), "the third copy")
        verify(isBlue(image.pixel(50, 140)))
        verify(!isRed(image.pixel(150, 10)) && !isBlue(image.pixel(150, 10)), "nothing beside the column")
    }

    function test_switchingDirectionStartsAgain() {
        var holder = createBackground({ sourceImage: leftRedRightBlue, movementVelocity: Qt.point(-120, 0) })
        var background = holder.background
        var mover = moverOf(background)
        background.running = true
        tryVerify(function() { return mover.x < -10 })
        background.movementVelocity = Qt.point(0, 0)
        verify(mover.x < -10, "a velocity of zero keeps the direction")
        background.movementVelocity = Qt.point(0, -120)
        compare(mover.x, 0, "the column stands at the left again")
        tryVerify(function() { return mover.y < -10 }, 3000, "and scrolls upwards")
        compare(mover.x, 0)
        background.resetBackgrounds()
        compare(mover.y, 0)
    }
}

import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// What a game sees of the engine from QML: the services, their value format
// and the running game loop.
TestCase {
    id: root
    name: "EngineServices"

    property url ownPicture: Qt.resolvedUrl("img/hero.png")

    function test_servicesArePublished() {
        verify(system)
        verify(fileUtils)
        verify(nimboScheduler)
        compare(nimboScheduler.schedulingMethod, NimboScheduler.None)
        compare(FileUtils.DocumentsLocation, 1)
    }

    function test_gameLoopRuns() {
        tryCompare(stepDriver, "state", 2) // QAbstractAnimation.Running
    }

    function test_valueFormatFromQml() {
        compare(system.stringify({ b: [1.5, "x"], a: Qt.point(3, 4.5) }),
                "{ \"a\" : \"3.0, 4.5\", \"b\" : [ 1.5, \"x\" ] }")
        // URLs of files below the calling object's folder are stored relative to it.
        compare(system.stringify({ picture: root.ownPicture }, [], root),
                "{ \"picture\" : \"img/hero.png\" }")
        var map = system.parse("{ \"level\" : 3, \"name\" : \"cave\", }")
        compare(map.level, 3)
        compare(map.name, "cave")
        compare(system.typeOf(map), "map")
        compare(system.getConfigValue("no such key"), undefined)
    }

    function test_filesInTheDocumentsFolder() {
        verify(fileUtils.writeFile("saves/slot1.json", system.stringify({ coins: 12 })))
        compare(system.parse(fileUtils.readFile("saves/slot1.json")).coins, 12)
        compare(fileUtils.listFiles(fileUtils.getDataStorageUrl("saves")), ["slot1.json"])
        verify(fileUtils.removeDir("saves"))
        compare(fileUtils.readFile("saves/slot1.json"), "")
    }
}

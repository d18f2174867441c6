import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// What QML reads from the system service: its enumerations take part in calls.
TestCase {
    name: "SystemFacts"

    function test_platform() {
        if (Qt.platform.os !== "linux")
            skip("Linux facts")
        compare(system.platform, System.Linux)
        verify(system.isPlatform(System.Linux))
        verify(!system.isPlatform(System.Windows))
        verify(system.desktopPlatform)
    }

    function test_versionsAndConstants() {
        compare(system.nimboVersion, "2.7.1")
        compare(system.nimboVersionNumber, 271)
        compare(system.maxTextureSize, 2048)
        compare(system.cocosRenderer, false)
        verify(system.qtVersion.indexOf("5.") === 0)
        compare(system.UDID.length > 0, true)
    }

    function test_pointFromText() {
        compare(system.pointFFromString("3,4"), Qt.point(3, 4))
        compare(system.pointFFromString(""), Qt.point(0, 0))
    }
}

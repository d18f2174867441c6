import QtQuick 2.15
import Nimbo 2.0

// A mole that looks out of its hole for `upTime` seconds, blinking, and
// ducks again, or sees stars when it is hit. Its age runs on the game's
// clock. Pooled: the next mole to come up is one that went down before.
EntityBase {
    id: mole

    property int hole: 0
    property real age: 0       // seconds since it began to come up
    property real upTime: 1.2  // seconds it stays out
    property real hitAt: -1    // its age when it was hit, or -1
    readonly property real riseTime: 0.15
    readonly property bool hit: hitAt >= 0
    readonly property bool done: hit ? age > hitAt + 0.45 : age > upTime + 2 * riseTime
    // How far it is out of its hole: 0 hidden, 1 all out.
    readonly property real out: hit ? 1 : Math.max(0, Math.min(1, age / riseTime, (upTime + 2 * riseTime - age) / riseTime))

    entityType: "mole"
    poolingEnabled: true
    width: 80
    height: 80

    Item {
        // The lawn hides what is still in the hole.
        anchors.fill: parent
        clip: true
        TexturePackerAnimatedSpriteNimbo {
            objectName: "sprite"
            y: mole.height * (1 - mole.out)
            width: 80; height: 80
            source: Qt.resolvedUrl("../atlas/molemayhem.json")
            frameNames: mole.hit ? ["mole_hit"] : ["mole_open", "mole_open", "mole_open", "mole_open", "mole_blink"]
            frameRate: 8
            running: !mole.hit
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: !mole.hit && mole.out > 0.4 && game.phase === "playing"
        onPressed: game.whack(mole)
    }
}

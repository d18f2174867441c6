import QtQuick 2.15
import Nimbo 2.0
import "../common"

// The ball jumps up through the green platforms and lands on them: in
// preSolve, a contact with a platform is switched off while the ball is
// still below the platform's top.
ExampleWindow {
    id: root
    title: "One-Way Platform"
    hint: "Space or click: jump"

    // What the ball touches; it stands when it touches something and neither
    // rises nor falls (passing through a platform it touches it too).
    property int ballContacts: 0
    readonly property real jumpSpeed: 380 // pixels per second: a little over one platform high

    Wall { id: ceiling; x: 0; y: 0; width: 800; height: 20 }
    Wall { id: low; x: 250; y: 420; width: 300; height: 16; color: "#aed581" }
    Wall { id: high; x: 250; y: 260; width: 300; height: 16; color: "#aed581" }
    Ball { id: ball; x: 380; y: 500; width: 40; fixture.restitution: 0 }

    Connections {
        target: ball.fixture
        function onBeginContact(other) { ++root.ballContacts }
        function onEndContact(other) { --root.ballContacts }
    }

    Connections {
        target: root.world
        function onPreSolve(contact) {
            var platform = null
            if (contact.fixtureA === low.fixture || contact.fixtureB === low.fixture)
                platform = low
            else if (contact.fixtureA === high.fixture || contact.fixtureB === high.fixture)
                platform = high
            if (!platform || (contact.fixtureA !== ball.fixture && contact.fixtureB !== ball.fixture))
                return
            // Let it through unless its bottom is (nearly) at the platform's top.
            if (ball.y + ball.height > platform.y + 3)
                contact.enabled = false
        }
    }

    function jump() {
        if (root.ballContacts === 0 || Math.abs(ball.body.linearVelocity.y) > 20)
            return
        ball.body.linearVelocity = Qt.point(ball.body.linearVelocity.x, -root.jumpSpeed)
    }

    Timer { interval: 1600; running: true; repeat: true; onTriggered: root.jump() }

    MouseArea { anchors.fill: parent; onClicked: root.jump() }

    Shortcut {
        sequence: "Space"
        onActivated: root.jump()
    }
}

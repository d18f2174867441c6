import QtQuick 2.5
import Nimbo 2.0
import "counter.js" as Counter

// A pooled ball with a box collider, a timer and plain values to restore.
EntityBase {
    id: ball
    entityType: "ball"
    poolingEnabled: true
    width: 20; height: 20

    property int health: 3
    property bool collected: false
    property string label: "fresh"
    property alias collider: collider
    property alias ticker: ticker

    BoxCollider { id: collider }
    Timer { id: ticker; interval: 1000; repeat: true; running: true }

    Component.onCompleted: Counter.created += 1
}

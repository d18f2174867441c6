import QtQuick 2.15

// One of the sling's two rubber bands, from a tip of the fork to the pocket.
Rectangle {
    property point from
    property point to
    readonly property real dx: to.x - from.x
    readonly property real dy: to.y - from.y

    x: from.x
    y: from.y - height / 2
    width: Math.max(1, Math.sqrt(dx * dx + dy * dy))
    height: 4
    radius: 2
    color: "#4e342e"
    transformOrigin: Item.Left
    rotation: Math.atan2(dy, dx) * 180 / Math.PI
}

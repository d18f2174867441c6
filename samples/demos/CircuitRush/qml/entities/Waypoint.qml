import QtQuick 2.15
import Nimbo 2.0

// A point on the middle of the road; the computer's cars steer from one to
// the next, in the order of their "index".
RubeBody {
    readonly property int index: customProperties.index !== undefined ? customProperties.index : 0

    entityType: "waypoint"
}

import QtQuick 2.15
import Nimbo 2.0

// A place on the start grid, facing the way the race goes; "slot" 0 is
// the pole, the player's place.
RubeBody {
    readonly property int slot: customProperties.slot !== undefined ? customProperties.slot : 0

    entityType: "startSpot"
}

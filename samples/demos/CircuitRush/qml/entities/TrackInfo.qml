import QtQuick 2.15
import Nimbo 2.0

// What a track file says of itself: its title, the laps of a race, and its
// size in pixels, which bounds the camera.
RubeBody {
    readonly property string title: customProperties.title || ""
    readonly property int laps: customProperties.laps || 3
    readonly property point size: customProperties.size ? Qt.point(customProperties.size.x, customProperties.size.y)
                                                        : Qt.point(0, 0)

    entityType: "trackInfo"
}

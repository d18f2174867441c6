import QtQuick 2.15
import Nimbo 2.0

// A sensor across the road; its "index" says where it comes round the lap,
// 0 being the finish line. The cars count their laps from them.
RubeBody {
    readonly property int index: customProperties.index !== undefined ? customProperties.index : -1

    entityType: "checkpoint"
}

import QtQuick 2.15
import Nimbo 2.0

// The curbs inside a track's sharp bends: sensors that slow a car on them.
RubeBody {
    entityType: "curb"
}

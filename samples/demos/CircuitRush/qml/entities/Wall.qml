import QtQuick 2.15
import Nimbo 2.0

// The walls along both sides of a track: a car that meets them has crashed.
RubeBody {
    entityType: "wall"
}

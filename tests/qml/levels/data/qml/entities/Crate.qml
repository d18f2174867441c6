import QtQuick 2.5
import Nimbo 2.0

RubeBody {
    property bool isCrate: true
}

import QtQuick 2.5
import Nimbo 2.0

EntityBase {
    property int hits: 0
    entityType: "block"
    toStoreProperties: ["hits"]
    width: 16; height: 16
    BoxCollider {}
}

import QtQuick 2.5
import Nimbo 2.0

EntityBase {
    entityType: "crate"
    poolingEnabled: true
    width: 20; height: 20
    BoxCollider { density: 1 }
}

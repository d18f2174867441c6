import QtQuick 2.5
import Nimbo 2.0

EntityBase {
    entityType: "enemy"
    width: 10; height: 10
}

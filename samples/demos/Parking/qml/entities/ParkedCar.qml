import QtQuick 2.15
import Nimbo 2.0
import ".."

// A car already parked: a static body in its bay, which the player's car
// bumps into. Pooled, since every level parks a new row of them. Its
// position is its centre, and it turns about it.
EntityBase {
    id: car

    property color colour: "#8e24aa"

    entityType: "parkedCar"
    poolingEnabled: true

    CarPicture { colour: car.colour }

    BoxCollider {
        x: -35; y: -17
        width: 70; height: 34
        bodyType: Body.Static
    }
}

import QtQuick 2.5
import QtTest 1.1
import Nimbo 2.0

// Collision filtering as a game declares it: categories and masks written as
// ORs of named categories. Worlds here are stepped by hand.
TestCase {
    id: root
    name: "CollisionFilter"

    Component {
        id: sceneComponent
        World {
            id: world
            property alias crateItem: crateItem
            property alias floorBox: floorBox
            property alias crateBox: crateBox
            running: false
            width: 400; height: 400

            Item {
                y: 200
                Body {
                    Box {
                        id: floorBox
                        width: 400; height: 20
                        categories: Box.Category1 | Box.Category3
                        collidesWith: Box.Category2 | Box.Category4
                    }
                }
            }
            Item {
                id: crateItem
                x: 100; y: 160; width: 20; height: 20
                Body {
                    target: crateItem
                    bodyType: Body.Dynamic
                    Box { id: crateBox; width: 20; height: 20; density: 1 }
                }
            }

            function run(steps) {
                for (var i = 0; i < steps; ++i)
                    step(1 / 60)
            }
        }
    }

    function test_declaredCombinationsAreKept() {
        var world = createTemporaryObject(sceneComponent, root)
        compare(world.floorBox.categories, Box.Category1 | Box.Category3)
        compare(world.floorBox.collidesWith, 10)
        compare(world.crateBox.categories, Box.Category1)
        compare(world.crateBox.collidesWith, Box.All)
    }

    function test_filterDecidesWhoCollides_data() {
        return [
            { tag: "crate in a category the floor takes", categories: Box.Category2 | Box.Category5, rests: true },
            { tag: "crate in a category the floor ignores", categories: Box.Category5, rests: false }
        ]
    }

    function test_filterDecidesWhoCollides(data) {
        var world = createTemporaryObject(sceneComponent, root)
        world.crateBox.categories = data.categories
        world.run(120)
        compare(world.crateItem.y < 200, data.rests, "crate at " + world.crateItem.y)
    }
}

/*
 * Checks fixtures from the QML side down to Box2D: small scenes written as QML text are loaded
 * through a shared engine, their objects are found again by objectName, and pixel values (y down)
 * are compared with the b2Fixture in metres (y up). The _data functions feed rows to the test
 * function of the same name. Later cases step the world and watch contact signals, delete fixture
 * objects while contacts are pending, or move a fixture between bodies. Scene roots sit in scoped
 * pointers, so a scene ends with its case. Until a case changes the scale, 32 px make one metre.
 */
#include "physicstest.h"

#include "box2dbox.h"
#include "box2dcircle.h"

#include <QScopedPointer>

// QtTest runs the private slots in turn; a slot with a matching _data function runs once for each
// row of its table.
class tst_Box2DFixture : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void shapeRefusals_data();
    void shapeRefusals();
    void acceptedShapes_data();
    void acceptedShapes();
    void densityFollowsPixelsPerMeter();
    void pixelsPerMeterRebuildsFixtures();
    void sensorOnCreatedFixture();
    void reshapingEndsAndBeginsContact();
    void destroyedFixtureObjectGetsNoSignal();
    void movedFixtureLeavesItsFirstBody_data();
    void movedFixtureLeavesItsFirstBody();
    void edgeIsTwoSided();
    void openChainHoldsBodies();

private:
    // One engine serves the cases that load QML. It outlives their scenes, because each scene root
    // is a local of its test function.
    TestEngine m_physics;
};

// A static body at the origin with one fixture named 'fixture'.
static QByteArray withFixture(const QByteArray &fixture)
{
    // The text passed in must be one complete QML object that carries objectName 'fixture' itself,
    // as the callers look it up by that name.
    return "World { objectName: 'world'\n"
           "  Body { objectName: 'body'\n"
           "    " + fixture + " } }";
}

// Bounding box of a created fixture, in pixels (y down).
static QRectF pixelBounds(Box2DFixture *fixture, Box2DWorld *world)
{
    // The fixture must already be created, since its shape and body are used without a check.
    // Child 0 is the whole of a box, circle, polygon or edge, but just the first segment of a
    // chain; that is enough for the two-point chain measured here.
    b2AABB box;
    fixture->fixture()->GetShape()->ComputeAABB(&box, fixture->fixture()->GetBody()->GetTransform(), 0);
    // Turning y around puts the lower bound at the bottom, so the rectangle starts with a negative
    // height and normalized() is needed. Skin aside, a 64 by 32 px box has bounds (0, -1) to (2,
    // 0) in metres, which become (0, 32) and (64, 0) in pixels, then the rectangle (0, 0, 64, 32).
    const QPointF a = world->toPixels(box.lowerBound);
    const QPointF b = world->toPixels(box.upperBound);
    return QRectF(a, b).normalized();
}

void tst_Box2DFixture::defaults()
{
    Box2DWorld world;
    Box2DBox box;
    // No body is involved, so these are the declared values. Friction, restitution, density,
    // sensor flag and group are the ones a b2FixtureDef starts with.
    QCOMPARE(box.friction(), 0.2f);
    QCOMPARE(box.restitution(), 0.0f);
    QCOMPARE(box.density(), 0.0f);
    QCOMPARE(box.isSensor(), false);
    QCOMPARE(box.categories(), int(Box2DFixture::Category1));
    QCOMPARE(box.collidesWith(), int(Box2DFixture::All));
    QCOMPARE(box.groupIndex(), 0);
    QCOMPARE(box.getBody(), nullptr);
}

void tst_Box2DFixture::shapeRefusals_data()
{
    QTest::addColumn<QByteArray>("fixture");
    QTest::addColumn<QString>("warning");

    // One point more than b2_maxPolygonVertices, which is 8.
    const QByteArray nine = "Qt.point(0,0),Qt.point(10,0),Qt.point(20,0),Qt.point(30,5),Qt.point(30,20),"
                            "Qt.point(20,30),Qt.point(10,30),Qt.point(0,25),Qt.point(-5,10)";
    QTest::newRow("polygon of 9") << "Polygon { objectName: 'fixture'; vertices: [" + nine + "] }"
                                  << "Polygon: Invalid number of vertices: 9";
    // One point is refused, while two are let through: see "polygon of 2" among the accepted
    // shapes.
    QTest::newRow("polygon of 1") << QByteArray("Polygon { objectName: 'fixture'; vertices: [Qt.point(0,0)] }")
                                  << "Polygon: Invalid number of vertices: 1";
    QTest::newRow("polygon, repeated point")
        << QByteArray("Polygon { objectName: 'fixture'; vertices: [Qt.point(0,0),Qt.point(0,0),Qt.point(10,10)] }")
        << "Polygon: vertices are too close together";
    // A loop needs at least three points; the same two points would do for an open chain.
    QTest::newRow("closed chain of 2")
        << QByteArray("Chain { objectName: 'fixture'; loop: true; vertices: [Qt.point(0,0),Qt.point(10,0)] }")
        << "Chain: Invalid number of vertices: 2";
    QTest::newRow("open chain of 1") << QByteArray("Chain { objectName: 'fixture'; vertices: [Qt.point(0,0)] }")
                                     << "Chain: Invalid number of vertices: 1";
    // 0.1 px is 0.003 m at 32 px/m.
    QTest::newRow("chain, close points")
        << QByteArray("Chain { objectName: 'fixture'; vertices: [Qt.point(0,0),Qt.point(50,0),Qt.point(50.1,0)] }")
        << "Chain: vertices are too close together";
    // An edge takes exactly two points, so a surplus is refused rather than cut off.
    QTest::newRow("edge of 3")
        << QByteArray("Edge { objectName: 'fixture'; vertices: [Qt.point(0,0),Qt.point(10,0),Qt.point(20,0)] }")
        << "Edge: Invalid number of vertices: 3";
    // The points are 0.1 px, about 0.003 m, apart, which is below Box2D's linear slop of 0.005 m
    // (0.16 px at this scale).
    QTest::newRow("edge, close points")
        << QByteArray("Edge { objectName: 'fixture'; vertices: [Qt.point(0,0),Qt.point(0.1,0)] }")
        << "Edge: vertices are too close together";
}

void tst_Box2DFixture::shapeRefusals()
{
    QFETCH(QByteArray, fixture);
    QFETCH(QString, warning);
    // Must come before the scene is loaded, because the warning is logged during loading. QtTest
    // fails the case if the announced message does not arrive.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QScopedPointer<QObject> root(m_physics.create(withFixture(fixture)));
    auto *box2dFixture = findNamed<Box2DFixture>(root.data(), "fixture");
    auto *body = findNamed<Box2DBody>(root.data(), "body");
    // A refusal leaves the QML object in place and attached to its body; what is missing is the
    // Box2D fixture, and the body's Box2D list stays empty.
    QVERIFY(!box2dFixture->fixture());
    QCOMPARE(box2dFixture->getBody(), body);
    QCOMPARE(body->body()->GetFixtureList(), nullptr);
}

void tst_Box2DFixture::acceptedShapes_data()
{
    // The bounds are in pixels and leave out the skin that Box2D puts around polygons;
    // acceptedShapes() allows for it.
    QTest::addColumn<QByteArray>("fixture");
    QTest::addColumn<QRectF>("bounds");

    QTest::newRow("box") << QByteArray("Box { objectName: 'fixture'; width: 64; height: 32 }")
                         << QRectF(0, 0, 64, 32);
    // With no size given the box is 0.01 m wide and high, 0.32 px, and centred on the body's
    // origin, hence -0.16 to 0.16.
    QTest::newRow("empty box is 1 cm") << QByteArray("Box { objectName: 'fixture' }")
                                       << QRectF(-0.16, -0.16, 0.32, 0.32);
    // The turn is about the centre, (10 + 40 / 2, 20 / 2) = (30, 10). Width and height change
    // places, so the box reaches from 30 - 10 = 20 across and from 10 - 20 = -10 down.
    QTest::newRow("turned box") << QByteArray("Box { objectName: 'fixture'; x: 10; width: 40; height: 20; rotation: 90 }")
                                << QRectF(20, -10, 20, 40);
    // The radius is 32 px, one metre, and x and y name the top left corner of the bounds, which
    // puts the centre at (32, 32).
    QTest::newRow("default circle") << QByteArray("Circle { objectName: 'fixture' }") << QRectF(0, 0, 64, 64);
    // With fewer than three usable points Box2D falls back to SetAsBox(1, 1). Those are half
    // extents, so the box is 2 m across: 64 px, from -32 to 32.
    QTest::newRow("polygon of 2 is Box2D's 1 m box")
        << QByteArray("Polygon { objectName: 'fixture'; vertices: [Qt.point(0,0),Qt.point(10,0)] }")
        << QRectF(-32, -32, 64, 64);
    // Four points pass the count check, but the convex hull drops those on a line between others
    // and two remain.
    QTest::newRow("collinear polygon is the 1 m box too")
        << QByteArray("Polygon { objectName: 'fixture'; vertices: [Qt.point(0,0),Qt.point(10,0),Qt.point(20,0),Qt.point(5,0)] }")
        << QRectF(-32, -32, 64, 64);
    // The close points are the first and the last, not neighbours in the list. They lie 0.05 px
    // (0.0016 m) apart, under the half linear slop (0.0025 m) within which Box2D welds polygon
    // points, so two points remain.
    QTest::newRow("polygon with welded points is the 1 m box too")
        << QByteArray("Polygon { objectName: 'fixture'; vertices: [Qt.point(0,0),Qt.point(100,50),Qt.point(0.05,0)] }")
        << QRectF(-32, -32, 64, 64);
    QTest::newRow("triangle")
        << QByteArray("Polygon { objectName: 'fixture'; vertices: [Qt.point(0,0),Qt.point(32,0),Qt.point(0,64)] }")
        << QRectF(0, 0, 32, 64);
    QTest::newRow("open chain of 2")
        << QByteArray("Chain { objectName: 'fixture'; vertices: [Qt.point(0,0),Qt.point(64,0)] }")
        << QRectF(0, 0, 64, 0);
    QTest::newRow("edge") << QByteArray("Edge { objectName: 'fixture'; vertices: [Qt.point(0,0),Qt.point(0,32)] }")
                          << QRectF(0, 0, 0, 32);
}

void tst_Box2DFixture::acceptedShapes()
{
    QFETCH(QByteArray, fixture);
    QFETCH(QRectF, bounds);
    QScopedPointer<QObject> root(m_physics.create(withFixture(fixture)));
    auto *box2dFixture = findNamed<Box2DFixture>(root.data(), "fixture");
    // pixelBounds() reads through this pointer, so a refused shape has to stop the case here.
    QVERIFY(box2dFixture->fixture());
    const QRectF actual = pixelBounds(box2dFixture, findNamed<Box2DWorld>(root.data(), "world"));
    // Polygons carry Box2D's skin (polygonRadius, 0.01 m) in their bounds.
    const qreal tolerance = box2dFixture->fixture()->GetShape()->m_radius * 32 + 1e-3;
    // For polygons the tolerance is 0.01 * 32 + 0.001 = 0.321 px. Comparing the four sides one by
    // one catches a shifted shape as well as one of the wrong size.
    QVERIFY2(qAbs(actual.left() - bounds.left()) <= tolerance && qAbs(actual.top() - bounds.top()) <= tolerance
                 && qAbs(actual.right() - bounds.right()) <= tolerance
                 && qAbs(actual.bottom() - bounds.bottom()) <= tolerance,
             qPrintable(QString("%1 %2 %3 %4").arg(actual.left()).arg(actual.top()).arg(actual.width()).arg(actual.height())));
}

void tst_Box2DFixture::densityFollowsPixelsPerMeter()
{
    QScopedPointer<QObject> root(m_physics.create(withFixture("Box { objectName: 'fixture'; density: 1; width: 32; height: 32 }")));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *fixture = findNamed<Box2DFixture>(root.data(), "fixture");
    // The declared density is per square pixel, Box2D's per square metre: 1 * 32 * 32 = 1024.
    QCOMPARE(fixture->fixture()->GetDensity(), 1024.0f);
    QCOMPARE(fixture->density(), 1.0f);
    // A created fixture keeps its Box2D density when the scale changes, and the declared value is
    // worked out from it: 1024 / (64 * 64) = 0.25.
    world->setPixelsPerMeter(64);
    QCOMPARE(fixture->density(), 0.25f);
    QCOMPARE(fixture->fixture()->GetDensity(), 1024.0f);

    // Without a body the declared value waits for the scale of the world
    // its body is in.
    Box2DCircle loose;
    // This circle is declared after root and so is destroyed first, while the body and the world
    // it gets attached to still exist.
    loose.setDensity(1);
    world->setPixelsPerMeter(16);
    QCOMPARE(loose.density(), 1.0f);
    // The body already exists in Box2D, so adding the circle creates its fixture at once, at the
    // scale of that moment: 1 * 16 * 16 = 256.
    findNamed<Box2DBody>(root.data(), "body")->addFixture(&loose);
    QCOMPARE(loose.fixture()->GetDensity(), 256.0f);
    QCOMPARE(loose.density(), 1.0f);
}

void tst_Box2DFixture::pixelsPerMeterRebuildsFixtures()
{
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'\n"
        "  Item { id: item; x: 64; y: 64; transformOrigin: Item.TopLeft\n"
        "    Body { objectName: 'body'; target: item; Box { objectName: 'fixture'; width: 64; height: 32 } } } }"));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *body = findNamed<Box2DBody>(root.data(), "body");
    auto *fixture = findNamed<Box2DFixture>(root.data(), "fixture");
    // The item stays at (64, 64) px, so its body has to move from (2, -2) to (1, -1) in metres.
    world->setPixelsPerMeter(64);
    QCOMPARE(body->body()->GetPosition(), b2Vec2(1.0f, -1.0f));
    // Box2D's polygon skin is 0.01 m: 0.64 px on each side at this scale.
    const QRectF bounds = pixelBounds(fixture, world).adjusted(0.64, 0.64, -0.64, -0.64);
    // A shape left over from the old scale, 2 m by 1 m, would measure 128 by 64 px here.
    QVERIFY(qAbs(bounds.width() - 64) < 1e-3 && qAbs(bounds.height() - 32) < 1e-3);
    QVERIFY(qAbs(bounds.left() - 64) < 1e-3 && qAbs(bounds.top() - 64) < 1e-3);
}

// A dynamic ball 'ball' falling on a static floor 'floor' at y 100.
static const QByteArray dropScene =
    "World { objectName: 'world'\n"
    "  Item { id: floor; y: 100; Body { target: floor; Box { objectName: 'floor'; width: 200; height: 20 } } }\n"
    "  Item { id: ball; objectName: 'ball'; x: 80; y: 60\n"
    "    Body { objectName: 'ballBody'; target: ball; bodyType: Body.Dynamic\n"
    "      Box { objectName: 'ballBox'; width: 20; height: 20; density: 1 } } } }";

void tst_Box2DFixture::sensorOnCreatedFixture()
{
    QScopedPointer<QObject> root(m_physics.create(dropScene));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *floor = findNamed<Box2DFixture>(root.data(), "floor");
    QSignalSpy begin(floor, &Box2DFixture::beginContact);
    QSignalSpy end(floor, &Box2DFixture::endContact);
    // The fixture exists already, so the flag has to reach Box2D directly. It is set before the
    // first step, while the ball is still above the floor.
    floor->setSensor(true);
    QVERIFY(floor->fixture()->IsSensor());
    // The floor covers y 100 to 120. Once the ball's top is below 120 it has entered and left,
    // which accounts for exactly one begin and one end.
    stepWorld(world, 120);
    // Fell through, reported on the way in and out.
    QVERIFY(findNamed<QQuickItem>(root.data(), "ball")->y() > 120);
    QCOMPARE(begin.count(), 1);
    QCOMPARE(end.count(), 1);
}

void tst_Box2DFixture::reshapingEndsAndBeginsContact()
{
    QScopedPointer<QObject> root(m_physics.create(dropScene));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *floor = qobject_cast<Box2DBox *>(findNamed<Box2DFixture>(root.data(), "floor"));
    // Lets the ball land before the handlers are connected, so the first landing is not recorded.
    stepWorld(world, 90);
    QStringList order;
    connect(floor, &Box2DFixture::beginContact, this, [&] { order << "begin"; });
    connect(floor, &Box2DFixture::endContact, this, [&] { order << "end"; });
    // A new width replaces the Box2D fixture and so breaks the contact, yet nothing is emitted
    // inside the setter: the end waits for the next step, which also finds the contact with the
    // new fixture. The order matters to listeners that count contacts.
    floor->setWidth(300);
    QVERIFY(order.isEmpty());
    stepWorld(world, 1);
    QCOMPARE(order, QStringList({"end", "begin"}));
}

void tst_Box2DFixture::destroyedFixtureObjectGetsNoSignal()
{
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'\n"
        "  Item { id: floor; y: 100; Body { target: floor; Box { objectName: 'floor'; width: 300; height: 20 } } }\n"
        "  Component { id: ballComponent; Item { id: ball; y: 70\n"
        "    Body { target: ball; bodyType: Body.Dynamic\n"
        "      Box { objectName: 'ball'; width: 20; height: 20; density: 1 } } } }\n"
        "  Item { objectName: 'balls'\n"
        "    Component.onCompleted: { for (var i = 0; i < 3; ++i) ballComponent.createObject(this, {x: 20 + i * 80}) } } }"));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *floor = findNamed<Box2DFixture>(root.data(), "floor");
    // The balls are made by Component.onCompleted, which has run by the time the scene is
    // returned. They start at x 20, 100 and 180 at the same height, so they fall alike.
    QList<Box2DFixture *> balls = findNamed<QQuickItem>(root.data(), "balls")->findChildren<Box2DFixture *>("ball");
    QCOMPARE(balls.size(), 3);

    // All three land in the same step; the first report deletes the others,
    // whose begin events are then already queued.
    QSet<QObject *> deleted;
    // Holds every object reported by the three signals. The pointers may be stale, so they are
    // compared with those in 'deleted' and not followed.
    QList<QObject *> named;
    connect(floor, &Box2DFixture::beginContact, this, [&](Box2DFixture *other) {
        named << other;
        if (!deleted.isEmpty())
            return;
        // Spares the ball being reported, so that one stays in 'named' as its first entry and is
        // the survivor used further down.
        for (Box2DFixture *ball : qAsConst(balls)) {
            if (ball != other) {
                deleted.insert(ball);
                delete ball;
            }
        }
    });
    connect(floor, &Box2DFixture::contactChanged, this, [&](Box2DFixture *other) { named << other; });
    connect(floor, &Box2DFixture::endContact, this, [&](Box2DFixture *other) { named << other; });
    // Stops right after the step in which the deletion happened, at the latest after 60 steps.
    for (int i = 0; i < 60 && deleted.isEmpty(); ++i)
        world->step(1.0f / 60.0f);
    QCOMPARE(deleted.size(), 2);
    // Further steps give leftover events for the deleted balls a chance to show up in 'named'.
    stepWorld(world, 3);
    for (QObject *object : qAsConst(named))
        QVERIFY(!deleted.contains(object));
    QCOMPARE(world->world().GetContactCount() >= 1, true);

    // A touching fixture object deleted between steps ends its contact silently.
    Box2DFixture *survivor = qobject_cast<Box2DFixture *>(named.first());
    // The body has to be fetched now, as the fixture object that knows it is deleted next.
    Box2DBody *body = survivor->getBody();
    // Drops the earlier reports, so the last check sees just what the deletion and the steps after
    // it cause.
    named.clear();
    delete survivor;
    QCOMPARE(body->fixtureList().size(), 0);
    QCOMPARE(body->body()->GetFixtureList(), nullptr);
    stepWorld(world, 2);
    QVERIFY(named.isEmpty());
}

void tst_Box2DFixture::movedFixtureLeavesItsFirstBody_data()
{
    QTest::addColumn<bool>("secondCreatedFirst");
    // The flag tells whether the second body gets its world, and with it its Box2D body, before or
    // after the fixture moves.
    QTest::newRow("to a created body") << true;
    QTest::newRow("to a body created later") << false;
}

void tst_Box2DFixture::movedFixtureLeavesItsFirstBody()
{
    QFETCH(bool, secondCreatedFirst);
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'\n"
        "  Body { objectName: 'first'; bodyType: Body.Dynamic; Box { objectName: 'box'; width: 20; height: 20; density: 1 } }\n"
        "  Body { objectName: 'second'; world: null; bodyType: Body.Dynamic } }"));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    QPointer<Box2DBody> first = findNamed<Box2DBody>(root.data(), "first");
    auto *second = findNamed<Box2DBody>(root.data(), "second");
    auto *box = findNamed<Box2DFixture>(root.data(), "box");
    // With world: null the second body has no Box2D body yet. Here it gets one before the move, so
    // the fixture is created by addFixture().
    if (secondCreatedFirst)
        second->setWorld(world);
    second->addFixture(box);

    // The move has to clear both sides of the first body: its list of fixture objects and its list
    // in Box2D.
    QCOMPARE(first->fixtureList(), QList<Box2DFixture *>());
    QCOMPARE(first->body()->GetFixtureList(), nullptr);
    QCOMPARE(second->fixtureList(), QList<Box2DFixture *>{box});
    // In the other order the fixture is created now, along with the body it already belongs to.
    if (!secondCreatedFirst)
        second->setWorld(world);
    QCOMPARE(box->getBody(), second);
    QCOMPARE(box->fixture()->GetBody(), second->body());
    // One entry in the list: the move made one Box2D fixture, not a second one beside it.
    QCOMPARE(second->body()->GetFixtureList()->GetNext(), nullptr);
    QCOMPARE(box->density(), 1.0f);

    // What the address sanitizer saw: the fixture object goes, then the
    // first body, whose Box2D body still held a fixture naming it.
    delete box;
    delete first;
    QCOMPARE(second->body()->GetFixtureList(), nullptr);
    stepWorld(world, 2);
}

void tst_Box2DFixture::edgeIsTwoSided()
{
    // A ball thrown up at an edge from below bounces back down.
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'; gravity: Qt.point(0, 0)\n"
        "  Body { Edge { vertices: [Qt.point(0, 0), Qt.point(200, 0)] } }\n"
        "  Item { id: ball; objectName: 'ball'; x: 90; y: 40\n"
        "    Body { target: ball; bodyType: Body.Dynamic; linearVelocity: Qt.point(0, -200)\n"
        "      Circle { radius: 10; density: 1 } } } }"));
    // The ball starts 40 px below the edge and moves up at 200 px per second without gravity. If
    // the edge let it through from below, it would cross y 0 after 0.2 s and go on.
    stepWorld(findNamed<Box2DWorld>(root.data(), "world"), 60);
    QVERIFY(findNamed<QQuickItem>(root.data(), "ball")->y() > 0);
}

void tst_Box2DFixture::openChainHoldsBodies()
{
    // Unset ghost vertices make a chain's ends behave like a plain chain's,
    // so a box resting near the end stays there.
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'\n"
        "  Body { Chain { vertices: [Qt.point(200, 100), Qt.point(100, 100), Qt.point(0, 100)] } }\n"
        "  Item { id: box; objectName: 'box'; x: 2; y: 60; transformOrigin: Item.TopLeft\n"
        "    Body { target: box; bodyType: Body.Dynamic; Box { width: 20; height: 20; density: 1 } } } }"));
    // The box falls from y 60 to the chain at y 100, so its top should rest at 100 - 20 = 80. In
    // Box2D 2.4 a chain collides on one side, to the right of its direction; running from x 200 to
    // 0 makes that the upper side.
    stepWorld(findNamed<Box2DWorld>(root.data(), "world"), 180);
    auto *box = findNamed<QQuickItem>(root.data(), "box");
    QVERIFY2(qAbs(box->y() - 80) < 0.5, qPrintable(QString::number(box->y())));
    // A bad normal at the chain's end, 2 px away from the box, would push it sideways or tip it
    // over.
    QVERIFY(qAbs(box->x() - 2) < 0.5);
    QVERIFY(qAbs(box->rotation()) < 0.5);
}

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_Box2DFixture)
#include "tst_box2dfixture.moc"

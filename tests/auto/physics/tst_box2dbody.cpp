/*
 * Checks that a body and the item it moves agree although they count differently: pixels, y down
 * and clockwise degrees in QML; meters, y up and counter-clockwise radians in Box2D. Tests build
 * small worlds from QML text, find the objects by objectName, step by hand and compare the two
 * sides. A move made from QML marks the body dirty and reaches Box2D at the next step, and after
 * stepping the simulated place is written back to the item. Unless a scene sets pixelsPerMeter,
 * the numbers rest on 32 pixels per meter.
 */
#include "physicstest.h"

#include <QScopedPointer>
#include <QtMath>

class tst_Box2DBody : public QObject
{
    Q_OBJECT

private slots:
    void coordinateRules_data();
    void coordinateRules();
    void itemFollowsBodyInQmlUnits();
    void visualTopLeftWithCentreOrigin();
    void qmlMoveReachesBodyAtNextStep();
    void turningOnTheSpotWithCentreOrigin();
    void parentItemWithoutTarget();
    void positionChangedOnlyWhileMoving();
    void velocitiesInQmlUnits();
    void declaredValuesTakeTheWorldsScale_data();
    void declaredValuesTakeTheWorldsScale();
    void changeSignalsReachQmlHandlers();
    void forceFollowsRotation();
    void awakeIsAlwaysWritten();
    void collisionTestingOnlyMode();
    void withoutBox2DBody();
    void targetGoesAway();

private:
    // Shared by the tests; the scenes made from it belong to scoped pointers and end with their
    // test.
    TestEngine m_physics;
};

// The fragments are pasted behind a semicolon, so each may be empty or hold several declarations.
// The item gets no size unless the fragment gives one, and the box of 20 x 20 pixels with density
// 1 weighs 400 kg.
static QByteArray singleBody(const QByteArray &world, const QByteArray &item, const QByteArray &body)
{
    return "World { objectName: 'world'; " + world + "\n"
           "  Item { id: item; objectName: 'item'; " + item + "\n"
           "    Body { objectName: 'body'; target: item; " + body + "\n"
           "      Box { width: 20; height: 20; density: 1 } } } }";
}

void tst_Box2DBody::coordinateRules_data()
{
    QTest::addColumn<float>("ppm");
    QTest::addColumn<QPointF>("itemPosition");
    QTest::addColumn<qreal>("rotation");
    QTest::addColumn<QPointF>("meters");
    QTest::addColumn<float>("radians");

    QTest::newRow("origin") << 32.0f << QPointF(0, 0) << 0.0 << QPointF(0, 0) << 0.0f;
    // 64 / 32 = 2 meters to the right; 32 pixels down is 1 meter down, hence -1.
    QTest::newRow("y down becomes y up") << 32.0f << QPointF(64, 32) << 0.0 << QPointF(2, -1) << 0.0f;
    QTest::newRow("clockwise becomes counter-clockwise")
        << 32.0f << QPointF(0, 0) << 90.0 << QPointF(0, 0) << float(-M_PI / 2);
    // At 64 pixels per meter, 64 becomes 1 and -128 becomes +2; the angle changes sign as well,
    // from -45 degrees to a positive quarter of pi.
    QTest::newRow("other scale") << 64.0f << QPointF(64, -128) << -45.0 << QPointF(1, 2) << float(M_PI / 4);
}

void tst_Box2DBody::coordinateRules()
{
    QFETCH(float, ppm);
    QFETCH(QPointF, itemPosition);
    QFETCH(qreal, rotation);
    QFETCH(QPointF, meters);
    QFETCH(float, radians);
    // With the top-left corner as transform origin, the item's x and y are the body's origin at
    // any rotation, which leaves the unit rules alone under test.
    QScopedPointer<QObject> root(m_physics.create(singleBody(
        "pixelsPerMeter: " + QByteArray::number(ppm),
        QString("transformOrigin: Item.TopLeft; x: %1; y: %2; rotation: %3")
            .arg(itemPosition.x()).arg(itemPosition.y()).arg(rotation).toUtf8(),
        "bodyType: Body.Dynamic")));
    b2Body *body = findNamed<Box2DBody>(root.data(), "body")->body();
    QVERIFY(body);
    QCOMPARE(body->GetPosition().x, float(meters.x()));
    QCOMPARE(body->GetPosition().y, float(meters.y()));
    // The angle went from degrees to radians in floating point, so it is compared with a
    // tolerance.
    QVERIFY(qAbs(body->GetAngle() - radians) < 1e-6f);
}

void tst_Box2DBody::itemFollowsBodyInQmlUnits()
{
    QScopedPointer<QObject> root(m_physics.create(singleBody(
        "gravity: Qt.point(0, 0)", "transformOrigin: Item.TopLeft", "bodyType: Body.Dynamic")));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *item = findNamed<QQuickItem>(root.data(), "item");
    b2Body *body = findNamed<Box2DBody>(root.data(), "body")->body();
    // Moves the Box2D body behind the item's back; the item learns of it at the step. With no
    // gravity the step adds no motion, so (1, -2) meters must come out as (32, 64) pixels.
    body->SetTransform(b2Vec2(1.0f, -2.0f), float(M_PI / 2));
    world->step(1.0f / 60.0f);
    QCOMPARE(item->position(), QPointF(32, 64));
    QVERIFY(qAbs(item->rotation() - -90.0) < 1e-4);
}

void tst_Box2DBody::visualTopLeftWithCentreOrigin()
{
    // 40 x 20 turned 90 degrees about its centre: the corner that was the
    // top-left is now at (100 + 20 + 10, 100 + 10 - 20) on screen.
    QScopedPointer<QObject> root(m_physics.create(singleBody(
        "gravity: Qt.point(0, 10)", "x: 100; y: 100; width: 40; height: 20; rotation: 90",
        "bodyType: Body.Dynamic")));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *item = findNamed<QQuickItem>(root.data(), "item");
    auto *body = findNamed<Box2DBody>(root.data(), "body");
    QCOMPARE(item->transformOrigin(), QQuickItem::Center);
    // The body's origin is the corner as seen on screen after the turn, not the item's x and y,
    // which are still (100, 100).
    QCOMPARE(world->toPixels(body->body()->GetPosition()), QPointF(130, 90));

    // Written back through the same rule: the item keeps its shape on screen.
    stepWorld(world, 10);
    const QPointF corner = world->toPixels(body->body()->GetPosition());
    const qreal angle = qDegreesToRadians(item->rotation());
    const QPointF origin(20, 10);
    const QPointF rotated(origin.x() * qCos(angle) - origin.y() * qSin(angle),
                          origin.x() * qSin(angle) + origin.y() * qCos(angle));
    // An item's x and y name its unrotated corner, so the shift caused by turning about the centre
    // is taken off again. At the starting 90 degrees, `rotated` is (-10, 20) and the shift (30,
    // -10), so the corner (130, 90) gives back (100, 100).
    const QPointF expected = corner - (origin - rotated);
    QVERIFY(qAbs(item->x() - expected.x()) < 1e-3);
    QVERIFY(qAbs(item->y() - expected.y()) < 1e-3);
    // Positive y gravity pulls down the screen, so the item must have fallen; otherwise the
    // comparison above would prove nothing about moving.
    QVERIFY(item->y() > 100);
    // Writing back the body's own place does not count as a QML move.
    QVERIFY(!body->transformDirty());
}

void tst_Box2DBody::qmlMoveReachesBodyAtNextStep()
{
    QScopedPointer<QObject> root(m_physics.create(singleBody(
        "gravity: Qt.point(0, 0)", "transformOrigin: Item.TopLeft", "bodyType: Body.Dynamic")));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *item = findNamed<QQuickItem>(root.data(), "item");
    auto *body = findNamed<Box2DBody>(root.data(), "body");
    item->setX(96);
    item->setRotation(180);
    // The move is noted but not yet passed on: Box2D still has the old position until the world
    // steps.
    QVERIFY(body->transformDirty());
    QCOMPARE(body->body()->GetPosition().x, 0.0f);
    world->step(1.0f / 60.0f);
    // 96 / 32 = 3 meters, pushed at this step; without gravity or velocity nothing is added to it.
    QCOMPARE(body->body()->GetPosition().x, 3.0f);
    QVERIFY(qAbs(body->body()->GetAngle() + float(M_PI)) < 1e-6f);
    QCOMPARE(item->x(), 96.0);
    // The step has to clear the mark, or the same move would count as pending again.
    QVERIFY(!body->transformDirty());
}

// The circle's x and y are minus its radius, which puts its centre on the body's origin, so
// spinning does not move that origin. The item's centre lies 20 pixels away in x and y, so the
// item's own x and y do change with each turn.
void tst_Box2DBody::turningOnTheSpotWithCentreOrigin()
{
    // A wheel spinning about its body origin: the item, turning about its
    // own centre, is placed again on every step and never drags the body.
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'; gravity: Qt.point(0, 0)\n"
        "  Item { id: item; objectName: 'item'; x: 100; y: 100; width: 40; height: 40\n"
        "    Body { objectName: 'body'; target: item; bodyType: Body.Dynamic; angularVelocity: 120\n"
        "      Circle { x: -10; y: -10; radius: 10; density: 1 } } } }"));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *item = findNamed<QQuickItem>(root.data(), "item");
    auto *body = findNamed<Box2DBody>(root.data(), "body");
    const b2Vec2 start = body->body()->GetPosition();
    QSignalSpy moved(body, &Box2DBody::positionChanged);
    for (int i = 0; i < 30; ++i) {
        world->step(1.0f / 60.0f);
        // Placing the item must not be taken for a move from QML, or the next step would push it
        // back into the body.
        QVERIFY(!body->transformDirty());
    }
    // 120 degrees per second over 30 steps of 1/60 s makes 60 degrees.
    QVERIFY(qAbs(item->rotation() - 60.0) < 0.5);
    QCOMPARE(body->body()->GetPosition(), start);
    // The signal follows the body's origin, which stood still, and not the item's changing x and
    // y.
    QCOMPARE(moved.count(), 0);
}

void tst_Box2DBody::parentItemWithoutTarget()
{
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'\n"
        "  Item { objectName: 'item'; x: 32; y: 64; transformOrigin: Item.TopLeft\n"
        "    Body { objectName: 'body'; bodyType: Body.Dynamic; Box { width: 10; height: 10 } } } }"));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *item = findNamed<QQuickItem>(root.data(), "item");
    auto *body = findNamed<Box2DBody>(root.data(), "body");
    // With no target declared, the enclosing item takes that role.
    QCOMPARE(body->target(), item);
    QCOMPARE(body->body()->GetPosition(), b2Vec2(1.0f, -2.0f));
    // No density: still 1 kg, so that gravity moves it.
    QCOMPARE(body->getMass(), 1.0f);
    stepWorld(world, 10);
    QVERIFY(item->y() > 64);
    // Not watched: a move from QML is overwritten by the simulation.
    const float bodyX = body->body()->GetPosition().x;
    // Compare qmlMoveReachesBodyAtNextStep, where the same kind of move on a declared target marks
    // the body dirty.
    item->setX(500);
    QVERIFY(!body->transformDirty());
    world->step(1.0f / 60.0f);
    QCOMPARE(body->body()->GetPosition().x, bodyX);
}

void tst_Box2DBody::positionChangedOnlyWhileMoving()
{
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'\n"
        "  Item { id: ground; y: 100; Body { target: ground; Box { width: 200; height: 20 } } }\n"
        "  Item { id: item; objectName: 'item'; x: 50; y: 60\n"
        "    Body { objectName: 'body'; target: item; bodyType: Body.Dynamic\n"
        "      Box { width: 20; height: 20; density: 1 } } } }"));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *body = findNamed<Box2DBody>(root.data(), "body");
    QSignalSpy moved(body, &Box2DBody::positionChanged);
    world->step(1.0f / 60.0f);
    QCOMPARE(moved.count(), 1);
    // The limit of 600 steps, ten simulated seconds, makes a body that does not fall asleep fail
    // the check below instead of looping for ever.
    for (int i = 0; i < 600 && body->isAwake(); ++i)
        world->step(1.0f / 60.0f);
    QVERIFY(!body->isAwake());
    moved.clear();
    stepWorld(world, 10);
    QCOMPARE(moved.count(), 0);
    // The ground's top is at y 100 and the box is 20 high, so it rests at 80; the tolerance allows
    // for the small gap or overlap Box2D leaves between resting shapes.
    QVERIFY(qAbs(findNamed<QQuickItem>(root.data(), "item")->y() - 80) < 0.5);
}

void tst_Box2DBody::velocitiesInQmlUnits()
{
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'; gravity: Qt.point(0, 0)\n"
        "  property var made\n"
        "  Component { id: later; Item { id: item; width: 20; height: 20\n"
        "    property alias body: body\n"
        "    Body { id: body; target: item; bodyType: Body.Dynamic; angularVelocity: 90\n"
        "      linearVelocity: Qt.point(64, -32); Circle { x: -10; y: -10; radius: 10; density: 1 } } } }\n"
        "  Body { objectName: 'declared'; linearVelocity: Qt.point(64, -32) }\n"
        "  function make() { made = later.createObject(this) } }"));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *declared = findNamed<Box2DBody>(root.data(), "declared");
    // This body has no bodyType and no step has run, yet the declared velocity must read back
    // unchanged.
    QCOMPARE(declared->linearVelocity(), QPointF(64, -32));

    // The item is created after its world is complete, so the body has to join a world that
    // already exists and take over its declared velocities there.
    QMetaObject::invokeMethod(root.data(), "make");
    auto *item = root->property("made").value<QQuickItem *>();
    auto *body = item->property("body").value<Box2DBody *>();
    // 64 / 32 = 2 to the right, and -32, up on screen, becomes +1.
    QCOMPARE(body->body()->GetLinearVelocity(), b2Vec2(2.0f, 1.0f));
    QCOMPARE(body->linearVelocity(), QPointF(64, -32));
    QCOMPARE(body->angularVelocity(), 90.0f);
    world->step(0.5f);
    // Clockwise on screen, and moving right and up.
    QVERIFY(qAbs(item->rotation() - 45.0) < 1e-3);
    // In half a second the body's origin goes to (32, -16). Turning 45 degrees about the centre of
    // a 20 x 20 item shifts its corner by about (10, -4), so the item ends near (22, -12); the
    // signs are enough here.
    QVERIFY(item->x() > 0 && item->y() < 0);
}

namespace {
// Tells the shared test which quantity a row declares, and so which branch of its switch checks
// the outcome.
enum class Declared { LinearVelocity, AngularVelocity, Density, Force, Torque };
}
// Test data columns carry the enum as a metatype, and the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Declared)

void tst_Box2DBody::declaredValuesTakeTheWorldsScale_data()
{
    QTest::addColumn<QByteArray>("firstWorld");
    QTest::addColumn<QByteArray>("declaration");
    QTest::addColumn<Declared>("value");

    // Each body starts without a Box2D body, then joins a world of 64 pixels
    // per meter, whose units it must take. The box is 32 x 32 pixels of
    // density 1: 1,024 kg whatever the scale.
    const QByteArray none = "null";
    QTest::newRow("linear velocity, no world before") << none << QByteArray("linearVelocity: Qt.point(64, -32)") << Declared::LinearVelocity;
    // Here a Box2D body already exists with 32 pixels per meter; the move must convert the
    // velocity anew and not carry over the old meters.
    QTest::newRow("linear velocity, a 32 ppm world before") << QByteArray("other") << QByteArray("linearVelocity: Qt.point(64, -32)") << Declared::LinearVelocity;
    QTest::newRow("angular velocity") << none << QByteArray("angularVelocity: 90") << Declared::AngularVelocity;
    // Declares nothing further: the fixture's density and the body's mass are what this row is
    // about.
    QTest::newRow("density") << none << QByteArray() << Declared::Density;
    QTest::newRow("force") << none << QByteArray("force: Qt.point(6144, 0)") << Declared::Force;
    QTest::newRow("torque") << none << QByteArray("torque: 10485760") << Declared::Torque;
}

void tst_Box2DBody::declaredValuesTakeTheWorldsScale()
{
    QFETCH(QByteArray, firstWorld);
    QFETCH(QByteArray, declaration);
    QFETCH(Declared, value);
    // Rotation is left free for torque alone, since Box2D gives a body of fixed rotation no
    // angular response to it. A spin that was declared still turns such a body.
    QScopedPointer<QObject> root(m_physics.create(
        "Item { World { id: other; objectName: 'other'; gravity: Qt.point(0, 0) }\n"
        "  World { objectName: 'world'; pixelsPerMeter: 64; gravity: Qt.point(0, 0) }\n"
        "  Item { id: item; transformOrigin: Item.TopLeft\n"
        "    Body { objectName: 'body'; world: " + firstWorld + "; target: item; bodyType: Body.Dynamic\n"
        "      fixedRotation: " + (value == Declared::Torque ? "false" : "true") + "; " + declaration + "\n"
        "      Box { objectName: 'box'; width: 32; height: 32; density: 1 } } } }"));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *body = findNamed<Box2DBody>(root.data(), "body");
    // Both worlds stand beside the body's item, not around it, so this call is what puts the body
    // into the 64 pixel world.
    body->setWorld(world);
    b2Body *created = body->body();
    QVERIFY(created);
    // A fixture made in the other world keeps its kg/m^2 there.
    if (firstWorld == "null") {
        // 1 kg per square pixel is 64 x 64 = 4,096 kg per square meter; the box is 0.5 x 0.5
        // meters, and 4,096 x 0.25 = 1,024 kg.
        QCOMPARE(findNamed<Box2DFixture>(root.data(), "box")->fixture()->GetDensity(), 64.0f * 64.0f);
        QCOMPARE(created->GetMass(), 1024.0f);
    }
    // A constant force or torque is applied after each step, for the next.
    stepWorld(world, 2);
    switch (value) {
    case Declared::LinearVelocity:
        // 64 / 64 = 1 and 32 / 64 = 0.5. A velocity left in units of 32 pixels per meter would
        // read (2, 1).
        QCOMPARE(created->GetLinearVelocity(), b2Vec2(1.0f, 0.5f));
        QCOMPARE(body->linearVelocity(), QPointF(64, -32));
        break;
    case Declared::AngularVelocity:
        // Angles have no scale: 90 degrees per second is half of pi in any world, with the sign
        // turned.
        QVERIFY(qAbs(created->GetAngularVelocity() + float(M_PI / 2)) < 1e-5f);
        break;
    case Declared::Density:
        // With neither force nor gravity the body must still be at rest after the steps.
        QCOMPARE(body->linearVelocity(), QPointF());
        break;
    case Declared::Force:
        // 6,144 / 1,024 kg = 6 pixels per second squared, for 1/60 s.
        QVERIFY2(qAbs(body->linearVelocity().x() - 0.1) < 1e-4, qPrintable(QString::number(body->linearVelocity().x())));
        break;
    case Declared::Torque: {
        // The box's inertia about its centre: 1,024 kg x (32^2 + 32^2) / 12
        // pixels squared; 10,485,760 of torque gives 60 radians per second
        // squared, clockwise, for 1/60 s.
        const float degreesPerSecond = float(180.0 / M_PI);
        QVERIFY2(qAbs(body->angularVelocity() - degreesPerSecond) < 1e-2f, qPrintable(QString::number(body->angularVelocity())));
        break;
    }
    }
}

void tst_Box2DBody::changeSignalsReachQmlHandlers()
{
    // Synchronising skips signals nobody hears; QML handlers must be heard.
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'; property int moves; property int speeds; property int spins\n"
        "  Item { id: item\n"
        "    Body { target: item; bodyType: Body.Dynamic; angularVelocity: 10\n"
        "      onPositionChanged: ++moves; onLinearVelocityChanged: ++speeds\n"
        "      onAngularVelocityChanged: ++spins; Box { width: 10; height: 10; density: 1 } } } }"));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    // Zeroed after creation, so that the count covers signals from the steps alone.
    root->setProperty("spins", 0);
    stepWorld(world, 3);
    // Gravity changes both position and speed at each step, so each of the three steps must be
    // heard.
    QCOMPARE(root->property("moves").toInt(), 3);
    QCOMPARE(root->property("speeds").toInt(), 3);
    // Box2D damps nothing here: the spin was reported once, at the first step.
    QCOMPARE(root->property("spins").toInt(), 1);
}

// The force is given along the body's own axes: at 90 degrees clockwise its x direction points
// down the screen. Fixed rotation keeps it pointing there, so y has to grow while x stays put.
void tst_Box2DBody::forceFollowsRotation()
{
    QScopedPointer<QObject> root(m_physics.create(singleBody(
        "gravity: Qt.point(0, 0)", "transformOrigin: Item.TopLeft; rotation: 90",
        "bodyType: Body.Dynamic; fixedRotation: true; force: Qt.point(40000, 0)")));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *item = findNamed<QQuickItem>(root.data(), "item");
    // The first step's synchronisation applies the force for the next one.
    stepWorld(world, 20);
    // 40,000 / 400 kg is 100 pixels per second squared; over the 19 steps that feel it, this makes
    // about 5 pixels.
    QVERIFY2(item->y() > 1.0, qPrintable(QString::number(item->y())));
    QVERIFY(qAbs(item->x()) < 1e-3);
}

void tst_Box2DBody::awakeIsAlwaysWritten()
{
    QScopedPointer<QObject> root(m_physics.create(singleBody("", "", "bodyType: Body.Dynamic")));
    auto *body = findNamed<Box2DBody>(root.data(), "body");
    body->setAwake(false);
    QVERIFY(!body->isAwake());
    body->applyForceToCenter(QPointF(10, 0));
    QVERIFY(body->isAwake());
    // The last value written was also false, but the force has woken the body since. A setter that
    // skipped equal writes would leave it awake.
    body->setAwake(false);
    QVERIFY(!body->isAwake());
}

// The world keeps its default gravity, so an item that stays at (0, 10) shows that the simulation
// does not move it in this mode.
void tst_Box2DBody::collisionTestingOnlyMode()
{
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'\n"
        "  Item { id: wall; x: 100; Body { target: wall; Box { objectName: 'wall'; width: 20; height: 100 } } }\n"
        "  Item { id: item; objectName: 'item'; x: 0; y: 10\n"
        "    Body { objectName: 'body'; target: item; bodyType: Body.Dynamic; collisionTestingOnlyMode: true\n"
        "      Box { width: 20; height: 20; density: 1 } } } }"));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *item = findNamed<QQuickItem>(root.data(), "item");
    QSignalSpy begin(findNamed<Box2DFixture>(root.data(), "wall"), &Box2DFixture::beginContact);
    stepWorld(world, 30);
    QCOMPARE(item->position(), QPointF(0, 10));
    // The item leads; the body follows it into the wall.
    item->setX(90);
    stepWorld(world, 3);
    QCOMPARE(item->position(), QPointF(90, 10));
    // The contact is reported when it starts, not again on the following steps of the same
    // overlap.
    QCOMPARE(begin.count(), 1);
}

// Without a world there is no Box2D body behind the object: queries answer with zeros, an impulse
// has no effect, and a velocity is stored and reads back as set.
void tst_Box2DBody::withoutBox2DBody()
{
    Box2DBody body;
    QCOMPARE(body.getMass(), 0.0f);
    QCOMPARE(body.toWorldPoint(QPointF(5, 5)), QPointF());
    QCOMPARE(body.getWorldCenter(), QPointF());
    body.applyLinearImpulse(QPointF(1, 1), QPointF());
    body.setLinearVelocity(QPointF(3, 4));
    QCOMPARE(body.linearVelocity(), QPointF(3, 4));
    QVERIFY(!body.body());
}

void tst_Box2DBody::targetGoesAway()
{
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'\n"
        "  Item { id: item; objectName: 'item' }\n"
        "  Body { objectName: 'body'; target: item; bodyType: Body.Dynamic; Box { width: 10; height: 10 } } }"));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *body = findNamed<Box2DBody>(root.data(), "body");
    // A new target is pushed at the next step; here it is gone before.
    auto *other = new QQuickItem;
    body->setTarget(other);
    QVERIFY(body->transformDirty());
    // Deleted while the push is still pending, so the next step must cope with a dirty body whose
    // item no longer exists.
    delete other;
    QCOMPARE(body->target(), nullptr);
    stepWorld(world, 2);
    // The body still falls without an item; down is negative in meters.
    QVERIFY(body->body()->GetPosition().y < 0);
}

QTEST_MAIN(tst_Box2DBody)
#include "tst_box2dbody.moc"

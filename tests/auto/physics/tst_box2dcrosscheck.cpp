// The binding against plain Box2D: one scene stepped through World and
// through a b2World built here from the same converted values.
#include "physicstest.h"

#include <QScopedPointer>
#include <QtMath>
#include <algorithm>
#include <memory>

namespace {

// Pixels per metre. The QML scene sets no scale of its own, so this must equal the World's default
// or the two simulations would differ in size.
const float ppm = 32.0f;
const int bodyCount = 60;
// At 1/60 s a step this is 10 seconds of simulated time.
const int steps = 600;

// One body, in pixels and degrees as QML takes them; x and y are the item's position before it is
// turned. The kind is also the index into the kinds array in the QML populate(), so the two orders
// must agree.
struct BodyPlan
{
    int kind; // 0 box, 1 circle, 2 triangle
    double x;
    double y;
    double rotation;
    double size;
};

// Lays out six rows of ten bodies, with odd rows shifted by 12 pixels. Nothing is random, so both
// worlds and every run get the same input. For i = 23: row 2, column 3, kind 2, x = 40 + 156 =
// 196, y = 40 + 96 = 136, rotation 391 % 90 = 31 and size 18 + 12 = 30.
QVector<BodyPlan> scene()
{
    QVector<BodyPlan> plans;
    for (int i = 0; i < bodyCount; ++i) {
        const int row = i / 10;
        const int column = i % 10;
        plans.append({i % 3, 40.0 + column * 52 + (row % 2) * 12, 40.0 + row * 48,
                      double((i * 17) % 90), 18.0 + (i % 4) * 4});
    }
    return plans;
}

// A valley with walls, running so that the front of a plain one-sided Box2D
// chain (the right of each segment, y up) faces into it.
const QVector<QPointF> floorVertices = {{660, 0}, {660, 420}, {320, 520}, {-20, 420}, {-20, 0}};

// The conversion rules, written out once more on purpose.
b2Vec2 meters(double x, double y)
{
    // Negates y, because Box2D's axis points up: (320, 520) becomes (10, -16.25). The product is
    // formed in double and narrowed once at the end, and another order could round differently.
    return b2Vec2(float(x * double(1.0f / ppm)), float(y * double(-1.0f / ppm)));
}

// QML turns clockwise for positive degrees and Box2D anticlockwise for positive radians, hence the
// minus sign: 90 becomes about -1.5708.
float radians(double degrees)
{
    return float(degrees) * -3.1415927f / 180.0f;
}

// Relative to the item's top-left corner, with the same points in the same order as the Polygon in
// the QML scene.
QVector<b2Vec2> triangle(double size)
{
    return {meters(0, size), meters(size, size), meters(size / 2, 0)};
}

// The binding's floor runs either way: chains are solid on both sides.
QByteArray qmlScene(bool floorReversed)
{
    QVector<QPointF> floor = floorVertices;
    if (floorReversed)
        std::reverse(floor.begin(), floor.end());
    // The world does not run by itself, so it moves only when the test calls step(). The floor and
    // the bodies are left to populate(), which fixes the order in which they are created.
    QByteArray qml =
        "World { id: world; objectName: 'world'; running: false\n"
        "  property var bodies: []\n"
        "  Component { id: floorComponent; Body { world: world\n"
        "    Chain { vertices: [";
    for (const QPointF &v : floor)
        qml += QString("Qt.point(%1,%2),").arg(v.x()).arg(v.y()).toUtf8();
    // Boxes and triangles turn about their top-left corner, while circles keep the default, the
    // item's centre. populate() makes the floor first and then the bodies in plan order, as
    // plainWorld() does, because the order of creation can affect the solver's results.
    qml += "] } } }\n"
           "  Component { id: boxComponent; Item { id: item; transformOrigin: Item.TopLeft\n"
           "    property real size; property alias body: body\n"
           "    Body { id: body; world: world; target: item; bodyType: Body.Dynamic\n"
           "      Box { width: item.size; height: item.size; density: 1 } } } }\n"
           "  Component { id: circleComponent; Item { id: item; width: size; height: size\n"
           "    property real size; property alias body: body\n"
           "    Body { id: body; world: world; target: item; bodyType: Body.Dynamic\n"
           "      Circle { radius: item.size / 2; density: 1 } } } }\n"
           "  Component { id: triangleComponent; Item { id: item; transformOrigin: Item.TopLeft\n"
           "    property real size; property alias body: body\n"
           "    Body { id: body; world: world; target: item; bodyType: Body.Dynamic\n"
           "      Polygon { density: 1; vertices: [Qt.point(0, item.size), Qt.point(item.size, item.size),\n"
           "        Qt.point(item.size / 2, 0)] } } } }\n"
           "  function populate(plans) {\n"
           "    floorComponent.createObject(world)\n"
           "    var kinds = [boxComponent, circleComponent, triangleComponent]\n"
           "    var made = []\n"
           "    for (var i = 0; i < plans.length; ++i) {\n"
           "      var s = plans[i]\n"
           "      made.push(kinds[s.kind].createObject(world, {x: s.x, y: s.y, rotation: s.rotation, size: s.size}))\n"
           "    }\n"
           "    bodies = made\n"
           "  } }";
    return qml;
}

// Builds the same scene by direct Box2D calls and fills bodies in plan order, so index i means the
// same body on both sides. The returned world owns those bodies, and the pointers must not be used
// after it is gone.
std::unique_ptr<b2World> plainWorld(const QVector<BodyPlan> &plans, QVector<b2Body *> &bodies)
{
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -10.0f));
    b2BodyDef floorDef;
    b2Body *floor = world->CreateBody(&floorDef);
    QVector<b2Vec2> chain;
    for (const QPointF &v : floorVertices)
        chain.append(meters(v.x(), v.y()));
    // A one-sided chain needs a point beyond each end. Mirroring the second point through the
    // first carries the end segment straight on: in pixels, (660, 0) and (660, 420) give (660,
    // -420).
    const b2Vec2 prev = 2.0f * chain.first() - chain.at(1);
    const b2Vec2 next = 2.0f * chain.last() - chain.at(chain.size() - 2);
    b2ChainShape chainShape;
    chainShape.CreateChain(chain.constData(), chain.size(), prev, next);
    b2FixtureDef floorFixture;
    floorFixture.shape = &chainShape;
    // The QML scene sets no friction, so this value and the one for the bodies below must match
    // the default of the binding's fixtures.
    floorFixture.friction = 0.2f;
    // CreateFixture copies the shape, which is why local shapes will do here and in the loop
    // below.
    floor->CreateFixture(&floorFixture);

    for (const BodyPlan &plan : plans) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = meters(plan.x, plan.y);
        if (plan.kind == 1) {
            // Circles turn about their item's centre: the body sits at the
            // item's turned top-left corner.
            const double half = plan.size / 2;
            const double angle = qDegreesToRadians(plan.rotation);
            // Turns the corner's offset from the centre. With size 20 and 90 degrees the offset
            // (10, 10) becomes (-10, 10), so the body sits at (x + 20, y), where a clockwise
            // quarter turn takes the top-left corner.
            const double turnedX = half * qCos(angle) - half * qSin(angle);
            const double turnedY = half * qSin(angle) + half * qCos(angle);
            def.position = meters(plan.x + half - turnedX, plan.y + half - turnedY);
        }
        def.angle = radians(plan.rotation);
        b2Body *body = world->CreateBody(&def);
        b2FixtureDef fixture;
        fixture.friction = 0.2f;
        // QML density is per square pixel here and Box2D's is per square metre, so 1 becomes 32 *
        // 32 = 1024.
        fixture.density = 1.0f * ppm * ppm;
        b2PolygonShape polygon;
        b2CircleShape circle;
        const double half = plan.size / 2;
        if (plan.kind == 0) {
            const float halfMeters = float(float(half) * double(1.0f / ppm));
            // SetAsBox takes half sizes around a centre. The centre is moved by half the size both
            // ways because the body's origin is the item's top-left corner.
            polygon.SetAsBox(halfMeters, halfMeters, meters(half, half), radians(0));
            fixture.shape = &polygon;
        } else if (plan.kind == 1) {
            circle.m_radius = float(float(half) * double(1.0f / ppm));
            circle.m_p = meters(float(half), float(half));
            fixture.shape = &circle;
        } else {
            const QVector<b2Vec2> vertices = triangle(plan.size);
            polygon.Set(vertices.constData(), vertices.size());
            fixture.shape = &polygon;
        }
        body->CreateFixture(&fixture);
        bodies.append(body);
    }
    return world;
}

} // namespace

class tst_Box2DCrossCheck : public QObject
{
    Q_OBJECT

private slots:
    void matchesPlainBox2D_data();
    void matchesPlainBox2D();

private:
    TestEngine m_physics;
};

void tst_Box2DCrossCheck::matchesPlainBox2D_data()
{
    QTest::addColumn<bool>("floorReversed");
    QTest::newRow("floor as plain Box2D holds it") << false;
    // Held by the other side of the binding's chain, as plain Box2D holds
    // it on the front of its own.
    QTest::newRow("floor reversed") << true;
}

// Builds both worlds from one list of plans, steps them side by side and compares them only at the
// end, where a difference made in any step has had time to grow.
void tst_Box2DCrossCheck::matchesPlainBox2D()
{
    QFETCH(bool, floorReversed);
    const QVector<BodyPlan> plans = scene();
    QScopedPointer<QObject> root(m_physics.create(qmlScene(floorReversed)));
    QVERIFY(root);
    auto *world = qobject_cast<Box2DWorld *>(root.data());
    QVariantList planList;
    for (const BodyPlan &plan : plans) {
        planList.append(QVariantMap{{"kind", plan.kind}, {"x", plan.x}, {"y", plan.y},
                                    {"rotation", plan.rotation}, {"size", plan.size}});
    }
    QMetaObject::invokeMethod(root.data(), "populate", Q_ARG(QVariant, planList));
    const QVariantList items = root->property("bodies").toList();
    QCOMPARE(items.size(), bodyCount);
    // One more than the plans, for the floor.
    QCOMPARE(world->world().GetBodyCount(), bodyCount + 1);

    QVector<b2Body *> plainBodies;
    std::unique_ptr<b2World> plain = plainWorld(plans, plainBodies);

    for (int i = 0; i < steps; ++i) {
        world->step(1.0f / 60.0f);
        // The time step and the 8 velocity and 3 position iterations have to equal those of the
        // binding's step(), since other counts would give other results.
        plain->Step(1.0f / 60.0f, 8, 3);
    }

    int resting = 0;
    for (int i = 0; i < bodyCount; ++i) {
        auto *item = items.at(i).value<QQuickItem *>();
        auto *body = item->property("body").value<Box2DBody *>();
        const b2Vec2 bound = body->body()->GetPosition();
        const b2Vec2 expected = plainBodies.at(i)->GetPosition();
        // The limit is in metres; at 32 pixels per metre it is about 0.003 pixels.
        QVERIFY2(b2Distance(bound, expected) < 1e-4f,
                 qPrintable(QString("body %1: (%2, %3) against (%4, %5)").arg(i)
                                .arg(bound.x).arg(bound.y).arg(expected.x).arg(expected.y)));
        // The item shows where the body is, up to the float fuzzy rule by
        // which the body decides that it moved.
        const QPointF origin = item->transformOrigin() == QQuickItem::TopLeft ? QPointF() : item->transformOriginPoint();
        const double angle = qDegreesToRadians(item->rotation());
        // Finds where the turned top-left corner appears, which is where the body should be. For
        // boxes and triangles the origin is (0, 0) and this is just the item's position; for
        // circles it takes the same path as the offset in plainWorld().
        const QPointF turned(origin.x() * qCos(angle) - origin.y() * qSin(angle),
                             origin.x() * qSin(angle) + origin.y() * qCos(angle));
        const b2Vec2 shown = world->toMeters(item->position() + origin - turned);
        QVERIFY2(qAbs(shown.x - bound.x) <= 1e-5f * qAbs(bound.x) + 1e-6f
                     && qAbs(shown.y - bound.y) <= 1e-5f * qAbs(bound.y) + 1e-6f,
                 qPrintable(QString("item %1").arg(i)));
        if (!body->isAwake() || body->body()->GetLinearVelocity().Length() < 0.05f)
            ++resting;
        // Nothing fell through the floor.
        QVERIFY2(bound.y > -520.0f / ppm, qPrintable(QString("body %1 fell through").arg(i)));
    }
    // Guards against a scene in which all the bodies are still moving, where the comparison would
    // say nothing about resting contact.
    QVERIFY2(resting > 0, "some bodies should rest on the floor");
}

QTEST_MAIN(tst_Box2DCrossCheck)
#include "tst_box2dcrosscheck.moc"

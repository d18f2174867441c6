// Numbers that Box2D cannot use, written from QML as a game's mistakes would
// write them, at creation or later. The system's Box2D stops the process on
// its assertions, so every row runs in this one process: each input is
// refused with a warning naming the property, the property keeps its value,
// and the world goes on stepping.
#include "messagelog.h"
#include "physicstest.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QScopedPointer>

#include <cmath>

namespace {

const double notANumber = std::nan("");
// Positive infinity; rows that need the other sign negate it.
const double infinity = HUGE_VAL;

// Laid out from the crate item's own (0, 0), so the crate spans y 100 to 120 at the start.
const QByteArray crateBox = "Box { objectName: 'box'; width: 20; height: 20; density: 1 }";
// The top edge is at y 200, which leaves the crate 80 pixels to fall before it lands.
const QByteArray groundBox = "Box { x: -400; y: 200; width: 800; height: 20 }";

// A crate above a ground, a ray cast and room for joints; `world` adds to
// the world's own settings.
QByteArray scene(const QByteArray &crate = crateBox, const QByteArray &ground = groundBox,
                 const QByteArray &extra = "", const QByteArray &world = "")
{
    // The world does not run by itself, which leaves the stepping to the test. The crate text
    // lands inside the Body, so a row can append a second fixture or a property of the body after
    // the box. Extra objects and calls refer to the scene by its ids: world, ground, crate, body
    // and ray.
    return "World { id: world; objectName: 'world'; running: false; " + world + "\n"
           "  Body { id: ground; objectName: 'ground'; " + ground + " }\n"
           "  Item { id: crate; objectName: 'crate'; x: 0; y: 100\n"
           "    Body { id: body; objectName: 'body'; target: crate; bodyType: Body.Dynamic\n"
           "      " + crate + " } }\n"
           "  RayCast { id: ray; objectName: 'ray' }\n"
           "  " + extra + " }";
}

QByteArray points(const QByteArray &list)
{
    return "vertices: [" + list + "]";
}

const QByteArray square = "Qt.point(0, 0), Qt.point(20, 0), Qt.point(20, 20), Qt.point(0, 20)";
// Refers to ids of the scene, so it has to go in as `extra`. The declared limits are valid and are
// what a refused write must leave in place.
const QByteArray revolute = "RevoluteJoint { objectName: 'joint'; bodyA: ground; bodyB: body; enableLimit: true; "
                            "lowerAngle: -45; upperAngle: 45 }";
const QByteArray prismatic = "PrismaticJoint { objectName: 'joint'; bodyA: ground; bodyB: body; enableLimit: true; "
                             "lowerTranslation: -10; upperTranslation: 10 }";

// The corners of `square` in the same order, as the property reads them back; the comparison is
// between lists, so order counts.
QVariantList squarePoints()
{
    return {QPointF(0, 0), QPointF(20, 0), QPointF(20, 20), QPointF(0, 20)};
}

} // namespace

class tst_Box2DBadInput : public QObject
{
    Q_OBJECT

private slots:
    void refusedAndKept_data();
    void refusedAndKept();

private:
    // One engine serves all the rows; each row builds its own scene and drops it at the end.
    TestEngine m_physics;
};

void tst_Box2DBadInput::refusedAndKept_data()
{
    QTest::addColumn<QByteArray>("qml");
    // The object written to after creation (a valid `value`), or the one
    // whose declared value was bad; `kept` is what `property` reads after a
    // second of steps.
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("kept");
    // Evaluated in the scene after the write; after the steps, when it has a
    // `result` to meet.
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QVariant>("result");
    QTest::addColumn<QStringList>("warnings");

    // Fillers for columns that a row does not use. An empty call is skipped; an invalid variant
    // switches off the later write, the read-back or the comparison of the call's answer,
    // depending on its column.
    const QByteArray none;
    const QVariant unchecked;

    // NaN is declared before x had a valid value, so the default of 0 is what must read back.
    QTest::newRow("box position NaN at creation")
        << scene("Box { objectName: 'box'; x: NaN; width: 20; height: 20; density: 1 }")
        << QByteArray("box") << QByteArray("x") << unchecked << QVariant(0.0) << none << unchecked
        << QStringList{"Box: x must be a finite number, not nan"};
    QTest::newRow("box size infinite")
        << scene() << QByteArray("box") << QByteArray("width") << QVariant(infinity) << QVariant(20.0) << none
        << unchecked << QStringList{"Box: width must be a finite number, not inf"};
    QTest::newRow("box rotation NaN")
        << scene() << QByteArray("box") << QByteArray("rotation") << QVariant(notANumber) << QVariant(0.0) << none
        << unchecked << QStringList{"Box: rotation must be a finite number, not nan"};
    // As with the box, nothing valid was declared before: 32 is the default radius.
    QTest::newRow("circle radius NaN at creation")
        << scene("Circle { objectName: 'circle'; radius: NaN; density: 1 }") << QByteArray("circle")
        << QByteArray("radius") << unchecked << QVariant(32.0) << none << unchecked
        << QStringList{"Circle: radius must be a finite number, not nan"};
    QTest::newRow("circle radius infinite")
        << scene("Circle { objectName: 'circle'; radius: 10; density: 1 }") << QByteArray("circle")
        << QByteArray("radius") << QVariant(-infinity) << QVariant(10.0) << none << unchecked
        << QStringList{"Circle: radius must be a finite number, not -inf"};
    // Taken as written, the masses would be 400 for the crate box and 20 x 20 x -2 = -800 for this
    // one, -400 together. With the density refused it stays 0 and the body keeps the 400 of the
    // first box.
    QTest::newRow("densities summing to a negative mass")
        << scene(crateBox + " Box { objectName: 'heavy'; x: 20; width: 20; height: 20; density: -2 }")
        << QByteArray("heavy") << QByteArray("density") << unchecked << QVariant(0.0) << none << unchecked
        << QStringList{"Fixture: density must be 0 or more, not -2"};
    QTest::newRow("negative density at run time")
        << scene() << QByteArray("box") << QByteArray("density") << QVariant(-1.0) << QVariant(1.0) << none
        << unchecked << QStringList{"Fixture: density must be 0 or more, not -1"};
    QTest::newRow("pixelsPerMeter NaN at creation")
        << scene(crateBox, groundBox, "", "pixelsPerMeter: NaN") << QByteArray("world")
        << QByteArray("pixelsPerMeter") << unchecked << QVariant(32.0) << none << unchecked
        << QStringList{"World: pixelsPerMeter must be a finite number, not nan"};
    QTest::newRow("pixelsPerMeter NaN at run time")
        << scene() << QByteArray("world") << QByteArray("pixelsPerMeter") << QVariant(notANumber) << QVariant(32.0)
        << none << unchecked << QStringList{"World: pixelsPerMeter must be a finite number, not nan"};
    // Two warnings in this order: refusing the list leaves `vertices` empty, and the polygon then
    // finds 0 points to build a shape from.
    QTest::newRow("polygon vertex infinite at creation")
        << scene("Polygon { objectName: 'polygon'; density: 1; "
                 + points("Qt.point(0, 0), Qt.point(20, 0), Qt.point(10, Infinity)") + " }")
        << QByteArray("polygon") << QByteArray("vertices") << unchecked << QVariant(QVariantList()) << none
        << unchecked
        << QStringList{"Polygon: vertices must be a finite number, not QPointF(10,inf)",
                       "Polygon: Invalid number of vertices: 0"};
    // One bad point refuses the whole list. The two good points are not taken over, and the four
    // corners from creation remain.
    QTest::newRow("polygon vertex NaN")
        << scene("Polygon { objectName: 'polygon'; density: 1; " + points(square) + " }") << QByteArray("polygon")
        << QByteArray("vertices") << QVariant(QVariantList{QPointF(0, 0), QPointF(notANumber, 0), QPointF(0, 20)})
        << QVariant(squarePoints()) << none << unchecked
        << QStringList{"Polygon: vertices must be a finite number, not QPointF(nan,0)"};
    QTest::newRow("chain vertex infinite")
        << scene(crateBox, "Chain { objectName: 'chain'; " + points("Qt.point(-400, 200), Qt.point(400, 200)") + " }")
        << QByteArray("chain") << QByteArray("vertices")
        << QVariant(QVariantList{QPointF(-400, 200), QPointF(-infinity, 200)})
        << QVariant(QVariantList{QPointF(-400, 200), QPointF(400, 200)}) << none << unchecked
        << QStringList{"Chain: vertices must be a finite number, not QPointF(-inf,200)"};
    // Dropped without a word: the loop closes there by itself.
    const QByteArray closed = "Qt.point(-400, 0), Qt.point(400, 0), Qt.point(400, 200), Qt.point(-400, 200), "
                              "Qt.point(-400, 0)";
    // The last point equals the first, yet no warning is expected. The lower edge at y 200 has to
    // catch the crate, which then spans y 180 to 200, so (10, 190) is its centre; without a
    // working edge the crate would have fallen past that point.
    QTest::newRow("closed chain repeating its first point")
        << scene(crateBox, "Chain { objectName: 'chain'; loop: true; " + points(closed) + " }") << none
        << none << unchecked << unchecked << QByteArray("world.bodyAt(Qt.point(10, 190)) === body")
        << QVariant(true) << QStringList();
    QTest::newRow("revolute joint angle NaN")
        << scene(crateBox, groundBox, revolute) << QByteArray("joint") << QByteArray("lowerAngle")
        << QVariant(notANumber) << QVariant(-45.0) << none << unchecked
        << QStringList{"RevoluteJoint: lowerAngle must be a finite number, not nan"};
    QTest::newRow("prismatic joint translation NaN")
        << scene(crateBox, groundBox, prismatic) << QByteArray("joint") << QByteArray("upperTranslation")
        << QVariant(notANumber) << QVariant(10.0) << none << unchecked
        << QStringList{"PrismaticJoint: upperTranslation must be a finite number, not nan"};
    // The call has no result to meet, so it runs right after the refused write and casts with the
    // kept fraction of 1. The ray reaches the ground's top edge, y 200, at x 0, half way along its
    // length.
    QTest::newRow("ray cast maxFraction NaN")
        << scene() << QByteArray("ray") << QByteArray("maxFraction") << QVariant(notANumber) << QVariant(1.0)
        << QByteArray("world.rayCast(ray, Qt.point(-100, 150), Qt.point(100, 250))") << unchecked
        << QStringList{"RayCast: maxFraction must be a finite number, not nan"};
    // Once, from the first handler call.
    QTest::newRow("contact friction NaN in preSolve")
        << scene(crateBox, groundBox,
                 "Connections { target: world; property bool written: false\n"
                 "    function onPreSolve(contact) { if (!written) { written = true; contact.friction = NaN } } }")
        << none << none << unchecked << unchecked << none << unchecked
        << QStringList{"Contact: friction must be a finite number, not nan"};
    // A query is answered with null and without a warning, unlike a refused write.
    QTest::newRow("bodyAt NaN")
        << scene() << none << none << unchecked << unchecked
        << QByteArray("world.bodyAt(Qt.point(NaN, NaN)) === null") << QVariant(true) << QStringList();
    // The damping follows the box's closing brace, so it belongs to the Body and not to the
    // fixture.
    QTest::newRow("body damping negative at creation")
        << scene("Box { width: 20; height: 20; density: 1 } linearDamping: -1") << QByteArray("body")
        << QByteArray("linearDamping") << unchecked << QVariant(0.0) << none << unchecked
        << QStringList{"Body: linearDamping must be 0 or more, not -1"};
    // The item itself does take the infinite x; it is the body that must not follow it. The
    // warning is expected once, although sixty steps come after it.
    QTest::newRow("item position infinite")
        << scene(crateBox + " Component.onCompleted: crate.x = Infinity") << none << none << unchecked << unchecked
        << none << unchecked << QStringList{"Body: the target's position and rotation must be finite numbers, not "
                                            "QPointF(inf,100), 0"};
}

void tst_Box2DBadInput::refusedAndKept()
{
    QFETCH(QByteArray, qml);
    QFETCH(QByteArray, object);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QVariant, kept);
    QFETCH(QByteArray, call);
    QFETCH(QVariant, result);
    QFETCH(QStringList, warnings);

    // Opened before the scene is created, because several rows expect their warnings from creation
    // itself.
    MessageLog log;
    QScopedPointer<QObject> root(m_physics.create(qml));
    QVERIFY(root);
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    // Rows that declare the bad value in their QML leave this invalid, and nothing is written
    // here.
    if (value.isValid()) {
        QObject *target = findNamed<QObject>(root.data(), object.constData());
        QVERIFY(target);
        target->setProperty(property.constData(), value);
    }
    // The root's context is what resolves ids such as world, ray and body in the call. A failing
    // check in here returns from the lambda alone, so the caller has to ask afterwards whether the
    // test has failed.
    const auto evaluate = [&] {
        QQmlExpression expression(m_physics.engine()->contextForObject(root.data()), root.data(),
                                  QString::fromUtf8(call));
        const QVariant answer = expression.evaluate();
        QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
        if (result.isValid())
            QCOMPARE(answer, result);
    };
    // A call without a result is a further input, so it goes before the steps, which then show
    // whether the world survives it.
    if (!call.isEmpty() && !result.isValid())
        evaluate();
    stepWorld(world, 60);
    // A call with a result looks at the outcome, such as where the crate has landed, so it has to
    // wait for the steps.
    if (!call.isEmpty() && result.isValid())
        evaluate();
    // Without this, a failure inside `evaluate` would not stop the checks below.
    if (QTest::currentTestFailed())
        return;
    if (kept.isValid())
        QCOMPARE(findNamed<QObject>(root.data(), object.constData())->property(property.constData()), kept);
    // A NaN or infinity that had reached the simulation would spread to the crate's position
    // within these steps.
    const b2Vec2 crate = findNamed<Box2DBody>(root.data(), "body")->body()->GetPosition();
    QVERIFY(std::isfinite(crate.x) && std::isfinite(crate.y));
    // The whole list is compared in order, so a missing, repeated or additional warning fails the
    // row, and an empty list demands silence.
    QCOMPARE(log.warnings(), warnings);
}

QTEST_MAIN(tst_Box2DBadInput)
#include "tst_box2dbadinput.moc"

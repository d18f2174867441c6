// Chains are solid on both sides, whichever way their points run, and each
// QML chain is one fixture to contacts, ray casts and drawing.
#include "physicstest.h"

#include "box2dchain.h"
#include "box2dcontact.h"
#include "box2draycast.h"
#include "debugdraw_p.h"

#include <QQuickItem>
#include <QSGNode>
#include <QScopedPointer>

#include <algorithm>

namespace {

// Writes the points as a QML array literal for pasting into a scene: {0, 200} becomes
// "Qt.point(0,200),". The comma after the last point stays, since JavaScript ignores one trailing
// comma in an array and adds no element for it. An empty vector gives "[]".
QByteArray points(const QVector<QPointF> &vertices)
{
    QByteArray list = "[";
    for (const QPointF &v : vertices)
        list += QString("Qt.point(%1,%2),").arg(v.x()).arg(v.y()).toUtf8();
    return list + "]";
}

// Takes its argument by value, so reversing works on a copy and the shared hill and square
// constants keep their order for later rows.
QVector<QPointF> reversed(QVector<QPointF> vertices)
{
    std::reverse(vertices.begin(), vertices.end());
    return vertices;
}

// A floor at y = 200 with a hill whose peak is at (200, 168).
const QVector<QPointF> hill = {{0, 200}, {168, 200}, {200, 168}, {232, 200}, {400, 200}};
// A square on screen, running clockwise (top edge first).
const QVector<QPointF> square = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};

// Both arguments are pasted in as QML source, so their braces must balance and a closing brace
// must be able to follow them. The object names set here are the ones the tests look up. An empty
// dropped text leaves an item without a body, and the chain is then the only fixture in the world.
QByteArray scene(const QByteArray &chain, const QByteArray &dropped)
{
    return "World { objectName: 'world'\n"
           "  Body { objectName: 'ground'; Chain { objectName: 'chain'; " + chain + " } }\n"
           "  Item { id: item; objectName: 'item'; transformOrigin: Item.TopLeft; " + dropped + " } }";
}

// The body text is joined in before arg() fills the numbers, so it must not hold a percent sign
// followed by a digit, which would be taken for a placeholder. It goes between the Body's own
// properties and its fixture.
QByteArray boxItem(double x, double y, double width, double height, const QByteArray &body = "")
{
    return QString("x: %1; y: %2\n"
                   "    Body { objectName: 'body'; target: item; bodyType: Body.Dynamic; " + body + "\n"
                   "      Box { objectName: 'box'; width: %3; height: %4; density: 1; friction: 0.6 } }")
        .arg(x).arg(y).arg(width).arg(height).toUtf8();
}

// The circle keeps the object name 'box', so a test can fetch the dropped fixture without knowing
// its shape. The item's top edge is the top of the ball: with radius 10 on a floor at y = 200 it
// comes to rest at 200 - 20 = 180, just like a box 20 high.
QByteArray ballItem(double x, double y, double radius, const QByteArray &body = "")
{
    return QString("x: %1; y: %2\n"
                   "    Body { objectName: 'body'; target: item; bodyType: Body.Dynamic; " + body + "\n"
                   "      Circle { objectName: 'box'; radius: %3; density: 1 } }")
        .arg(x).arg(y).arg(radius).toUtf8();
}

} // namespace

class tst_Box2DChain : public QObject
{
    Q_OBJECT

private slots:
    void holdsBodiesOnEitherSide_data();
    void holdsBodiesOnEitherSide();
    void onePairOfSignalsPerTouch_data();
    void onePairOfSignalsPerTouch();
    void touchKnownBeforeEventsWereOnEndsOnce();
    void segmentIndexFollowsThePoints_data();
    void segmentIndexFollowsThePoints();
    void rayHitsOnceFromEitherSide();
    void oneBox2DFixtureKeepsSettingsAndLifetime();
    void drawnOnce();

private:
    // One engine serves all the tests; each test builds its own world from it and deletes that
    // world through a scoped pointer.
    TestEngine m_physics;
};

void tst_Box2DChain::holdsBodiesOnEitherSide_data()
{
    QTest::addColumn<QByteArray>("chain");
    // A restY below zero marks a row without an exact resting place, which the test checks by
    // region instead.
    QTest::addColumn<QByteArray>("dropped");
    // Where the item's top edge comes to rest, and its rotation (degrees).
    QTest::addColumn<double>("restY");
    QTest::addColumn<double>("rotation");

    const QVector<QPointF> floor = {{0, 200}, {200, 200}, {400, 200}};
    // Each scene appears once for each direction of the points with the same expected values, so a
    // chain that is solid on one side only fails one row of a pair.
    for (bool backwards : {false, true}) {
        const QByteArray way = backwards ? " right to left" : " left to right";
        const QByteArray open = "vertices: " + points(backwards ? reversed(floor) : floor);
        const QByteArray loop = "loop: true; vertices: " + points(backwards ? reversed(square) : square);
        QTest::newRow("box on floor" + way) << open << boxItem(60, 120, 20, 20) << 180.0 << 0.0;
        // All the flat rows take their resting place from the edge below less the item's height of
        // 20: 200 - 20 = 180 on the floor, 300 - 20 = 280 on the loop's bottom edge from inside,
        // and 100 - 20 = 80 on its top edge from outside.
        QTest::newRow("ball on floor" + way) << open << ballItem(60, 120, 10) << 180.0 << 0.0;
        // Its centre lies past the peak, in front of the far slope's line
        // seen from below: the hill's other side must not take it.
        QTest::newRow("plank across a peak" + way)
            << "vertices: " + points(backwards ? reversed(hill) : hill) << boxItem(152, 159, 128, 6) << -1.0 << -1.0;
        QTest::newRow("box inside loop" + way) << loop << boxItem(190, 150, 20, 20) << 280.0 << 0.0;
        QTest::newRow("box on loop" + way) << loop << boxItem(190, 40, 20, 20) << 80.0 << 0.0;
    }
}

// Drops the body, lets it settle and then checks three things: no disabled contact reached QML,
// the body is nearly still, and it lies where the row says.
void tst_Box2DChain::holdsBodiesOnEitherSide()
{
    QFETCH(QByteArray, chain);
    QFETCH(QByteArray, dropped);
    QFETCH(double, restY);
    QFETCH(double, rotation);
    QScopedPointer<QObject> root(m_physics.create(scene(chain, dropped)));
    QVERIFY(root);
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    // Contacts of the side that does not hold the body are never solved,
    // and so never handed to QML.
    int disabledSeen = 0;
    // Connected before the first step, so the count covers the landing as well as the rest that
    // follows.
    connect(world, &Box2DWorld::preSolve, this, [&](Box2DContact *contact) {
        disabledSeen += contact->isEnabled() ? 0 : 1;
    });
    stepWorld(world, 240);
    QCOMPARE(disabledSeen, 0);
    auto *item = findNamed<QQuickItem>(root.data(), "item");
    const b2Body *body = findNamed<Box2DBody>(root.data(), "body")->body();
    // Speed is checked before position, so that a body merely passing through the right place does
    // not pass. The limit is in metres per second, as it is read from the Box2D body.
    QVERIFY2(body->GetLinearVelocity().Length() < 0.05f, qPrintable(QString::number(item->y())));
    if (restY >= 0) {
        QVERIFY2(qAbs(item->y() - restY) < 1.0, qPrintable(QString::number(item->y())));
        QVERIFY2(qAbs(item->rotation() - rotation) < 0.5, qPrintable(QString::number(item->rotation())));
    } else {
        // It tips onto the slope on its side of the peak and stays above.
        const QPointF centre = world->toPixels(body->GetWorldCenter());
        // Pixel y grows downwards, so a centre above 190 still lies over the floor line at 200.
        // The plank starts with its centre at 152 + 64 = 216, and x > 200 checks that it stayed on
        // that side of the peak.
        QVERIFY2(centre.y() > 160 && centre.y() < 190 && centre.x() > 200,
                 qPrintable(QString("(%1, %2)").arg(centre.x()).arg(centre.y())));
    }
}

void tst_Box2DChain::onePairOfSignalsPerTouch_data()
{
    QTest::addColumn<QByteArray>("chain");
    QTest::addColumn<QByteArray>("dropped");

    const QVector<QPointF> floor = {{0, 200}, {100, 200}, {200, 200}, {300, 200}};
    // Starts the body moving down, towards the chain, instead of leaving the fall to gravity
    // alone.
    const QByteArray thrown = "linearVelocity: Qt.point(0, 100)";
    for (bool backwards : {false, true}) {
        const QByteArray way = backwards ? " right to left" : " left to right";
        const QByteArray open = "vertices: " + points(backwards ? reversed(floor) : floor);
        // Lands across a vertex, touching two segments, and bounces off.
        QTest::newRow("box across a vertex" + way)
            << open + "; restitution: 0.9" << boxItem(90, 150, 20, 20, thrown);
        // A sensor overlaps with both sides and several segments at once.
        QTest::newRow("ball through a sensor" + way)
            << open + "; sensor: true" << ballItem(90, 150, 12, thrown);
        // A chain has no inside, so touching ends once the box has passed the top edge at y = 100,
        // although it is then within the square. The test stops at that first end, before the
        // bottom edge at y = 300 could start a second touch.
        QTest::newRow("box through a sensor loop" + way)
            << "sensor: true; loop: true; vertices: " + points(backwards ? reversed(square) : square)
            << boxItem(190, 40, 20, 20, thrown);
    }
}

// Counts signals on both fixtures through one whole touch. Box2D keeps a separate contact for each
// segment, while QML is to see a single begin, a single end and at most one change in a step.
void tst_Box2DChain::onePairOfSignalsPerTouch()
{
    QFETCH(QByteArray, chain);
    QFETCH(QByteArray, dropped);
    QScopedPointer<QObject> root(m_physics.create(scene(chain, dropped)));
    QVERIFY(root);
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *chainFixture = findNamed<Box2DFixture>(root.data(), "chain");
    auto *other = findNamed<Box2DFixture>(root.data(), "box");
    QSignalSpy begin(chainFixture, &Box2DFixture::beginContact);
    QSignalSpy end(chainFixture, &Box2DFixture::endContact);
    QSignalSpy otherBegin(other, &Box2DFixture::beginContact);
    QSignalSpy otherEnd(other, &Box2DFixture::endContact);
    int changedInStep = 0;
    int changedMost = 0;
    connect(chainFixture, &Box2DFixture::contactChanged, this, [&] { ++changedInStep; });
    int stepsTouching = 0;
    // Stops after the step that reports the first end, or after 90 steps if none comes. Surplus
    // signals from that same step are still counted, so ending once for each segment would show up
    // as a count above 1.
    for (int i = 0; i < 90 && end.isEmpty(); ++i) {
        changedInStep = 0;
        world->step(1.0f / 60.0f);
        changedMost = qMax(changedMost, changedInStep);
        // Counts the steps after which a touch is still open. One such step is enough to show that
        // begin and end did not both come from the same step.
        stepsTouching += begin.count() > end.count() ? 1 : 0;
    }
    QCOMPARE(begin.count(), 1);
    QCOMPARE(end.count(), 1);
    QCOMPARE(otherBegin.count(), 1);
    QCOMPARE(otherEnd.count(), 1);
    QCOMPARE(begin.first().first().value<Box2DFixture *>(), other);
    QVERIFY(stepsTouching > 0);
    // Exactly 1 also rules out a chain that never reports a change, which a check for "no more
    // than one" would let through.
    QCOMPARE(changedMost, 1);
}

void tst_Box2DChain::touchKnownBeforeEventsWereOnEndsOnce()
{
    // Resting across a vertex, on two segments, while contact events are
    // switched off and on again; then lifted off.
    QScopedPointer<QObject> root(m_physics.create(
        scene("vertices: " + points({{0, 200}, {100, 200}, {200, 200}}), boxItem(90, 170, 20, 20))));
    QVERIFY(root);
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    // The box starts with its bottom at 170 + 20 = 190, 10 pixels above the floor, and needs these
    // steps to land. It spans x = 90 to 110, across the vertex at 100.
    stepWorld(world, 60);
    int touching = 0;
    // The list also holds pairs whose bounding boxes merely overlap, so IsTouching() picks out the
    // real touches. Two are expected, one for each segment.
    for (b2Contact *contact = world->world().GetContactList(); contact; contact = contact->GetNext())
        touching += contact->IsTouching() ? 1 : 0;
    QCOMPARE(touching, 2);
    // As many contacts as a plain one-sided chain holding it would have.
    QCOMPARE(world->world().GetContactCount(), 2);
    // The touch began before this switch, so its end has to be reported for contacts whose begin
    // came before events were last turned on.
    world->setEnableContactEvents(false);
    world->setEnableContactEvents(true);
    QSignalSpy end(findNamed<Box2DFixture>(root.data(), "chain"), &Box2DFixture::endContact);
    // Set on the Box2D body itself, so the units are metres per second with y up: 5 lifts the box
    // off. Both segment contacts then end, yet the chain may report one end only.
    findNamed<Box2DBody>(root.data(), "body")->body()->SetLinearVelocity(b2Vec2(0.0f, 5.0f));
    stepWorld(world, 10);
    QCOMPARE(end.count(), 1);
}

void tst_Box2DChain::segmentIndexFollowsThePoints_data()
{
    QTest::addColumn<QByteArray>("chain");
    QTest::addColumn<int>("segment");

    // The box rests on the middle of the top segment.
    const QVector<QPointF> floor = {{0, 100}, {150, 100}, {250, 100}, {400, 100}};
    // Segment i runs from point i to point i + 1. Here the middle one, from x = 150 to 250, is
    // number 1 of 0 to 2, and so it keeps its number when the points are reversed.
    QTest::newRow("open, left to right") << "vertices: " + points(floor) << 1;
    QTest::newRow("open, right to left") << "vertices: " + points(reversed(floor)) << 1;
    QTest::newRow("loop, clockwise") << "loop: true; vertices: " + points(square) << 0;
    // Reversed, the square runs bottom left, bottom right, top right, top left, which makes the
    // top edge the segment from point 2 to point 3.
    QTest::newRow("loop, anticlockwise") << "loop: true; vertices: " + points(reversed(square)) << 2;
    QVector<QPointF> closingOnTop = square;
    // Moving the first point to the end and then reversing gives top left, bottom left, bottom
    // right, top right. The top edge is now the one that closes the loop, from point 3 back to
    // point 0, and it takes the last index, 3.
    closingOnTop.append(closingOnTop.takeFirst());
    closingOnTop = reversed(closingOnTop);
    QTest::newRow("loop closing on top") << "loop: true; vertices: " + points(closingOnTop) << 3;
}

void tst_Box2DChain::segmentIndexFollowsThePoints()
{
    QFETCH(QByteArray, chain);
    QFETCH(int, segment);
    QScopedPointer<QObject> root(m_physics.create(scene(chain, boxItem(190, 60, 20, 20))));
    QVERIFY(root);
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *chainFixture = findNamed<Box2DFixture>(root.data(), "chain");
    QSet<int> seen;
    connect(world, &Box2DWorld::preSolve, this, [&](Box2DContact *contact) {
        // The chain can be either fixture of a contact, so its child index is read from whichever
        // side it is on.
        seen.insert(contact->fixtureA() == chainFixture ? contact->childIndexA() : contact->childIndexB());
    });
    stepWorld(world, 120);
    // The set must hold the expected segment and nothing else, so a neighbour reported even once
    // fails the row. On failure the message shows one of the indices seen, or -1 if there was no
    // contact at all.
    QVERIFY2(seen == QSet<int>{segment}, qPrintable(QString::number(seen.values().value(0, -1))));
}

void tst_Box2DChain::rayHitsOnceFromEitherSide()
{
    QScopedPointer<QObject> root(m_physics.create(
        scene("vertices: " + points({{0, 200}, {200, 200}, {400, 200}}), "")));
    QVERIFY(root);
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *chainFixture = findNamed<Box2DFixture>(root.data(), "chain");
    Box2DRayCast rayCast;
    QSignalSpy hits(&rayCast, &Box2DRayCast::fixtureReported);
    // The ray runs from y = 100 to 300 and then back from 300 to 100, crossing the floor at (150,
    // 200). That is the middle of the first segment, away from the vertices, so a second hit could
    // not come from a neighbouring segment.
    for (double from : {100.0, 300.0}) {
        // The spy keeps its entries between casts, so without this the second cast would be
        // counted together with the first.
        hits.clear();
        world->rayCast(&rayCast, QPointF(150, from), QPointF(150, 400 - from));
        QCOMPARE(hits.count(), 1);
        QCOMPARE(hits.first().at(0).value<Box2DFixture *>(), chainFixture);
        const QPointF point = hits.first().at(1).toPointF();
        QVERIFY(qAbs(point.x() - 150) < 1e-3 && qAbs(point.y() - 200) < 1e-3);
        // The normal faces the ray's start.
        QCOMPARE(hits.first().at(2).toPointF().y() < 0, from < 200);
    }
}

// Changes every setting on a live chain and then looks at what Box2D holds, first for the settings
// and then for what deleting the chain does.
void tst_Box2DChain::oneBox2DFixtureKeepsSettingsAndLifetime()
{
    QScopedPointer<QObject> root(m_physics.create(
        scene("vertices: " + points({{0, 200}, {200, 200}, {400, 200}}), boxItem(60, 170, 20, 20))));
    QVERIFY(root);
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *chain = qobject_cast<Box2DChain *>(findNamed<Box2DFixture>(root.data(), "chain"));
    b2Body *ground = findNamed<Box2DBody>(root.data(), "ground")->body();
    chain->setFriction(0.7f);
    chain->setRestitution(0.3f);
    chain->setCategories(Box2DFixture::Category3);
    chain->setCollidesWith(Box2DFixture::Category1 | Box2DFixture::Category2);
    chain->setGroupIndex(-4);
    // New points come after the other settings on purpose: friction, restitution and filter must
    // still be there once the shape has changed.
    chain->setVertices({QPointF(0, 200), QPointF(200, 210), QPointF(400, 200)});
    chain->setSensor(true);
    int fixtures = 0;
    // Every fixture on the ground must lead back to the chain through its user data. The third
    // category is bit 0x0004, and the first two together make the mask 0x0003.
    for (b2Fixture *f = ground->GetFixtureList(); f; f = f->GetNext(), ++fixtures) {
        QCOMPARE(reinterpret_cast<Box2DFixture *>(f->GetUserData().pointer), chain);
        QCOMPARE(f->GetFriction(), 0.7f);
        QCOMPARE(f->GetRestitution(), 0.3f);
        QVERIFY(f->IsSensor());
        QCOMPARE(f->GetFilterData().categoryBits, uint16(0x0004));
        QCOMPARE(f->GetFilterData().maskBits, uint16(0x0003));
        QCOMPARE(f->GetFilterData().groupIndex, int16(-4));
    }
    QCOMPARE(fixtures, 1);

    // Deleted while touching: the Box2D chain goes, and nothing is reported.
    chain->setSensor(false);
    // The chain has to be solid again and the box in contact with it, or the deletion below would
    // have no contact to end.
    stepWorld(world, 30);
    auto *box = findNamed<Box2DFixture>(root.data(), "box");
    QSignalSpy boxEnd(box, &Box2DFixture::endContact);
    QSignalSpy boxBegin(box, &Box2DFixture::beginContact);
    QVERIFY(world->world().GetContactCount() > 0);
    // Deleting a QObject also takes it out of its parent's children, so the scene root does not
    // delete it a second time.
    delete chain;
    QCOMPARE(ground->GetFixtureList(), nullptr);
    // Steps on after the deletion, so that a signal held back until the next step would be caught
    // as well.
    stepWorld(world, 2);
    QCOMPARE(boxEnd.count(), 0);
    QCOMPARE(boxBegin.count(), 0);
}

// Draws through Box2D's own debug drawing into an empty node and counts the children. The ground
// has no fixture but the chain, and the item has no body.
void tst_Box2DChain::drawnOnce()
{
    QScopedPointer<QObject> root(m_physics.create(
        scene("vertices: " + points({{0, 200}, {200, 200}, {400, 100}}), "")));
    QVERIFY(root);
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    for (uint32 flags : {uint32(b2Draw::e_shapeBit), uint32(b2Draw::e_aabbBit)}) {
        QSGNode node;
        DebugDraw draw(&node, *world, 1.0f);
        draw.SetFlags(flags);
        world->world().SetDebugDraw(&draw);
        world->world().DebugDraw();
        // The world keeps only a pointer, and draw ends with this pass of the loop, so it must be
        // detached here.
        world->world().SetDebugDraw(nullptr);
        // Three points make two segments, and one child is expected for each, as a line in the
        // first pass and as a bounding box in the second. A chain drawn for both of its sides
        // would give more.
        QCOMPARE(node.childCount(), 2);
    }
}

QTEST_MAIN(tst_Box2DChain)
#include "tst_box2dchain.moc"

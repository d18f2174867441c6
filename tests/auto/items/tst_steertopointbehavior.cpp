/*
 * Checks how SteerToPointBehavior turns the position and rotation of an owner and the place of a
 * target into a distance, an angle and two outputs, x for turning and y for driving. Most tests
 * build a Fixture from a small QML scene, set a target and call update() themselves, then compare
 * the outputs at once. The scene's interval of 100000 ms keeps the timer from firing in between.
 * The last three tests look at the QTimer found among the steering's children, which must stand
 * still without an owner, while disabled and while the game is paused.
 */
#include "messagelog.h"
#include "steertopointbehavior.h"
#include "testengine.h"

#include <QQuickItem>
#include <QQmlContext>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cmath>

// The steering's outputs for owners turned every way and targets all round
// them; reaching, resetting and losing targets. Updates are called by hand
// except where the timer itself is the point.
class tst_SteerToPointBehavior : public QObject
{
    Q_OBJECT

private slots:
    void steersTowardsPoint_data();
    void steersTowardsPoint();
    void straightBehindIsNeverNaN_data();
    void straightBehindIsNeverNaN();
    void rotationThresholdIsExclusive();
    void yAxisWhereTheDirectionIsNotAllowed_data();
    void yAxisWhereTheDirectionIsNotAllowed();
    void targetReachedOnce();
    void newTargetIsReachedAgain();
    void targetItemComesBeforeThePoint();
    void lostTargetGivesZeroOutputs_data();
    void lostTargetGivesZeroOutputs();
    void lostOwnerDoesNothing();
    void withoutOwnerWarnsAndStaysIdle();
    void timerUpdatesWhileEnabled();
    void gamePauseStopsTheUpdates();
};

namespace {

// An owner at (50, 40) carrying the steering, and a target item far away.
const QByteArray scene =
    "Item {\n"
    "    property alias steering: steering\n"
    "    property alias owner: owner\n"
    "    property alias goal: goal\n"
    "    Rectangle {\n"
    "        id: owner\n"
    "        x: 50; y: 40\n"
    "        MoveToPointHelper { id: steering; updateInterval: 100000 }\n"
    "    }\n"
    "    Rectangle { id: goal; x: 1000; y: 1000 }\n"
    "}\n";

// Must equal the x and y of the owner in the scene, since targets are placed by their offset from
// it. The owner has no size, so its corner and its centre are one point and turning it does not
// shift it.
const QPointF ownerAt(50, 40);

// The order of the members matters: the engine comes first, the root is created with it, and the
// three pointers are read from the root's alias properties. Destruction runs backwards, so the
// root goes before its engine. The plain pointers belong to the scene and are not deleted here.
struct Fixture {
    Fixture()
        : root(nimbo.create(scene))
        , steering(root->property("steering").value<SteerToPointBehavior *>())
        , owner(root->property("owner").value<QQuickItem *>())
        , goal(root->property("goal").value<QQuickItem *>())
    {
    }
    TestEngine nimbo;
    QScopedPointer<QObject> root;
    // The scene names the type MoveToPointHelper; the cast in the constructor gives a null pointer
    // unless SteerToPointBehavior is the class behind that name.
    SteerToPointBehavior *steering;
    QQuickItem *owner;
    QQuickItem *goal;

    // Steers once to `offset` from the owner.
    void steerTo(const QPointF &offset)
    {
        // The offset counts from the owner's place in the scene, not from where it is now, so it
        // is wrong once a test has moved the owner.
        steering->setTargetPoint(ownerAt + offset);
        steering->update();
    }
};

// The offset that lies `length` pixels in the direction an owner turned by `degrees` faces. As y
// grows downwards on the screen, growing angles turn clockwise: heading(90, 100) is about (0,
// 100), straight below. A negative length gives the point straight behind.
QPointF heading(double degrees, double length)
{
    const double radians = degrees * M_PI / 180;
    return QPointF(std::cos(radians), std::sin(radians)) * length;
}

} // namespace

// The angle has no sign and runs from 0 to 180; the side is told by the x axis alone, 1 for
// clockwise, -1 for counter-clockwise and 0 when aimed. The y axis is 1 for a target ahead, -1 for
// one at right angles or behind, and 0 for one within reach.
void tst_SteerToPointBehavior::steersTowardsPoint_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QPointF>("offset"); // from the owner, screen pixels
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("xAxis");
    QTest::addColumn<int>("yAxis");

    QTest::newRow("ahead") << 0.0 << QPointF(100, 0) << 100.0 << 0.0 << 0 << 1;
    // A right angle no longer counts as ahead, so the y axis is already -1 here.
    QTest::newRow("below, at right angles: clockwise") << 0.0 << QPointF(0, 100) << 100.0 << 90.0 << 1 << -1;
    QTest::newRow("above, at right angles: counter-clockwise") << 0.0 << QPointF(0, -100) << 100.0 << 90.0 << -1 << -1;
    QTest::newRow("below, facing left: counter-clockwise") << 180.0 << QPointF(0, 100) << 100.0 << 90.0 << -1 << -1;
    // An owner turned by 90 degrees faces down the screen, which puts the right edge of the screen
    // on its left hand, hence the counter-clockwise turn.
    QTest::newRow("facing down, target right: counter-clockwise") << 90.0 << QPointF(100, 0) << 100.0 << 90.0 << -1 << -1;
    // Both ways round are equally long. At rotation 0 the choice is counter-clockwise; at other
    // rotations rounding may decide, which is why straightBehindIsNeverNaN() accepts either sign.
    QTest::newRow("straight behind") << 0.0 << QPointF(-100, 0) << 100.0 << 180.0 << -1 << -1;
    // atan2(10, 100) is about 5.71 degrees and still turns the owner, while the 2.86 degrees of
    // the next row do not, so the default rotation threshold lies between the two.
    QTest::newRow("ahead and a little below") << 0.0 << QPointF(100, 10) << std::hypot(100.0, 10.0)
                                              << std::atan2(10.0, 100.0) * 180 / M_PI << 1 << 1;
    QTest::newRow("ahead within the threshold") << 0.0 << QPointF(100, 5) << std::hypot(100.0, 5.0)
                                                << std::atan2(5.0, 100.0) * 180 / M_PI << 0 << 1;
    // 405 is a full turn more than 45, so the owner faces the target exactly; a rotation that was
    // not brought back into one turn would give an angle of 360.
    QTest::newRow("ahead, turned half round") << 405.0 << heading(45, 200) << 200.0 << 0.0 << 0 << 1;
    // Facing up, the owner has the target to its right and below: 90 degrees to the horizontal and
    // about 53.13 further down, 143.13 together, and clockwise is the shorter way.
    QTest::newRow("behind on the right, facing up") << -90.0 << QPointF(60, 80) << 100.0
                                                    << 90 + std::atan2(80.0, 60.0) * 180 / M_PI << 1 << -1;
    // Without a distance there is no direction either; the angle has to come out as 0 rather than
    // as the result of a division by zero.
    QTest::newRow("the owner on the target") << 30.0 << QPointF(0, 0) << 0.0 << 0.0 << 0 << 0;
    // Being within reach stops only the y axis. The target still lies at 90 degrees, so the x axis
    // goes on turning the owner.
    QTest::newRow("within the distance threshold") << 0.0 << QPointF(0, 19.5) << 19.5 << 90.0 << 1 << 0;
}

void tst_SteerToPointBehavior::steersTowardsPoint()
{
    QFETCH(double, rotation);
    QFETCH(QPointF, offset);
    QFETCH(double, distance);
    QFETCH(double, angle);
    QFETCH(int, xAxis);
    QFETCH(int, yAxis);

    Fixture f;
    f.owner->setRotation(rotation);
    f.steerTo(offset);
    // Compared as floats, so that differences beyond float precision between std::hypot() and the
    // computed distance do not count.
    QCOMPARE(float(f.steering->distanceToTarget()), float(distance));
    // An absolute tolerance, because QCOMPARE's fuzzy comparison is relative and hardly forgives
    // anything where the expected angle is 0.
    QVERIFY2(qAbs(f.steering->absoluteRotationDifference() - angle) < 1e-3,
             qPrintable(QString::number(f.steering->absoluteRotationDifference())));
    QCOMPARE(f.steering->outputXAxis(), qreal(xAxis));
    QCOMPARE(f.steering->outputYAxis(), qreal(yAxis));
}

void tst_SteerToPointBehavior::straightBehindIsNeverNaN_data()
{
    QTest::addColumn<double>("rotation");
    // Rotations whose cosine and sine round so that the computed cosine of
    // the angle falls just below -1.
    for (double rotation : {0.0, 37.0, 123.4, -71.3, 200.0, 299.9, 10.1, 77.7, 250.25})
        QTest::newRow(qPrintable(QString::number(rotation))) << rotation;
}

// The arc cosine of a value below -1 is NaN, and a comparison with NaN is false, so one rounding
// error could spoil the angle and both outputs.
void tst_SteerToPointBehavior::straightBehindIsNeverNaN()
{
    QFETCH(double, rotation);
    Fixture f;
    f.owner->setRotation(rotation);
    // The negative length puts the target opposite to where the owner faces, and 333.3 pixels are
    // far beyond reach, so the y axis has to be -1 and not 0.
    f.steerTo(heading(rotation, -333.3));
    const float angle = f.steering->absoluteRotationDifference();
    QVERIFY2(!std::isnan(angle), "NaN");
    // Near 180 degrees the arc cosine is steep: a cosine that is off by 1e-7 moves the angle by
    // about 0.026 degrees. The 1e-3 used elsewhere would be too strict here.
    QVERIFY2(qAbs(angle - 180) < 0.1, qPrintable(QString::number(angle)));
    QCOMPARE(f.steering->outputYAxis(), -1.0);
    QVERIFY(qAbs(f.steering->outputXAxis()) == 1.0);
}

// Takes the angle just computed as the threshold and then the next smaller float, so the two
// updates differ by the smallest possible step around the limit.
void tst_SteerToPointBehavior::rotationThresholdIsExclusive()
{
    Fixture f;
    f.steerTo(heading(7, 100));
    const float angle = f.steering->absoluteRotationDifference();
    QVERIFY(qAbs(angle - 7) < 1e-3);
    QCOMPARE(f.steering->outputXAxis(), 1.0);

    QSignalSpy thresholdChanged(f.steering, &SteerToPointBehavior::rotationThresholdChanged);
    f.steering->setRotationThreshold(angle); // exactly the angle: aimed
    f.steering->update();
    QCOMPARE(f.steering->outputXAxis(), 0.0);
    // The angle is now larger than the threshold by one float step, which is enough to turn again:
    // only an angle strictly above the threshold steers.
    f.steering->setRotationThreshold(std::nextafter(angle, 0.0f));
    f.steering->update();
    QCOMPARE(f.steering->outputXAxis(), 1.0);
    // Two signals although the two values are neighbours, so the setter must not treat nearly
    // equal thresholds as equal.
    QCOMPARE(thresholdChanged.count(), 2);
}

// Where a direction is not allowed, `stop` decides: with it the y axis becomes 0, without it the
// old value stays. For "behind, left as it was" the first target at (100, 0) gives 1, and the
// second at (-100, 0) may not give -1, so 1 remains.
void tst_SteerToPointBehavior::yAxisWhereTheDirectionIsNotAllowed_data()
{
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("allowForward");
    QTest::addColumn<bool>("allowBackward");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("yAxis"); // after an earlier +1 or -1 the other way

    QTest::newRow("behind, backwards allowed") << QPointF(-100, 0) << true << true << false << -1;
    QTest::newRow("behind, stop") << QPointF(-100, 0) << true << false << true << 0;
    QTest::newRow("behind, left as it was") << QPointF(-100, 0) << true << false << false << 1;
    QTest::newRow("ahead, forwards allowed") << QPointF(100, 0) << true << true << false << 1;
    QTest::newRow("ahead, stop") << QPointF(100, 0) << false << true << true << 0;
    QTest::newRow("ahead, left as it was") << QPointF(100, 0) << false << true << false << -1;
}

void tst_SteerToPointBehavior::yAxisWhereTheDirectionIsNotAllowed()
{
    QFETCH(QPointF, offset);
    QFETCH(bool, allowForward);
    QFETCH(bool, allowBackward);
    QFETCH(bool, stop);
    QFETCH(int, yAxis);

    Fixture f;
    f.steerTo(-offset); // the other way first, with everything allowed
    // Makes sure of the value to start from; the rows that expect the old value to stay would
    // prove nothing without it.
    QCOMPARE(f.steering->outputYAxis(), offset.x() > 0 ? -1.0 : 1.0);
    f.steering->setAllowSteerForward(allowForward);
    f.steering->setAllowSteerBackward(allowBackward);
    f.steering->setStopForwardMovementAtDifferentDirections(stop);
    f.steerTo(offset);
    QCOMPARE(f.steering->outputYAxis(), qreal(yAxis));
}

// Moves the owner while the target stays at x 150: it goes to 140 and 145, away to -50 and back to
// 140. The arrival is remembered for the target, not for each approach, until reset() clears it.
void tst_SteerToPointBehavior::targetReachedOnce()
{
    Fixture f;
    QSignalSpy reached(f.steering, &SteerToPointBehavior::targetReached);
    QSignalSpy distanceChanged(f.steering, &SteerToPointBehavior::distanceToTargetChanged);
    f.steerTo(QPointF(100, 0));
    QCOMPARE(f.steering->outputYAxis(), 1.0);
    QCOMPARE(distanceChanged.count(), 1);

    // Arrive: said once, and the y axis stops.
    const QPointF target = f.steering->targetPoint();
    for (double x : {target.x() - 10, target.x() - 5}) {
        f.owner->setX(x);
        f.steering->update();
    }
    QCOMPARE(reached.count(), 1);
    QCOMPARE(f.steering->outputYAxis(), 0.0);
    // Leave and come back: steered again, but not said again.
    f.owner->setX(target.x() - 200);
    f.steering->update();
    QCOMPARE(f.steering->outputYAxis(), 1.0);
    f.owner->setX(target.x() - 10);
    f.steering->update();
    QCOMPARE(reached.count(), 1);
    // The distances were 100, 10, 5, 200 and 10, each different from the one before, which makes
    // five signals.
    QCOMPARE(distanceChanged.count(), 5);

    // reset() and the same point again: steers and arrives again.
    f.steering->reset();
    // reset() puts the distance back by itself, without an update.
    QCOMPARE(f.steering->distanceToTarget(), 0.0);
    // The same point as before must be taken as a target again, or the second arrival would go
    // unnoticed.
    f.steering->setTargetPoint(target);
    f.steering->update();
    QCOMPARE(reached.count(), 2);

    // Without any target, nothing is computed.
    f.steering->reset();
    f.steering->update();
    QCOMPARE(f.steering->distanceToTarget(), 0.0);
    QCOMPARE(reached.count(), 2);
}

// A change of the target object clears the remembered arrival without reset(). Both targets lie 5
// pixels from the owner, so the first update after each change is already an arrival.
void tst_SteerToPointBehavior::newTargetIsReachedAgain()
{
    Fixture f;
    QSignalSpy reached(f.steering, &SteerToPointBehavior::targetReached);
    f.goal->setPosition(ownerAt + QPointF(5, 0));
    f.steering->setTargetObject(f.goal);
    f.steering->update();
    QCOMPARE(reached.count(), 1);

    // Declared after the fixture and so destroyed before it, while the steering still has it as
    // its target.
    QScopedPointer<QQuickItem> second(new QQuickItem);
    second->setPosition(ownerAt + QPointF(0, 5));
    f.steering->setTargetObject(second.data());
    f.steering->update();
    QCOMPARE(reached.count(), 2);
}

// The distances tell which target was used: 300 is the item, 100 the first point and 40 the
// second.
void tst_SteerToPointBehavior::targetItemComesBeforeThePoint()
{
    Fixture f;
    QSignalSpy itemChanged(f.steering, &SteerToPointBehavior::targetItemChanged);
    f.steering->setTargetPoint(ownerAt + QPointF(-100, 0));
    f.goal->setPosition(ownerAt + QPointF(300, 0));
    f.steering->setTargetObject(f.goal);
    f.steering->update();
    QCOMPARE(f.steering->distanceToTarget(), 300.0);
    QCOMPARE(itemChanged.count(), 1);

    // An object that is no item is no target: the point steers.
    QObject plain;
    // The target item goes from the goal to none, which is the second itemChanged signal counted
    // below.
    f.steering->setTargetObject(&plain);
    f.steering->setTargetPoint(ownerAt + QPointF(-40, 0));
    f.steering->update();
    QCOMPARE(f.steering->distanceToTarget(), 40.0);
    QCOMPARE(itemChanged.count(), 2);
    // Lets go of `plain` while it still exists, as it is destroyed before the fixture.
    f.steering->setTargetObject(nullptr);
}

void tst_SteerToPointBehavior::lostTargetGivesZeroOutputs_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("destroyed") << true;
    QTest::newRow("set to null") << false;
}

// Both outputs are brought to a value other than 0 first, with a target 300 pixels below. Losing
// it must then clear them at once, before the next update, with one signal whichever way it was
// lost.
void tst_SteerToPointBehavior::lostTargetGivesZeroOutputs()
{
    QFETCH(bool, destroy);
    Fixture f;
    f.goal->setPosition(ownerAt + QPointF(0, 300));
    f.steering->setTargetObject(f.goal);
    f.steering->update();
    QCOMPARE(f.steering->outputXAxis(), 1.0);
    QCOMPARE(f.steering->outputYAxis(), -1.0);
    QSignalSpy objectChanged(f.steering, &SteerToPointBehavior::targetObjectChanged);

    // Deleting the goal goes round the setter, so the steering has to notice the destruction by
    // itself.
    if (destroy)
        delete f.goal;
    else
        f.steering->setTargetObject(nullptr);
    QCOMPARE(f.steering->targetObject(), nullptr);
    QCOMPARE(objectChanged.count(), 1);
    QCOMPARE(f.steering->outputXAxis(), 0.0);
    QCOMPARE(f.steering->outputYAxis(), 0.0);
    // A further update must not bring the old outputs back.
    f.steering->update();
    QCOMPARE(f.steering->outputXAxis(), 0.0);
    QCOMPARE(f.steering->outputYAxis(), 0.0);
}

void tst_SteerToPointBehavior::lostOwnerDoesNothing()
{
    // Parent of the owner created below; deleting that child by hand takes it off this item, so it
    // is not deleted twice.
    QQuickItem holder;
    auto *steering = new SteerToPointBehavior(&holder);
    auto *owner = new QQuickItem(&holder);
    steering->setOwningEntity(owner);
    steering->setTargetPoint(QPointF(100, 0));
    steering->update();
    QCOMPARE(steering->outputYAxis(), 1.0);

    delete owner;
    QCOMPARE(steering->owningEntity(), nullptr);
    steering->setTargetPoint(QPointF(-100, 0));
    steering->update();
    // Unlike a lost target, a lost owner leaves the outputs alone: the new point lies behind and
    // would give -1, but the 1 from before stays.
    QCOMPARE(steering->outputYAxis(), 1.0);
}

void tst_SteerToPointBehavior::withoutOwnerWarnsAndStaysIdle()
{
    TestEngine nimbo;
    // Has to be announced before create(), during which the warning is expected. The test fails if
    // the message does not come.
    QTest::ignoreMessage(QtWarningMsg, "WARNING: SteerToPointBehavior: no owningEntity was set, but an owner is "
                                       "required for retrieving the position! Thus it will not be activated!");
    QScopedPointer<QObject> root(nimbo.create("MoveToPointHelper { targetPoint: Qt.point(100, 0) }"));
    auto *steering = qobject_cast<SteerToPointBehavior *>(root.data());
    QVERIFY(steering);
    auto *timer = steering->findChild<QTimer *>();
    QVERIFY(timer && !timer->isActive());
    // Switching off and on again would start the timer if enabling did not look for an owner as
    // well.
    steering->setEnabled(false);
    steering->setEnabled(true);
    QVERIFY(!timer->isActive());
}

void tst_SteerToPointBehavior::timerUpdatesWhileEnabled()
{
    Fixture f;
    auto *timer = f.steering->findChild<QTimer *>();
    QVERIFY(timer && timer->isActive());
    // Short enough for the timer to steer by itself; QTRY_COMPARE runs the event loop until the
    // output arrives.
    f.steering->setUpdateInterval(5);
    QCOMPARE(timer->interval(), 5);
    f.steering->setTargetPoint(ownerAt + QPointF(0, 100));
    QTRY_COMPARE(f.steering->outputXAxis(), 1.0);

    // Disabled: no updates, the outputs keep their last values.
    f.steering->setEnabled(false);
    QVERIFY(!timer->isActive());
    f.steering->setTargetPoint(ownerAt + QPointF(0, -100));
    // Even a call by hand does nothing while disabled: the target is above now and would turn the
    // x axis to -1.
    f.steering->update();
    QCOMPARE(f.steering->outputXAxis(), 1.0);
    f.steering->setEnabled(true);
    QTRY_COMPARE(f.steering->outputXAxis(), -1.0);
}

// Pauses by way of the `system` context property, as QML code would. The object passed is the
// scene's root, not the steering, so the pause has to reach the timer further down in the tree.
void tst_SteerToPointBehavior::gamePauseStopsTheUpdates()
{
    Fixture f;
    auto *timer = f.steering->findChild<QTimer *>();
    QObject *system = f.nimbo.engine()->rootContext()->contextProperty(QStringLiteral("system")).value<QObject *>();
    QVERIFY(QMetaObject::invokeMethod(system, "pauseGameForObject", Q_ARG(QObject *, f.root.data())));
    QVERIFY(!timer->isActive());
    QVERIFY(QMetaObject::invokeMethod(system, "resumeGameForObject", Q_ARG(QObject *, f.root.data())));
    QVERIFY(timer->isActive());
}

QTEST_MAIN(tst_SteerToPointBehavior)
#include "tst_steertopointbehavior.moc"

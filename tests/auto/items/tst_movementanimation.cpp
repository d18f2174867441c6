/*
 * Builds small QML scenes with a box and a MovementAnimation, passes time to the scheduler by hand
 * through update(), and checks the value, velocity, signals and warnings that follow. The helpers
 * in the unnamed namespace write the scene and reach into it: animationOf() and boxOf() read its
 * aliases, schedulerOf() finds the scheduler in the root context, and rateIn() asks that scheduler
 * which step length it holds. The largest test is a table whose rows combine a scheduling method,
 * a list of ticks and a set of limits. Spies and logs are created after the setup they should not
 * count.
 */
#include "messagelog.h"
#include "movementanimation.h"
#include "nimboscheduler.h"
#include "nimbotask.h"
#include "testengine.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Movement animations stepped by the engine's real scheduler, in both of
// its methods, with the figures of the scheduler's caps and fixed steps.
class tst_MovementAnimation : public QObject
{
    Q_OBJECT

private slots:
    void movesThroughTheScheduler_data();
    void movesThroughTheScheduler();
    void velocityChangedOnlyWhenItChanges();
    void nullOrUndefinedCountsAsUnset_data();
    void nullOrUndefinedCountsAsUnset();
    void registeredOnlyWhileRunning();
    void stopFromLimitReachedEndsTheFixedSteps();
    void slowPathWarnsAtEachStep();
    void nothingToMoveWarnsOnce_data();
    void nothingToMoveWarnsOnce();
    void targetDestroyedWhileRunning_data();
    void targetDestroyedWhileRunning();
    void updateIntervalRefusesZeroOrLess_data();
    void updateIntervalRefusesZeroOrLess();
    void updateIntervalBecomesTheUpdateRate();
    void withoutSchedulerWarns();
};

namespace {

// These texts are compared with whole log entries, so they must match the messages of the element
// to the letter.
const QString nothingToDo = QStringLiteral("WARNING: MovementAnimation: no property or target defined, nothing to do");
const QString slowRead = QStringLiteral("WARNING: MovementAnimation: reading this property value is slow!");
const QString intervalRefused = QStringLiteral("MovementAnimation: updateInterval must be > 0, the previous value is kept");

// Held as int because the test tables carry the scheduling method in an int column.
const int none = NimboScheduler::None;
const int accumulated = NimboScheduler::Accumulated;

NimboScheduler *schedulerOf(TestEngine &nimbo)
{
    // The cast gives null if the context property is missing or holds an object of another type.
    return qobject_cast<NimboScheduler *>(
        nimbo.engine()->rootContext()->contextProperty(QStringLiteral("nimboScheduler")).value<QObject *>());
}

// The step length the scheduler receives for an updateInterval.
double rateOf(int updateInterval)
{
    // The division is done in float and then widened, which shifts the result a little. For 60 it
    // is slightly more than the double 1.0 / 60, for 100 slightly less than 0.01. The expected
    // step counts below depend on this, so a plain double division would not do.
    return double(1.0f / float(updateInterval));
}

// A box and an animation on one of its properties, stopped until started.
QByteArray scene(const QString &property, bool running = false)
{
    // %1 becomes the animated property and %2 the running flag. The aliases make both objects
    // readable from C++, and unset() assigns a real JavaScript null or undefined to a property of
    // the animation. speed and spot are extra targets declared in QML, one a number and one a
    // point.
    return QStringLiteral(
               "Item {\n"
               "    property alias animation: animation\n"
               "    property alias box: box\n"
               "    function unset(name, how) { animation[name] = how === 'null' ? null : undefined }\n"
               "    Rectangle {\n"
               "        id: box\n"
               "        property real speed: 0\n"
               "        property point spot: Qt.point(0, 0)\n"
               "    }\n"
               "    MovementAnimation { id: animation; target: box; property: '%1'; running: %2 }\n"
               "}\n")
        .arg(property, running ? "true" : "false")
        .toUtf8();
}

MovementAnimation *animationOf(QObject *root)
{
    return root->property("animation").value<MovementAnimation *>();
}

QQuickItem *boxOf(QObject *root)
{
    return root->property("box").value<QQuickItem *>();
}

// The step length the scheduler holds for `animation`.
double rateIn(NimboScheduler *scheduler, MovementAnimation *animation)
{
    const NimboTask *task = scheduler->taskOf(animation);
    // -1 stands for "not registered"; it cannot equal a result of rateOf() for a positive
    // interval.
    return task ? task->updateRate : -1;
}

void compareValue(const QVariant &actual, const QVariant &expected)
{
    // The type of the expected value picks the comparison. QCOMPARE compares doubles with a
    // relative tolerance, so rounding in a sum of steps passes, but an expected 0 has to be met
    // exactly. A failed QCOMPARE returns from this helper alone; the failure is recorded and the
    // calling test goes on.
    if (expected.userType() == QMetaType::QPointF)
        QCOMPARE(actual.toPointF(), expected.toPointF());
    else
        QCOMPARE(actual.toDouble(), expected.toDouble());
}

} // namespace

void tst_MovementAnimation::movesThroughTheScheduler_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("updateInterval");
    // Seconds, passed to update() one after the other.
    QTest::addColumn<QVector<double>>("ticks");
    QTest::addColumn<QString>("property");
    // Value of the animated property before the animation starts; the later columns value and
    // velocity hold what is expected after the last tick.
    QTest::addColumn<QVariant>("start");
    // Property names of the animation with the values to set before the start.
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("velocity");
    // Expected number of limitReached signals over all ticks of the row.
    QTest::addColumn<int>("limits");

    const double sixtieth = rateOf(60);
    const QVector<double> tenth{0.1};
    const QVector<double> elevenTenths(11, 0.1);

    // The tick of 0.5 s counts as 0.1 s, so the box moves 100 * 0.1 = 10 and not 50.
    QTest::newRow("None caps a long tick at 0.1 s")
        << none << 60 << QVector<double>{0.5} << "x" << QVariant(0)
        << QVariantMap{{"velocity", 100}} << QVariant(10.0) << QVariant(100.0) << 0;
    // Here the step is the tick itself, 0.016 * 100 = 1.6; the update interval of 60 does not
    // change it.
    QTest::newRow("None steps once with a frame")
        << none << 60 << QVector<double>{0.016} << "x" << QVariant(0)
        << QVariantMap{{"velocity", 100}} << QVariant(1.6) << QVariant(100.0) << 0;
    // A step is a little longer than 1/60 s, so six of them do not quite fit into 0.1 s and five
    // are taken.
    QTest::newRow("Accumulated: five whole steps of 1/60 s in 0.1 s")
        << accumulated << 60 << tenth << "x" << QVariant(0)
        << QVariantMap{{"velocity", 100}} << QVariant(5 * sixtieth * 100) << QVariant(100.0) << 0;
    // The tick is a hair shorter than the float step, so no step is due and the box stays at 0.
    QTest::newRow("Accumulated: a tick of 1/60 s is no whole step yet")
        << accumulated << 60 << QVector<double>{1.0 / 60} << "x" << QVariant(0)
        << QVariantMap{{"velocity", 100}} << QVariant(0.0) << QVariant(100) << 0;
    // Two ticks give about 0.0333 s, again just short of two steps, so one is taken.
    QTest::newRow("Accumulated: two ticks of 1/60 s are one step")
        << accumulated << 60 << QVector<double>{1.0 / 60, 1.0 / 60} << "x" << QVariant(0)
        << QVariantMap{{"velocity", 100}} << QVariant(sixtieth * 100) << QVariant(100.0) << 0;
    QTest::newRow("Accumulated: 0.05 s is two steps")
        << accumulated << 60 << QVector<double>{0.05} << "x" << QVariant(0)
        << QVariantMap{{"velocity", 100}} << QVariant(2 * sixtieth * 100) << QVariant(100.0) << 0;
    // An interval of 2 makes a step of 0.5 s. The six ticks total 0.6 s, clearly past one step and
    // well short of a second.
    QTest::newRow("Accumulated: one step of 0.5 s moves 50")
        << accumulated << 2 << QVector<double>(6, 0.1) << "x" << QVariant(0)
        << QVariantMap{{"velocity", 100}} << QVariant(50.0) << QVariant(100.0) << 0;
    // The float step for 100 is slightly under 0.01 s, so ten steps do fit into 0.1 s and y ends
    // near 5.
    QTest::newRow("Accumulated: y in ten steps")
        << accumulated << 100 << tenth << "y" << QVariant(0)
        << QVariantMap{{"velocity", 50}} << QVariant(10 * rateOf(100) * 50) << QVariant(50.0) << 0;
    // Ten ticks of 0.1 add up to just under 1 in doubles, so an eleventh is needed for the step of
    // 1 s. The velocity becomes 20 + 10 = 30, is cut to 25, and that new velocity already moves
    // the box in the same step.
    QTest::newRow("acceleration up to maxVelocity in one step of 1 s")
        << accumulated << 1 << elevenTenths << "x" << QVariant(0)
        << QVariantMap{{"velocity", 20}, {"acceleration", 10}, {"maxVelocity", 25}}
        << QVariant(25.0) << QVariant(25.0) << 0;
    // -50 - 1000 * 0.1 gives -150, which is raised to -60; the move is then -60 * 0.1 = -6.
    QTest::newRow("deceleration down to minVelocity")
        << none << 60 << tenth << "x" << QVariant(0)
        << QVariantMap{{"velocity", -50}, {"acceleration", -1000}, {"minVelocity", -60}}
        << QVariant(-6.0) << QVariant(-60.0) << 0;
    // The move of -10 is shortened to -3, so x goes from 10 to 7. The velocity itself is left at
    // -100.
    QTest::newRow("maxPropertyValueDifference keeps the sign")
        << none << 60 << tenth << "x" << QVariant(10)
        << QVariantMap{{"velocity", -100}, {"maxPropertyValueDifference", 3}}
        << QVariant(7.0) << QVariant(-100.0) << 0;
    // -195 - 10 = -205 lies below -200. The box lands exactly on the maximum 0; the overshoot of 5
    // is not carried over.
    QTest::newRow("below the minimum wraps to the maximum")
        << none << 60 << tenth << "x" << QVariant(-195)
        << QVariantMap{{"velocity", -100}, {"minPropertyValue", -200}, {"maxPropertyValue", 0}, {"wrapping", true}}
        << QVariant(0.0) << QVariant(-100.0) << 1;
    // The same move without wrapping ends on the bound, and the velocity keeps its -100 although
    // the box has been stopped.
    QTest::newRow("below the minimum stops at it")
        << none << 60 << tenth << "x" << QVariant(-195)
        << QVariantMap{{"velocity", -100}, {"minPropertyValue", -200}, {"maxPropertyValue", 0}}
        << QVariant(-200.0) << QVariant(-100.0) << 1;
    // The float step for 10 is slightly longer than 0.1 s, so the first tick gives no step and the
    // second gives one: 195 + 10 = 205 wraps to 0. A second step would have shown as 10.
    QTest::newRow("above the maximum wraps to the minimum")
        << accumulated << 10 << QVector<double>(2, 0.1) << "x" << QVariant(195)
        << QVariantMap{{"velocity", 100}, {"minPropertyValue", 0}, {"maxPropertyValue", 200}, {"wrapping", true}}
        << QVariant(0.0) << QVariant(100.0) << 1;
    // With no maximum there is no value to wrap to, so the box is held at -200 as if wrapping were
    // off.
    QTest::newRow("wrapping without the other bound stops")
        << none << 60 << tenth << "x" << QVariant(-195)
        << QVariantMap{{"velocity", -100}, {"minPropertyValue", -200}, {"wrapping", true}}
        << QVariant(-200.0) << QVariant(-100.0) << 1;
    // 355 + 9 = 364 passes 360 and wraps to 0.
    QTest::newRow("rotation")
        << none << 60 << tenth << "rotation" << QVariant(355)
        << QVariantMap{{"velocity", 90}, {"maxPropertyValue", 360}, {"minPropertyValue", 0}, {"wrapping", true}}
        << QVariant(0.0) << QVariant(90.0) << 1;
    // The move leads to (104, 55). x is cut to 100 while y goes on freely, and the signal comes
    // once for the point.
    QTest::newRow("pos stops at the maximum per component, one limit")
        << none << 60 << tenth << "pos" << QVariant(QPointF(99, 50))
        << QVariantMap{{"velocity", QPointF(50, 50)}, {"maxPropertyValue", QPointF(100, 100)}}
        << QVariant(QPointF(100, 55)) << QVariant(QPointF(50, 50)) << 1;
    QTest::newRow("pos wraps at the screen edge")
        << none << 60 << tenth << "pos" << QVariant(QPointF(195, 10))
        << QVariantMap{{"velocity", QPointF(100, 0)}, {"minPropertyValue", QPointF(0, 0)},
                       {"maxPropertyValue", QPointF(200, 200)}, {"wrapping", true}}
        << QVariant(QPointF(0, 10)) << QVariant(QPointF(100, 0)) << 1;
    // The acceleration gives (100, -100), which the bounds cut to (50, -30); a tenth of that is
    // the move.
    QTest::newRow("pos velocity bounds per component")
        << none << 60 << tenth << "pos" << QVariant(QPointF(0, 0))
        << QVariantMap{{"velocity", QPointF(0, 0)}, {"acceleration", QPointF(1000, -1000)},
                       {"maxVelocity", QPointF(50, 50)}, {"minVelocity", QPointF(-30, -30)}}
        << QVariant(QPointF(5, -3)) << QVariant(QPointF(50, -30)) << 0;
    // The move of (10, -10) is limited to (2, -3), each component keeping its own sign.
    QTest::newRow("pos difference bound per component")
        << none << 60 << tenth << "pos" << QVariant(QPointF(0, 0))
        << QVariantMap{{"velocity", QPointF(100, -100)}, {"maxPropertyValueDifference", QPointF(2, 3)}}
        << QVariant(QPointF(2, -3)) << QVariant(QPointF(100, -100)) << 0;
    QTest::newRow("Accumulated: pos in five whole steps")
        << accumulated << 60 << tenth << "pos" << QVariant(QPointF(0, 0))
        << QVariantMap{{"velocity", QPointF(60, -60)}}
        << QVariant(QPointF(5 * sixtieth * 60, -5 * sixtieth * 60)) << QVariant(QPointF(60, -60)) << 0;
    QTest::newRow("a point property by name")
        << none << 60 << tenth << "spot" << QVariant(QPointF(10, 20))
        << QVariantMap{{"velocity", QPointF(100, 100)}}
        << QVariant(QPointF(20, 30)) << QVariant(QPointF(100, 100)) << 0;
}

void tst_MovementAnimation::movesThroughTheScheduler()
{
    QFETCH(int, method);
    QFETCH(int, updateInterval);
    QFETCH(QVector<double>, ticks);
    QFETCH(QString, property);
    QFETCH(QVariant, start);
    QFETCH(QVariantMap, settings);
    QFETCH(QVariant, value);
    QFETCH(QVariant, velocity);
    QFETCH(int, limits);

    TestEngine nimbo;
    QScopedPointer<QObject> root(nimbo.create(scene(property)));
    QVERIFY(root);
    MovementAnimation *animation = animationOf(root.data());
    QQuickItem *box = boxOf(root.data());
    schedulerOf(nimbo)->setSchedulingMethod(method);
    animation->setUpdateInterval(updateInterval);
    // setProperty() returns false for a name the class does not declare, so a misspelt key in the
    // table fails here.
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        QVERIFY(animation->setProperty(it.key().toUtf8().constData(), it.value()));
    // A QQuickItem has no property named pos; setProperty() would just add a dynamic one. The
    // position is therefore set, and read back below, through the item's own functions.
    if (property == QLatin1String("pos"))
        box->setPosition(start.toPointF());
    else
        box->setProperty(property.toUtf8().constData(), start);
    QSignalSpy limitReached(animation, &MovementAnimation::limitReached);

    MessageLog log;
    animation->start();
    for (double tick : qAsConst(ticks))
        schedulerOf(nimbo)->update(tick);

    // No warning may appear on any row, including the one for spot, a property declared in QML.
    QCOMPARE(log.warnings(), QStringList());
    const QVariant moved = property == QLatin1String("pos") ? QVariant(box->position())
                                                             : box->property(property.toUtf8().constData());
    compareValue(moved, value);
    compareValue(animation->velocity(), velocity);
    QCOMPARE(limitReached.count(), limits);
}

void tst_MovementAnimation::velocityChangedOnlyWhenItChanges()
{
    TestEngine nimbo;
    QScopedPointer<QObject> root(nimbo.create(scene("x")));
    MovementAnimation *animation = animationOf(root.data());
    animation->setVelocity(20);
    animation->setAcceleration(100);
    animation->setMaxVelocity(25);
    // Connected after the setters, so the change to 20 made during the setup is not counted.
    QSignalSpy velocityChanged(animation, &MovementAnimation::velocityChanged);
    animation->start();

    schedulerOf(nimbo)->update(0.02); // 20 + 2
    QCOMPARE(velocityChanged.count(), 1);
    QCOMPARE(animation->velocity().toDouble(), 22.0);
    schedulerOf(nimbo)->update(0.05); // 22 + 5, bounded to 25
    schedulerOf(nimbo)->update(0.05); // still 25
    QCOMPARE(velocityChanged.count(), 2);
    QCOMPARE(animation->velocity().toDouble(), 25.0);
}

void tst_MovementAnimation::nullOrUndefinedCountsAsUnset_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("null") << "null";
    QTest::newRow("undefined") << "undefined";
}

void tst_MovementAnimation::nullOrUndefinedCountsAsUnset()
{
    QFETCH(QString, how);
    TestEngine nimbo;
    QScopedPointer<QObject> root(nimbo.create(scene("x")));
    MovementAnimation *animation = animationOf(root.data());
    // If either bound were still in force the box would stop short of 30: maxVelocity 25 allows a
    // move of 2.5, maxPropertyValue 10 ends it at 10. Reaching 300 * 0.1 = 30 shows that both are
    // gone.
    animation->setVelocity(300);
    animation->setMaxVelocity(25);
    animation->setMaxPropertyValue(10);
    QSignalSpy maxVelocityChanged(animation, &MovementAnimation::maxVelocityChanged);
    for (const char *name : {"maxVelocity", "maxPropertyValue"})
        QVERIFY(QMetaObject::invokeMethod(root.data(), "unset", Q_ARG(QVariant, name), Q_ARG(QVariant, how)));
    QCOMPARE(maxVelocityChanged.count(), 1);

    animation->start();
    schedulerOf(nimbo)->update(0.1);
    QCOMPARE(boxOf(root.data())->x(), 30.0);

    // An unset velocity is no movement.
    QVERIFY(QMetaObject::invokeMethod(root.data(), "unset", Q_ARG(QVariant, "velocity"), Q_ARG(QVariant, how)));
    schedulerOf(nimbo)->update(0.1);
    QCOMPARE(boxOf(root.data())->x(), 30.0);
}

void tst_MovementAnimation::registeredOnlyWhileRunning()
{
    TestEngine nimbo;
    NimboScheduler *scheduler = schedulerOf(nimbo);
    QScopedPointer<QObject> root(nimbo.create(scene("x")));
    MovementAnimation *animation = animationOf(root.data());
    QSignalSpy started(animation, &MovementAnimation::started);
    QSignalSpy stopped(animation, &MovementAnimation::stopped);
    QSignalSpy runningChanged(animation, &MovementAnimation::runningChanged);

    // Not running at completion: nothing registered until start().
    QVERIFY(!scheduler->containsSchedulable(animation));
    animation->start();
    QVERIFY(scheduler->containsSchedulable(animation));
    QCOMPARE(rateIn(scheduler, animation), rateOf(60));
    // Starting again while running has no effect: started is counted once below, and
    // runningChanged twice, for the start and the stop.
    animation->start();
    animation->stop();
    QVERIFY(!scheduler->containsSchedulable(animation));
    QCOMPARE(started.count(), 1);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(runningChanged.count(), 2);
    QCOMPARE(runningChanged.at(0).at(0).toBool(), true);
    QCOMPARE(runningChanged.at(1).at(0).toBool(), false);

    // Running at completion registers; destruction unregisters.
    QScopedPointer<QObject> running(nimbo.create(scene("x", true)));
    MovementAnimation *second = animationOf(running.data());
    QVERIFY(scheduler->containsSchedulable(second));
    running.reset();
    QVERIFY(!scheduler->containsSchedulable(second));
    // The first animation was stopped and the second destroyed, so no entry may be left over.
    QCOMPARE(scheduler->taskCount(), 0);
}

void tst_MovementAnimation::stopFromLimitReachedEndsTheFixedSteps()
{
    TestEngine nimbo;
    schedulerOf(nimbo)->setSchedulingMethod(NimboScheduler::Accumulated);
    QScopedPointer<QObject> root(nimbo.create(scene("x")));
    MovementAnimation *animation = animationOf(root.data());
    animation->setUpdateInterval(100);
    animation->setVelocity(100);
    animation->setMaxPropertyValue(0.5);
    int steps = 0;
    connect(animation, &MovementAnimation::velocityChanged, [&] { ++steps; });
    // The connection is direct, so stop() runs inside the step that reaches the limit, while the
    // scheduler still has further steps of the same tick to give.
    connect(animation, &MovementAnimation::limitReached, animation, &MovementAnimation::stop);
    animation->setAcceleration(1); // a new velocity at every step, to count them
    animation->start();

    // Ten fixed steps are due; the first reaches the limit.
    schedulerOf(nimbo)->update(0.1);
    // The first step raises the velocity to 100.01 and would move the box by about 1, past 0.5. It
    // is held there, the signal stops the animation, and the other nine steps must not arrive.
    QCOMPARE(steps, 1);
    QCOMPARE(boxOf(root.data())->x(), 0.5);
    QVERIFY(!animation->isRunning());
}

void tst_MovementAnimation::slowPathWarnsAtEachStep()
{
    TestEngine nimbo;
    QScopedPointer<QObject> root(nimbo.create(scene("speed")));
    MovementAnimation *animation = animationOf(root.data());
    animation->setVelocity(10);
    animation->start();
    MessageLog log;
    // Each tick moves speed by 10 * 0.1 = 1 and brings one warning, so three ticks give 3 and
    // three messages. Nothing suppresses the repeats on this path.
    for (int i = 0; i < 3; ++i)
        schedulerOf(nimbo)->update(0.1);
    QCOMPARE(log.warnings(), (QStringList{slowRead, slowRead, slowRead}));
    QCOMPARE(boxOf(root.data())->property("speed").toDouble(), 3.0);
}

void tst_MovementAnimation::nothingToMoveWarnsOnce_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::newRow("no target")
        << QByteArray("Item { MovementAnimation { property: 'x'; running: true; velocity: 10 } }");
    QTest::newRow("no property")
        << QByteArray("Item { id: box; MovementAnimation { target: box; running: true; velocity: 10 } }");
    QTest::newRow("a name the target does not have")
        << QByteArray("Item { id: box; MovementAnimation { target: box; property: 'speed'; running: true; velocity: 10 } }");
    // activeFocus exists on an Item but is read-only, so finding the name is not enough to make it
    // a usable target.
    QTest::newRow("a property it cannot write")
        << QByteArray("Item { id: box; MovementAnimation { target: box; property: 'activeFocus'; running: true; velocity: 10 } }");
    // A QtObject has no position, so pos cannot be applied to it even though the target and the
    // property name are both set.
    QTest::newRow("pos of an object that is no item")
        << QByteArray("Item { property QtObject box: QtObject { objectName: 'box' }\n"
                      "  MovementAnimation { target: box; property: 'pos'; running: true; velocity: Qt.point(1, 1) } }");
}

void tst_MovementAnimation::nothingToMoveWarnsOnce()
{
    QFETCH(QByteArray, qml);
    TestEngine nimbo;
    // Opened before the scene is created, because running is true in the QML and the animation may
    // warn while it is being completed.
    MessageLog log;
    QScopedPointer<QObject> root(nimbo.create(qml));
    QVERIFY(root);
    auto *animation = root->findChild<MovementAnimation *>();
    // Ticks under both methods, a stop and a restart in each round: none of these may bring the
    // warning back, so the log ends with a single entry.
    for (int method : {none, accumulated}) {
        schedulerOf(nimbo)->setSchedulingMethod(method);
        schedulerOf(nimbo)->update(0.1);
        animation->stop();
        animation->start();
        schedulerOf(nimbo)->update(0.1);
    }
    QCOMPARE(log.warnings(), QStringList{nothingToDo});
    // Nothing was made up on the target to move.
    QObject *target = animation->target();
    // The row without a target has nothing to inspect. For the others, writing to an undeclared
    // name through setProperty() would have left a dynamic property on the target, and none may be
    // there.
    if (target) {
        QCOMPARE(target->dynamicPropertyNames(), QList<QByteArray>());
        QCOMPARE(target->property("speed"), QVariant());
    }
}

void tst_MovementAnimation::targetDestroyedWhileRunning_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("property");
    QTest::newRow("None, x") << none << "x";
    QTest::newRow("Accumulated, x") << accumulated << "x";
    QTest::newRow("None, pos") << none << "pos";
    QTest::newRow("Accumulated, by name") << accumulated << "spot";
}

void tst_MovementAnimation::targetDestroyedWhileRunning()
{
    QFETCH(int, method);
    QFETCH(QString, property);
    TestEngine nimbo;
    schedulerOf(nimbo)->setSchedulingMethod(method);
    QScopedPointer<QObject> root(nimbo.create(scene(property, true)));
    MovementAnimation *animation = animationOf(root.data());
    // The velocity has to fit the property: a number for x, a point for pos and spot.
    animation->setVelocity(property == QLatin1String("x") ? QVariant(10) : QVariant(QPointF(10, 10)));
    // One tick with the box alive, so the deletion meets an animation that has already been
    // stepped.
    schedulerOf(nimbo)->update(0.1);

    MessageLog log;
    // Deleted directly, while the scene and the animation live on. Further ticks must find a null
    // target and pass quietly: the animation stays running and logs nothing.
    delete boxOf(root.data());
    for (int i = 0; i < 3; ++i)
        schedulerOf(nimbo)->update(0.1);
    QVERIFY(animation->isRunning());
    QCOMPARE(animation->target(), nullptr);
    QCOMPARE(log.warnings(), QStringList());
}

void tst_MovementAnimation::updateIntervalRefusesZeroOrLess_data()
{
    QTest::addColumn<int>("interval");
    QTest::newRow("0") << 0;
    QTest::newRow("-30") << -30;
}

void tst_MovementAnimation::updateIntervalRefusesZeroOrLess()
{
    QFETCH(int, interval);
    TestEngine nimbo;
    QScopedPointer<QObject> root(nimbo.create(scene("x", true)));
    MovementAnimation *animation = animationOf(root.data());
    QSignalSpy changed(animation, &MovementAnimation::updateIntervalChanged);

    // Besides hiding the warning, this makes the test fail if it does not come.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(intervalRefused));
    animation->setUpdateInterval(interval);
    // 60 is the interval the animation has without any assignment. The refused value must leave
    // the getter, the step length in the scheduler and the signal count untouched.
    QCOMPARE(animation->updateInterval(), 60);
    QCOMPARE(rateIn(schedulerOf(nimbo), animation), rateOf(60));
    QCOMPARE(changed.count(), 0);
}

void tst_MovementAnimation::updateIntervalBecomesTheUpdateRate()
{
    TestEngine nimbo;
    NimboScheduler *scheduler = schedulerOf(nimbo);
    QScopedPointer<QObject> root(nimbo.create(scene("x", true)));
    MovementAnimation *animation = animationOf(root.data());
    QSignalSpy changed(animation, &MovementAnimation::updateIntervalChanged);

    animation->setUpdateInterval(30);
    // A running animation passes the new step length on to the scheduler at once, without a
    // restart.
    QCOMPARE(rateIn(scheduler, animation), rateOf(30));
    QCOMPARE(changed.count(), 1);

    // Stopped, beside another registered element: stored, and nothing to tell the scheduler.
    QScopedPointer<QObject> other(nimbo.create(scene("x")));
    MovementAnimation *stopped = animationOf(other.data());
    MessageLog log;
    stopped->setUpdateInterval(20);
    QCOMPARE(log.warnings(), QStringList());
    stopped->start();
    QCOMPARE(scheduler->taskCount(), 2);
    animation->stop();
    // The interval of 20 was set while this animation was not registered. start() has to hand it
    // over, and stopping the other animation must not disturb it.
    QCOMPARE(rateIn(scheduler, stopped), rateOf(20));
}

void tst_MovementAnimation::withoutSchedulerWarns()
{
    TestEngine nimbo; // registers the types
    // Type registration is process-wide, so the Nimbo import works in this engine too, but its
    // root context has no nimboScheduler property.
    QQmlEngine bare;
    QQmlComponent component(&bare);
    component.setData("import QtQuick 2.15\nimport Nimbo 2.0\n"
                      "Item { id: box; MovementAnimation { target: box; property: 'x'; running: true } }",
                      QUrl("qrc:/bare.qml"));
    // Both warnings are expected before create() because the animation is set to run from the
    // beginning. The component must still yield an object, and the scheduler of the other engine
    // must not receive a task.
    QTest::ignoreMessage(QtWarningMsg, "MovementAnimation: WARNING: Nimbo Scheduler was not found in Context Property!");
    QTest::ignoreMessage(QtWarningMsg, "WARNING: No scheduler found! MovementAnimation will not work correctly!");
    QScopedPointer<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QCOMPARE(schedulerOf(nimbo)->taskCount(), 0);
}

QTEST_MAIN(tst_MovementAnimation)
#include "tst_movementanimation.moc"

/*
 * Checks how NimboScheduler hands time to its registered elements. Each test builds its own
 * scheduler, registers Recorder elements with a rate, calls update with an elapsed time and
 * compares the recorded steps with the expected ones. Under None an element gets the whole tick as
 * one step; under Accumulated the tick goes into an account in the element's NimboTask and is paid
 * out in steps of the rate. Real time is capped at 0.1 per tick before the time scale applies.
 * Further tests change registration, pause, rate or scale from inside a step, through the
 * Recorder's callback.
 */
#include "ischedulable.h"
#include "messagelog.h"
#include "nimboscheduler.h"
#include "nimbotask.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Records every step it receives and can act on the scheduler while stepped.
class Recorder : public ISchedulable
{
public:
    // Records the step before running the callback, so a callback that removes or pauses the
    // element never hides the step that triggered it.
    void step(double dt) override
    {
        steps.append(dt);
        if (onStep)
            onStep();
    }

    QVector<double> steps;
    // Runs on every step while set, so under Accumulated it can run several times in one tick.
    // Empty means the element only records.
    std::function<void()> onStep;
};

// The tests compare whole messages, so the spelling here has to match the scheduler's letter for
// letter. Removing tells a null element from an unknown one; pausing and changing the rate use one
// text for both.
const QString notAdded = QStringLiteral("WARNING: No schedulable element found! Schedulable element not added!");
const QString alreadyAdded = QStringLiteral("WARNING: Schedulable element already sheduling! Schedulable element not added!");
const QString removeNull = QStringLiteral("WARNING: No shedulable element found! Schedulable element not removed!");
const QString removeUnknown = QStringLiteral("WARNING: Schedulable element not found! Schedulable element not removed!");
const QString pauseUnknown = QStringLiteral("WARNING: No shedulable element found! Pause state of Schedulable element not changed!");
const QString rateUnknown = QStringLiteral("WARNING: No shedulable element found! UpdateRate of Schedulable element not removed!");

// The single-precision 1/60 that a physics world passes as its time step.
const double worldTimeStep = double(1.0f / 60.0f);

// Returns the time an element has saved up but not yet been stepped with. NaN stands for an
// element without a task, so a comparison with a real number fails instead of passing by accident.
double accountOf(const NimboScheduler &scheduler, ISchedulable *element)
{
    const NimboTask *task = scheduler.taskOf(element);
    return task ? task->accumulatedTime : std::nan("");
}

} // namespace

class tst_NimboScheduler : public QObject
{
    Q_OBJECT

private slots:
    void noneStepsOncePerTickCapped_data();
    void noneStepsOncePerTickCapped();
    void accumulatedStepsInFixedSteps_data();
    void accumulatedStepsInFixedSteps();
    void accumulatedTinyRateIsCappedPerTick_data();
    void accumulatedTinyRateIsCappedPerTick();
    void accumulatedRateOfZeroOrLessStepsOnceWithElapsedTime_data();
    void accumulatedRateOfZeroOrLessStepsOnceWithElapsedTime();
    void refusedCallsWarnExactly_data();
    void refusedCallsWarnExactly();
    void addingTwiceKeepsFirstTask();
    void removeDiscardsTask();
    void schedulingMethodChangesReachEveryTask();
    void pausedElementKeepsItsAccount();
    void rateChangeKeepsAccount();
    void registrationChangesDuringTick();
    void pauseDuringTick();
    void removalDuringOwnFixedStepsStopsThem();
    void rateChangeDuringOwnFixedStepsAppliesNextTick();
    void nullTaskIsPausedAndWarns();
    void timeScaleScalesCappedTicks_data();
    void timeScaleScalesCappedTicks();
    void timeScaleRefusesNonPositive_data();
    void timeScaleRefusesNonPositive();
    void timeScaleSetDuringTickAppliesFromNextTick();
    void stepOnceStepsEachRunningElementByItsRate();
};

// Under None the tick is limited to 0.1: an elapsed 0.5 arrives as a single step of 0.1, while
// 0.016 passes unchanged.
void tst_NimboScheduler::noneStepsOncePerTickCapped_data()
{
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<double>("expectedStep");

    QTest::newRow("long tick is capped") << 0.5 << 0.1;
    QTest::newRow("frame") << 0.016 << 0.016;
    QTest::newRow("exactly the cap") << 0.1 << 0.1;
}

void tst_NimboScheduler::noneStepsOncePerTickCapped()
{
    QFETCH(double, elapsed);
    QFETCH(double, expectedStep);

    NimboScheduler scheduler;
    QCOMPARE(scheduler.schedulingMethod(), int(NimboScheduler::None));
    Recorder a, b;
    // The two rates differ by a factor of 100, yet both elements must get the same step: None
    // ignores the rate and leaves the accounts at 0.
    scheduler.addSchedulable(&a, 0.01);
    scheduler.addSchedulable(&b, 1.0);
    scheduler.update(elapsed);

    QCOMPARE(a.steps, QVector<double>{expectedStep});
    QCOMPARE(b.steps, QVector<double>{expectedStep});
    QCOMPARE(accountOf(scheduler, &a), 0.0);
    QCOMPARE(accountOf(scheduler, &b), 0.0);
}

// Each row gives the rate, the ticks, the number of steps expected after each tick and what stays
// in the account at the end. A step is taken only while the account is greater than the rate.
void tst_NimboScheduler::accumulatedStepsInFixedSteps_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QVector<double>>("ticks");
    QTest::addColumn<QVector<int>>("stepsPerTick");
    QTest::addColumn<double>("remainder");

    // Five steps of about 0.0166666675 take 0.0833333377 from 0.1. The 0.0166666623 left is just
    // below the rate, so there is no sixth step.
    QTest::newRow("world step, tick of 0.1")
        << worldTimeStep << QVector<double>{0.1} << QVector<int>{5} << 0.0166666623;
    // The single-precision rate is slightly larger than 1.0 / 60 in double precision, so the first
    // tick falls just short of a step. From then on each tick pays for one step, and the account
    // shrinks by the tiny difference each time.
    QTest::newRow("world step, ticks of 1/60")
        << worldTimeStep << QVector<double>{1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60}
        << QVector<int>{0, 1, 1, 1} << 1.0 / 60 - 3 * (worldTimeStep - 1.0 / 60);
    QTest::newRow("world step, tick of 0.05")
        << worldTimeStep << QVector<double>{0.05} << QVector<int>{2} << 0.05 - 2 * worldTimeStep;
    QTest::newRow("0.01, capped tick of 0.25")
        << 0.01 << QVector<double>{0.25} << QVector<int>{10} << 0.0;
    // The tick is capped to 0.1. Four steps use 0.08, and the 0.02 left does not exceed the rate,
    // so it waits.
    QTest::newRow("0.02, capped tick of 0.25")
        << 0.02 << QVector<double>{0.25} << QVector<int>{4} << 0.02;
    // 1/16 is exact in binary: a remainder equal to the rate waits for more.
    QTest::newRow("remainder equal to the rate")
        << 0.0625 << QVector<double>{0.0625, 0.0625, 0.01}
        << QVector<int>{0, 1, 1} << 0.01;
}

void tst_NimboScheduler::accumulatedStepsInFixedSteps()
{
    QFETCH(double, rate);
    QFETCH(QVector<double>, ticks);
    QFETCH(QVector<int>, stepsPerTick);
    QFETCH(double, remainder);

    NimboScheduler scheduler;
    scheduler.setSchedulingMethod(NimboScheduler::Accumulated);
    // Added after the switch: starts with an empty account in fixed steps.
    Recorder element;
    scheduler.addSchedulable(&element, rate);
    QCOMPARE(accountOf(scheduler, &element), 0.0);

    for (int i = 0; i < ticks.size(); ++i) {
        // Cleared before each tick so that the count belongs to this tick alone.
        element.steps.clear();
        scheduler.update(ticks.at(i));
        QCOMPARE(element.steps.size(), stepsPerTick.at(i));
        for (double dt : qAsConst(element.steps))
            QCOMPARE(dt, rate); // exactly the rate, not an approximation
    }
    const double account = accountOf(scheduler, &element);
    // The account is a result of repeated subtraction, so it is compared with a tolerance; the
    // message prints 17 digits to make a tiny deviation visible.
    QVERIFY2(std::abs(account - remainder) < 1e-9, qPrintable(QString::number(account, 'g', 17)));
    QVERIFY(account <= rate); // never a full step left behind
}

// A rate so small that the account never drains (a world's timeStep of
// 1e-20 would hang the game loop): a tick takes at most the fixed steps of
// the cap and drops what is left, and the next tick starts afresh.
void tst_NimboScheduler::accumulatedTinyRateIsCappedPerTick_data()
{
    QTest::addColumn<double>("rate");
    // In double precision 0.016 - 1e-20 is still 0.016, so subtracting the rate would never bring
    // the account down.
    QTest::newRow("1e-20, absorbed by the account") << 1e-20;
    QTest::newRow("1e-6, a million steps per tick") << 1e-6;
}

void tst_NimboScheduler::accumulatedTinyRateIsCappedPerTick()
{
    QFETCH(double, rate);

    NimboScheduler scheduler;
    scheduler.setSchedulingMethod(NimboScheduler::Accumulated);
    Recorder element;
    scheduler.addSchedulable(&element, rate);
    for (int tick = 1; tick <= 3; ++tick) {
        scheduler.update(0.016);
        // The total grows by exactly the maximum in each tick, and the account is back at 0 after
        // each one. Time left over from one tick therefore cannot pile up in the next.
        QCOMPARE(element.steps.size(), tick * NimboTask::maximumFixedSteps);
        QCOMPARE(accountOf(scheduler, &element), 0.0);
    }
    QCOMPARE(element.steps.last(), rate);
}

void tst_NimboScheduler::accumulatedRateOfZeroOrLessStepsOnceWithElapsedTime_data()
{
    QTest::addColumn<double>("rate");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -0.5;
    // NaN needs its own row because every ordered comparison with it is false, so a check such as
    // rate <= 0 would let it through.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
}

// Such a rate could never drain the account; the element is stepped like
// under None instead of hanging the game loop.
void tst_NimboScheduler::accumulatedRateOfZeroOrLessStepsOnceWithElapsedTime()
{
    QFETCH(double, rate);

    NimboScheduler scheduler;
    scheduler.setSchedulingMethod(NimboScheduler::Accumulated);
    Recorder element;
    scheduler.addSchedulable(&element, rate);
    scheduler.update(0.05);
    scheduler.update(0.5);
    // The second tick of 0.5 arrives as 0.1: the cap also holds for elements without a usable
    // rate.
    QCOMPARE(element.steps, (QVector<double>{0.05, 0.1}));
    QCOMPARE(accountOf(scheduler, &element), 0.0);

    // A valid rate later picks up fixed steps again.
    scheduler.setSchedulableUpdateRate(&element, 0.02);
    element.steps.clear();
    scheduler.update(0.05);
    QCOMPARE(element.steps, (QVector<double>{0.02, 0.02}));
}

// Builds the rows for an empty scheduler and for one with a single element. Adding null warns in
// both cases, while the other calls warn only when something is registered; an empty warning
// column means that nothing may be logged.
void tst_NimboScheduler::refusedCallsWarnExactly_data()
{
    QTest::addColumn<bool>("oneRegistered");
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("nullElement");
    QTest::addColumn<QString>("warning");

    const QStringList calls{"add", "remove", "pause", "rate"};
    for (const bool registered : {false, true}) {
        const QString prefix = registered ? QStringLiteral("one registered, ") : QStringLiteral("empty, ");
        QTest::newRow(qPrintable(prefix + "add null")) << registered << "add" << true << notAdded;
        QTest::newRow(qPrintable(prefix + "remove null")) << registered << "remove" << true
            << (registered ? removeNull : QString());
        QTest::newRow(qPrintable(prefix + "remove unknown")) << registered << "remove" << false
            << (registered ? removeUnknown : QString());
        QTest::newRow(qPrintable(prefix + "pause null")) << registered << "pause" << true
            << (registered ? pauseUnknown : QString());
        QTest::newRow(qPrintable(prefix + "pause unknown")) << registered << "pause" << false
            << (registered ? pauseUnknown : QString());
        QTest::newRow(qPrintable(prefix + "rate null")) << registered << "rate" << true
            << (registered ? rateUnknown : QString());
        QTest::newRow(qPrintable(prefix + "rate unknown")) << registered << "rate" << false
            << (registered ? rateUnknown : QString());
    }
}

void tst_NimboScheduler::refusedCallsWarnExactly()
{
    QFETCH(bool, oneRegistered);
    QFETCH(QString, call);
    QFETCH(bool, nullElement);
    QFETCH(QString, warning);

    NimboScheduler scheduler;
    Recorder registered, unknown;
    if (oneRegistered)
        scheduler.addSchedulable(&registered, 0.5);
    // The unknown element is a real object that was never registered, which keeps it apart from
    // the null case.
    ISchedulable *element = nullElement ? nullptr : &unknown;

    {
        // Lives only in this block, so it covers the one refused call and not the checks that
        // follow.
        MessageLog log;
        if (call == QLatin1String("add"))
            scheduler.addSchedulable(element, 0.1);
        else if (call == QLatin1String("remove"))
            scheduler.removeSchedulable(element);
        else if (call == QLatin1String("pause"))
            scheduler.setSchedulablePaused(element, true);
        else
            scheduler.setSchedulableUpdateRate(element, 0.1);
        QCOMPARE(log.messages(), warning.isEmpty() ? QStringList() : QStringList{warning});
    }

    // Nothing changed: the same registration, stepping as before.
    QCOMPARE(scheduler.containsSchedulable(&registered), oneRegistered);
    QVERIFY(!scheduler.containsSchedulable(&unknown));
    QVERIFY(!scheduler.containsSchedulable(nullptr));
    QCOMPARE(scheduler.taskCount(), oneRegistered ? 1 : 0);
    scheduler.update(0.02);
    QCOMPARE(registered.steps, oneRegistered ? QVector<double>{0.02} : QVector<double>());
    QVERIFY(unknown.steps.isEmpty());
}

// The second call must change nothing: not the rate, the account or the pause state. Each is given
// a value of its own first, so that a replaced task would show.
void tst_NimboScheduler::addingTwiceKeepsFirstTask()
{
    NimboScheduler scheduler;
    scheduler.setSchedulingMethod(NimboScheduler::Accumulated);
    Recorder element;
    scheduler.addSchedulable(&element, 0.02);
    scheduler.update(0.03); // one step, 0.01 left
    scheduler.setSchedulablePaused(&element, true);
    {
        MessageLog log;
        scheduler.addSchedulable(&element, 0.001);
        QCOMPARE(log.messages(), QStringList{alreadyAdded});
    }
    QCOMPARE(scheduler.taskCount(), 1);
    // The 0.01 saved before the pause is still there, so the refused call did not start a new
    // account.
    QCOMPARE(accountOf(scheduler, &element), 0.03 - 0.02);
    scheduler.update(0.05);
    QCOMPARE(element.steps.size(), 1); // still paused
    scheduler.setSchedulablePaused(&element, false);
    scheduler.update(0.05); // 0.06 in the account, steps of the first rate
    QCOMPARE(element.steps, (QVector<double>{0.02, 0.02, 0.02}));
}

// Removing one element must drop its task at once and leave the other element registered and
// stepping.
void tst_NimboScheduler::removeDiscardsTask()
{
    NimboScheduler scheduler;
    Recorder a, b;
    scheduler.addSchedulable(&a, 0.1);
    scheduler.addSchedulable(&b, 0.1);
    QVERIFY(scheduler.taskOf(&a));
    QCOMPARE(scheduler.taskOf(&a)->schedulable, &a);

    scheduler.removeSchedulable(&a);
    QVERIFY(!scheduler.taskOf(&a));
    QCOMPARE(scheduler.taskCount(), 1);
    QVERIFY(!scheduler.containsSchedulable(&a));
    QVERIFY(scheduler.containsSchedulable(&b));
    scheduler.update(0.016);
    QVERIFY(a.steps.isEmpty());
    QCOMPARE(b.steps.size(), 1);

    // Registered again, it starts afresh.
    scheduler.addSchedulable(&a, 0.1);
    QVERIFY(scheduler.containsSchedulable(&a));
}

// Follows one element through None, Accumulated, the value 7 and back to Accumulated. The method
// reaches tasks that are already registered, and the signal is sent only when the value changes.
void tst_NimboScheduler::schedulingMethodChangesReachEveryTask()
{
    NimboScheduler scheduler;
    QSignalSpy changed(&scheduler, &NimboScheduler::schedulingMethodChanged);
    Recorder element;
    scheduler.addSchedulable(&element, 0.02);

    // None is already the method of a new scheduler, so this call must not signal.
    scheduler.setSchedulingMethod(NimboScheduler::None);
    QCOMPARE(changed.count(), 0);

    scheduler.setSchedulingMethod(NimboScheduler::Accumulated);
    QCOMPARE(changed.count(), 1);
    scheduler.update(0.05);
    QCOMPARE(element.steps, (QVector<double>{0.02, 0.02}));

    // Any value but 0 steps like None; the account waits untouched.
    scheduler.setSchedulingMethod(7);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(scheduler.schedulingMethod(), 7);
    QCOMPARE(scheduler.taskOf(&element)->schedulingMethod, 7);
    element.steps.clear();
    scheduler.update(0.5);
    QCOMPARE(element.steps, QVector<double>{0.1});
    QVERIFY(std::abs(accountOf(scheduler, &element) - 0.01) < 1e-12);

    // Back to Accumulated: continues with what was left.
    scheduler.setSchedulingMethod(NimboScheduler::Accumulated);
    element.steps.clear();
    // The 0.01 left from the earlier tick plus 0.015 makes 0.025, enough for one step of 0.02.
    // Without the kept account, 0.015 alone would give none.
    scheduler.update(0.015);
    QCOMPARE(element.steps, QVector<double>{0.02});
}

// A paused element neither steps nor saves up time, so after the pause it does not catch up on the
// five ticks it missed. The running element has the same rate and shows that those ticks did step.
void tst_NimboScheduler::pausedElementKeepsItsAccount()
{
    NimboScheduler scheduler;
    scheduler.setSchedulingMethod(NimboScheduler::Accumulated);
    Recorder paused, running;
    scheduler.addSchedulable(&paused, 0.04);
    scheduler.addSchedulable(&running, 0.04);
    scheduler.update(0.03);
    scheduler.setSchedulablePaused(&paused, true);
    for (int i = 0; i < 5; ++i)
        scheduler.update(0.1);
    QVERIFY(paused.steps.isEmpty());
    QVERIFY(!running.steps.isEmpty());
    // 0.03 is below the rate of 0.04, so the first tick left it in the account unspent, and the
    // pause neither adds to it nor clears it.
    QCOMPARE(accountOf(scheduler, &paused), 0.03);

    scheduler.setSchedulablePaused(&paused, false);
    scheduler.update(0.02); // 0.05 in the account
    QCOMPARE(paused.steps, QVector<double>{0.04});
}

// The time already saved is kept as it is and paid out at the new rate: 0.035 is too little for a
// step of 0.04, but with 0.001 more it gives three steps of 0.01.
void tst_NimboScheduler::rateChangeKeepsAccount()
{
    NimboScheduler scheduler;
    scheduler.setSchedulingMethod(NimboScheduler::Accumulated);
    Recorder element;
    scheduler.addSchedulable(&element, 0.04);
    scheduler.update(0.035);
    scheduler.setSchedulableUpdateRate(&element, 0.01);
    QCOMPARE(accountOf(scheduler, &element), 0.035);
    scheduler.update(0.001); // 0.036: three steps of the new rate
    QCOMPARE(element.steps, (QVector<double>{0.01, 0.01, 0.01}));
}

// The first element removes one element, removes and re-adds another and adds a fourth while the
// tick runs. None of these three may be stepped in that tick, although their turn would come after
// it.
void tst_NimboScheduler::registrationChangesDuringTick()
{
    NimboScheduler scheduler;
    // An array orders the elements by address, which is the stepping order.
    Recorder e[4];
    Recorder &first = e[0], &removed = e[1], &reAdded = e[2], &added = e[3];
    scheduler.addSchedulable(&first, 0.1);
    scheduler.addSchedulable(&removed, 0.1);
    scheduler.addSchedulable(&reAdded, 0.1);
    first.onStep = [&] {
        scheduler.removeSchedulable(&removed);
        scheduler.removeSchedulable(&reAdded);
        scheduler.addSchedulable(&reAdded, 0.1);
        scheduler.addSchedulable(&added, 0.1);
        // Makes the changes happen in the first tick only. The assignment destroys the lambda that
        // is running, so it has to stay the last statement.
        first.onStep = nullptr;
    };

    scheduler.update(0.016);
    QCOMPARE(first.steps.size(), 1);
    QVERIFY(removed.steps.isEmpty());
    QVERIFY(reAdded.steps.isEmpty()); // its new task is first stepped next tick
    QVERIFY(added.steps.isEmpty());
    // First, reAdded and added remain; only the removed element is gone.
    QCOMPARE(scheduler.taskCount(), 3);

    scheduler.update(0.016);
    QCOMPARE(first.steps.size(), 2);
    QVERIFY(removed.steps.isEmpty());
    QCOMPARE(reAdded.steps.size(), 1);
    QCOMPARE(added.steps.size(), 1);
}

void tst_NimboScheduler::pauseDuringTick()
{
    NimboScheduler scheduler;
    scheduler.setSchedulingMethod(NimboScheduler::Accumulated);
    Recorder e[2];
    Recorder &self = e[0], &later = e[1];
    scheduler.addSchedulable(&self, 0.01);
    scheduler.addSchedulable(&later, 0.01);
    // Pausing itself in its first fixed step: the rest of this tick's steps
    // still run, and the element that is stepped later is skipped at once.
    self.onStep = [&] {
        scheduler.setSchedulablePaused(&self, true);
        scheduler.setSchedulablePaused(&later, true);
    };
    scheduler.update(0.035);
    QCOMPARE(self.steps.size(), 3);
    QVERIFY(later.steps.isEmpty());

    scheduler.update(0.05);
    QCOMPARE(self.steps.size(), 3);
    QVERIFY(later.steps.isEmpty());
}

// Unlike a pause, removal takes effect between fixed steps. The tick of 0.05 would otherwise give
// four steps of 0.01, but only the one that made the call is recorded.
void tst_NimboScheduler::removalDuringOwnFixedStepsStopsThem()
{
    NimboScheduler scheduler;
    scheduler.setSchedulingMethod(NimboScheduler::Accumulated);
    Recorder element;
    scheduler.addSchedulable(&element, 0.01);
    element.onStep = [&] { scheduler.removeSchedulable(&element); };
    scheduler.update(0.05);
    QCOMPARE(element.steps.size(), 1);
    QVERIFY(!scheduler.containsSchedulable(&element));
    QVERIFY(!scheduler.taskOf(&element));
}

// The rate in force when the tick began holds until it ends, so the second step is still 0.02.
// With a rate of 0, the next tick then delivers its own 0.03 in one step, without the 0.01 left
// from before.
void tst_NimboScheduler::rateChangeDuringOwnFixedStepsAppliesNextTick()
{
    NimboScheduler scheduler;
    scheduler.setSchedulingMethod(NimboScheduler::Accumulated);
    Recorder element;
    scheduler.addSchedulable(&element, 0.02);
    // A world whose timeStep is set to 0 from inside its own step.
    element.onStep = [&] { scheduler.setSchedulableUpdateRate(&element, 0.0); };
    scheduler.update(0.05);
    QCOMPARE(element.steps, (QVector<double>{0.02, 0.02}));
    element.onStep = nullptr;
    scheduler.update(0.03);
    QCOMPARE(element.steps, (QVector<double>{0.02, 0.02, 0.03}));
}

// Uses NimboTask directly, without a scheduler. Its constructor warns and sets the task paused;
// the test lifts the pause by hand to show that step still copes with the null element.
void tst_NimboScheduler::nullTaskIsPausedAndWarns()
{
    QTest::ignoreMessage(QtWarningMsg, "SchedulableTask: WARNING: No schedulable found, task will not run!");
    NimboTask task(nullptr, 0.1, NimboScheduler::None);
    QVERIFY(task.paused);
    task.paused = false;
    task.step(0.016); // must not touch the missing element
    QCOMPARE(task.accumulatedTime, 0.0);
}

void tst_NimboScheduler::timeScaleScalesCappedTicks_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("timeScale");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<QVector<double>>("expectedSteps");

    QTest::newRow("None, quarter speed") << int(NimboScheduler::None) << 0.25 << 0.016 << QVector<double>{0.004};
    QTest::newRow("None, four times") << int(NimboScheduler::None) << 4.0 << 0.016 << QVector<double>{0.064};
    // The cap is on real time: a stalled frame at 4x still gives 4 x 0.1.
    QTest::newRow("None, stall at four times") << int(NimboScheduler::None) << 4.0 << 0.5 << QVector<double>{0.4};
    // 0.0125 at four times speed puts 0.05 in the account. That gives four steps of 0.01, and the
    // last 0.01 waits because it does not exceed the rate. The scale changes the number of steps,
    // not their size.
    QTest::newRow("Accumulated, four times") << int(NimboScheduler::Accumulated) << 4.0 << 0.0125
                                             << QVector<double>{0.01, 0.01, 0.01, 0.01};
}

void tst_NimboScheduler::timeScaleScalesCappedTicks()
{
    QFETCH(int, method);
    QFETCH(double, timeScale);
    QFETCH(double, elapsed);
    QFETCH(QVector<double>, expectedSteps);

    NimboScheduler scheduler;
    scheduler.setSchedulingMethod(method);
    QSignalSpy changed(&scheduler, &NimboScheduler::timeScaleChanged);
    scheduler.setTimeScale(timeScale);
    // Repeated on purpose: setting the value it already has must not signal again.
    scheduler.setTimeScale(timeScale);
    QCOMPARE(changed.count(), 1);
    Recorder element;
    scheduler.addSchedulable(&element, 0.01);
    scheduler.update(elapsed);

    QCOMPARE(element.steps.size(), expectedSteps.size());
    for (int i = 0; i < expectedSteps.size(); ++i)
        QVERIFY2(qAbs(element.steps[i] - expectedSteps[i]) < 1e-12, qPrintable(QString::number(element.steps[i])));
}

// Every element of one tick receives the same time, whoever changes the
// scale while it runs.
void tst_NimboScheduler::timeScaleSetDuringTickAppliesFromNextTick()
{
    NimboScheduler scheduler;
    Recorder elements[2];
    // The first in the stepping order (by address) speeds the game up.
    elements[0].onStep = [&scheduler] { scheduler.setTimeScale(2); };
    // Registered in reverse, so the result depends on the order of the addresses and not on the
    // order of registration.
    scheduler.addSchedulable(&elements[1], 0.01);
    scheduler.addSchedulable(&elements[0], 0.01);

    scheduler.update(0.016);
    scheduler.update(0.016);

    for (const Recorder &element : elements) {
        QCOMPARE(element.steps.size(), 2);
        QCOMPARE(element.steps[0], 0.016);
        QCOMPARE(element.steps[1], 0.032);
    }
}

void tst_NimboScheduler::timeScaleRefusesNonPositive_data()
{
    QTest::addColumn<double>("timeScale");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -1.0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

// Starts from a scale of 2, not the default, so that a refused value which reset the scale would
// be noticed. Each refusal must warn, keep the 2 and send no signal.
void tst_NimboScheduler::timeScaleRefusesNonPositive()
{
    QFETCH(double, timeScale);

    NimboScheduler scheduler;
    scheduler.setTimeScale(2);
    QSignalSpy changed(&scheduler, &NimboScheduler::timeScaleChanged);
    QTest::ignoreMessage(QtWarningMsg, "NimboScheduler: timeScale must be > 0");
    scheduler.setTimeScale(timeScale);
    QCOMPARE(scheduler.timeScale(), 2.0);
    QCOMPARE(changed.count(), 0);
}

// stepOnce gives each unpaused element one step of its own rate, ignoring the time scale and
// leaving the account alone. An element whose rate is 0 gets nominalFrameTime instead.
void tst_NimboScheduler::stepOnceStepsEachRunningElementByItsRate()
{
    NimboScheduler scheduler;
    scheduler.setSchedulingMethod(NimboScheduler::Accumulated);
    scheduler.setTimeScale(0.25); // a single step is one whole step at any speed
    Recorder world, paused, brokenRate;
    scheduler.addSchedulable(&world, worldTimeStep);
    scheduler.addSchedulable(&paused, 0.02);
    scheduler.addSchedulable(&brokenRate, 0);
    scheduler.setSchedulablePaused(&paused, true);
    // The 0.0025 is 0.01 at quarter speed. It is too little for a world step, so the only step
    // recorded for the world below comes from stepOnce.
    scheduler.update(0.01); // leaves 0.0025 in the world's account

    scheduler.stepOnce();

    QCOMPARE(world.steps, QVector<double>{worldTimeStep});
    QVERIFY(paused.steps.isEmpty());
    QCOMPARE(brokenRate.steps.size(), 2); // the tick's own step, then one frame
    QCOMPARE(brokenRate.steps.last(), NimboTask::nominalFrameTime);
    QCOMPARE(accountOf(scheduler, &world), 0.0025);

    // Asked for from inside a tick it would step elements twice in that tick.
    world.steps.clear();
    world.onStep = [&] { scheduler.stepOnce(); };
    // Under None the next update is sure to step the world once and so run the callback; under
    // Accumulated the scaled tick would be too short for a step. The count of 1 shows that the
    // nested stepOnce did nothing.
    scheduler.setSchedulingMethod(NimboScheduler::None);
    scheduler.update(0.016);
    QCOMPARE(world.steps.size(), 1);
}

// The scheduler is driven by direct calls to update, so a core application without a GUI is
// enough.
QTEST_GUILESS_MAIN(tst_NimboScheduler)
#include "tst_nimboscheduler.moc"

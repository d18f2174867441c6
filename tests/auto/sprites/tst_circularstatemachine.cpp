/*
 * Checks how CircularStateMachine turns elapsed time into steps, wraps and finished loops, and
 * which calls it ignores in which mode. attach() makes a machine read its time from m_now, so a
 * test sets m_now and calls tick() to let time pass. The ticks() table covers stepping with its
 * limits, one row per case, while the other tests cover pausing, restarting and the setters.
 * Signals are counted with spies created after the setup, so only what the case itself causes is
 * counted.
 */
#include "circularstatemachine.h"

#include <QSignalSpy>
#include <QtTest>

// Every case runs on a hand-driven clock, so elapsed times are exact.
class tst_CircularStateMachine : public QObject
{
    Q_OBJECT

private slots:
    void ticks_data();
    void ticks();
    void pauseDropsTheTimeInBetween();
    void currentStateOnlyWhilePaused();
    void advanceOnlyWhilePausedAndRunning();
    void noStatesStillFinishesLoops();
    void restartSignalsTwiceAndRewinds();
    void progressAndNextState();
    void refusesNegativeValues();

private:
    double m_now = 0;

    void attach(CircularStateMachine &machine)
    {
        // The test object is shared by all cases, so the reading left by the previous one is reset
        // before the machine sees the clock.
        m_now = 0;
        machine.setClock([this] { return m_now; });
    }
};

using Times = QList<double>;

void tst_CircularStateMachine::ticks_data()
{
    QTest::addColumn<int>("states");
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("loops");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<int>("startState");
    // Absolute readings, not intervals: 0.03125 followed by 0.09375 means a second tick after
    // 0.0625 s.
    QTest::addColumn<Times>("tickTimes"); // clock readings in seconds
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("loopsLeft");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("loopsFinished");
    // Signals, not steps: several steps in one tick give one change, and a tick that ends on the
    // state it began with gives none.
    QTest::addColumn<int>("stateChanges");

    // Rates and times are binary fractions, so steps are exact.
    QTest::newRow("forward, two steps in one tick")
        << 4 << 10.f << -1 << false << 0 << Times{0.25} << 2 << -1 << true << 0 << 1;
    // At 16 states a second a step takes 0.0625 s. The first tick gives half a step and the second
    // a whole one, so 1.5 steps have passed and the state is 1.
    QTest::newRow("forward, remainder carried to the next tick")
        << 4 << 16.f << -1 << false << 0 << Times{0.03125, 0.09375} << 1 << -1 << true << 0 << 1;
    QTest::newRow("forward wrap finishes a loop")
        << 4 << 10.f << -1 << false << 3 << Times{0.1} << 0 << -1 << true << 1 << 1;
    QTest::newRow("last loop stops on the first state")
        << 4 << 10.f << 1 << false << 3 << Times{0.1} << 0 << 0 << false << 1 << 1;
    Times sixteenths;
    for (int i = 1; i <= 10; ++i)
        sixteenths << i * 0.0625;
    // Eight ticks complete both loops; the last two find the machine stopped and change nothing.
    QTest::newRow("two loops over eight steps")
        << 4 << 16.f << 2 << false << 0 << sixteenths << 0 << 0 << false << 2 << 8;
    QTest::newRow("reverse steps back from the first state and counts the wrap")
        << 4 << 10.f << -1 << true << 0 << Times{0.1} << 3 << -1 << true << 1 << 1;
    QTest::newRow("reverse within a loop")
        << 4 << 10.f << -1 << true << 3 << Times{0.2} << 1 << -1 << true << 0 << 1;
    // The steps go 1 to 0, then 0 to 3, which ends the loop. The two ticks left over do nothing.
    QTest::newRow("reverse last loop rests on the last state")
        << 4 << 16.f << 1 << true << 1 << sixteenths.mid(0, 4) << 3 << 0 << false << 1 << 2;
    // 0.25 s at 32 a second is 8 steps, or two wraps, but only one loop was left to finish. The
    // state is 0 before and after, so no change is signalled.
    QTest::newRow("overshoot reports only the loop that remained")
        << 4 << 32.f << 1 << false << 0 << Times{0.25} << 0 << 0 << false << 1 << 0;
    // 8 steps from state 1 would wrap twice and arrive at 1 again. Running out of loops puts the
    // machine on state 0 instead, which is the one change.
    QTest::newRow("overshoot of two loops rests on the end")
        << 4 << 64.f << 2 << false << 1 << Times{0.125} << 0 << 0 << false << 2 << 1;
    // 8 steps make two wraps, so 5 loops become 3 and the machine keeps running.
    QTest::newRow("finite loops counted down within one tick")
        << 4 << 64.f << 5 << false << 0 << Times{0.125} << 0 << 3 << true << 2 << 0;
    QTest::newRow("huge rate runs at most the loops one tick allows")
        << 4 << 1e9f << -1 << false << 1 << Times{0.1}
        << 1 << -1 << true << CircularStateMachine::maxLoopsPerTick << 0;
    // 5 s at 10 a second would be 50 steps and 12 wraps. Only two steps are expected, so the tick
    // counts at least 0.2 s and less than 0.3 s.
    QTest::newRow("a stall is capped")
        << 4 << 10.f << -1 << false << 0 << Times{5.0} << 2 << -1 << true << 0 << 1;
    // The jump to -10 adds nothing but becomes the new reference. The next 0.03125 s then
    // completes the half step carried from the first tick.
    QTest::newRow("a clock going back counts as no time")
        << 4 << 16.f << -1 << false << 0 << Times{0.03125, -10.0, -9.96875} << 1 << -1 << true << 0 << 1;
    QTest::newRow("rate 0 freezes")
        << 4 << 0.f << -1 << false << 0 << Times{0.1, 0.2} << 0 << -1 << true << 0 << 0;
    // A count of 0 does not stop the machine by itself: it steps from 2 to 3, then to 0, and stops
    // at that wrap.
    QTest::newRow("loops 0 still ends the loop it is in")
        << 4 << 16.f << 0 << false << 2 << sixteenths.mid(0, 3) << 0 << 0 << false << 1 << 2;
}

void tst_CircularStateMachine::ticks()
{
    QFETCH(int, states);
    QFETCH(float, rate);
    QFETCH(int, loops);
    QFETCH(bool, reverse);
    QFETCH(int, startState);
    QFETCH(Times, tickTimes);

    CircularStateMachine machine;
    attach(machine);
    machine.setNumStates(states);
    machine.setStateRate(rate);
    machine.setLoops(loops);
    machine.setReverse(reverse);
    // The current state can only be set while paused, and only within the number of states set
    // above.
    machine.pause();
    machine.setCurrentState(startState);
    machine.resume();

    QSignalSpy finished(&machine, &CircularStateMachine::loopFinished);
    QSignalSpy changed(&machine, &CircularStateMachine::currentStateChanged);
    for (double time : tickTimes) {
        m_now = time;
        machine.tick();
    }

    QTEST(machine.currentState(), "state");
    QTEST(machine.loops(), "loopsLeft");
    QTEST(machine.running(), "running");
    QTEST(int(finished.count()), "loopsFinished");
    QTEST(int(changed.count()), "stateChanges");
}

void tst_CircularStateMachine::pauseDropsTheTimeInBetween()
{
    CircularStateMachine machine;
    attach(machine);
    machine.setNumStates(4);
    machine.setStateRate(10);
    machine.pause();
    m_now = 0.09;
    machine.tick();
    // The 0.09 s spent paused must not count. At 0.15 only 0.06 s have run, less than the 0.1 s of
    // one step; at 0.25 it is 0.16 s, which gives one step and not two.
    machine.resume();
    m_now = 0.15;
    machine.tick();
    QCOMPARE(machine.currentState(), 0);
    m_now = 0.25;
    machine.tick();
    QCOMPARE(machine.currentState(), 1);
}

void tst_CircularStateMachine::currentStateOnlyWhilePaused()
{
    CircularStateMachine machine;
    machine.setNumStates(4);
    QSignalSpy changed(&machine, &CircularStateMachine::currentStateChanged);
    machine.setCurrentState(2);
    QCOMPARE(machine.currentState(), 0);
    machine.pause();
    // With four states the valid range is 0 to 3, so both of these are ignored and the spy sees
    // only the later change to 2.
    machine.setCurrentState(4);
    machine.setCurrentState(-1);
    QCOMPARE(machine.currentState(), 0);
    machine.setCurrentState(2);
    QCOMPARE(machine.currentState(), 2);
    QCOMPARE(changed.count(), 1);
}

void tst_CircularStateMachine::advanceOnlyWhilePausedAndRunning()
{
    CircularStateMachine machine;
    machine.setNumStates(3);
    machine.advance();
    QCOMPARE(machine.currentState(), 0);
    machine.pause();
    machine.stop();
    machine.advance();
    QCOMPARE(machine.currentState(), 0);
    // The pause set before stop() still holds, so running again is all advance() was waiting for.
    machine.setRunning(true);
    machine.advance();
    QCOMPARE(machine.currentState(), 1);
    machine.setReverse(true);
    // Backwards from 1 to 0, then around to 2, the last of three states.
    machine.advance();
    machine.advance();
    QCOMPARE(machine.currentState(), 2);
}

void tst_CircularStateMachine::noStatesStillFinishesLoops()
{
    CircularStateMachine machine;
    attach(machine);
    machine.setStateRate(10);
    QSignalSpy finished(&machine, &CircularStateMachine::loopFinished);
    // Without states, one step's time counts as a whole loop, and the current and next state stay
    // 0.
    m_now = 0.1;
    machine.tick();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(machine.currentState(), 0);
    QCOMPARE(machine.nextState(), 0);
}

void tst_CircularStateMachine::restartSignalsTwiceAndRewinds()
{
    CircularStateMachine machine;
    attach(machine);
    machine.setNumStates(4);
    machine.setStateRate(16);
    // 0.15625 s at 16 a second is 2.5 steps: state 2 with half a step carried over.
    m_now = 0.15625;
    machine.tick();
    QCOMPARE(machine.currentState(), 2);

    QSignalSpy running(&machine, &CircularStateMachine::runningChanged);
    m_now = 0.25;
    machine.restart();
    QCOMPARE(machine.currentState(), 0);
    // Once for stopping and once for starting again.
    QCOMPARE(running.count(), 2);
    QVERIFY(machine.running());
    // The clock starts over: the carry of the earlier tick and the time
    // before the restart are gone.
    m_now = 0.28125;
    machine.tick();
    QCOMPARE(machine.currentState(), 0);
    QCOMPARE(machine.progress(), 0.5f);
}

void tst_CircularStateMachine::progressAndNextState()
{
    CircularStateMachine machine;
    attach(machine);
    QCOMPARE(machine.progress(), 0.f);
    machine.setNumStates(4);
    machine.setStateRate(4);
    m_now = 0.125;
    machine.tick();
    QCOMPARE(machine.progress(), 0.5f);
    QCOMPARE(machine.nextState(), 1);
    machine.setReverse(true);
    QCOMPARE(machine.nextState(), 3);
}

void tst_CircularStateMachine::refusesNegativeValues()
{
    CircularStateMachine machine;
    machine.setNumStates(3);
    machine.setStateRate(5);
    machine.setLoops(2);
    QSignalSpy rate(&machine, &CircularStateMachine::stateRateChanged);
    QSignalSpy loops(&machine, &CircularStateMachine::loopsChanged);
    QSignalSpy states(&machine, &CircularStateMachine::numStatesChanged);
    machine.setNumStates(-1);
    machine.setStateRate(-1);
    machine.setLoops(-2);
    // Setting the value it already has must not signal either.
    machine.setLoops(2);
    QCOMPARE(machine.numStates(), 3);
    QCOMPARE(machine.stateRate(), 5.f);
    QCOMPARE(machine.loops(), 2);
    QVERIFY(rate.isEmpty() && loops.isEmpty() && states.isEmpty());
}

QTEST_GUILESS_MAIN(tst_CircularStateMachine)
#include "tst_circularstatemachine.moc"

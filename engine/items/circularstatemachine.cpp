/*
 * Turns clock time into steps of a cyclic index. tick() measures the time since the last tick,
 * adds the carry and hands whole steps to advanceBy(), which wraps the index, counts the loops
 * down and stops the machine after the last one; advance() enters there too, without the clock.
 * Most setters just check, store and signal, so their change takes effect at the next step.
 * start() is rewind() plus the running flag.
 */
#include "circularstatemachine.h"

#include <QtMath>

CircularStateMachine::CircularStateMachine(QObject *parent)
    : QObject(parent)
{
    // Started before the clock is first read, as the last tick is taken from it.
    m_elapsed.start();
    m_clock = [this] { return m_elapsed.nsecsElapsed() / 1e9; };
    m_lastTick = m_clock();
}

void CircularStateMachine::setClock(Clock clock)
{
    m_clock = std::move(clock);
    // The new clock may count from another zero, so the old reading is dropped. The clock is
    // called here and must not be empty.
    m_lastTick = m_clock();
}

void CircularStateMachine::setNumStates(int numStates)
{
    if (numStates < 0 || m_numStates == numStates)
        return;
    m_numStates = numStates;
    emit numStatesChanged();
}

void CircularStateMachine::setStateRate(float stateRate)
{
    if (stateRate < 0 || m_stateRate == stateRate)
        return;
    m_stateRate = stateRate;
    emit stateRateChanged();
}

void CircularStateMachine::setLoops(int loops)
{
    if (loops < -1 || m_loops == loops)
        return;
    m_loops = loops;
    emit loopsChanged();
}

void CircularStateMachine::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
}

void CircularStateMachine::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    emit pausedChanged();
}

void CircularStateMachine::setReverse(bool reverse)
{
    if (m_reverse == reverse)
        return;
    m_reverse = reverse;
    emit reverseChanged();
}

void CircularStateMachine::setCurrentState(int state)
{
    if (!m_paused || state < 0 || state >= m_numStates)
        return;
    setCurrentStateAndNotify(state);
}

void CircularStateMachine::start()
{
    rewind();
    setRunning(true);
}

void CircularStateMachine::rewind()
{
    setCurrentStateAndNotify(0);
    m_lastTick = m_clock();
    m_carry = 0;
}

void CircularStateMachine::stop()
{
    setRunning(false);
}

void CircularStateMachine::restart()
{
    stop();
    start();
}

void CircularStateMachine::pause()
{
    setPaused(true);
}

void CircularStateMachine::resume()
{
    setPaused(false);
}

void CircularStateMachine::advance()
{
    if (m_paused && m_running)
        advanceBy(1);
}

void CircularStateMachine::tick()
{
    const double now = m_clock();
    // A clock that went back (or a first reading) counts as no time.
    const double elapsed = qBound(0.0, now - m_lastTick, maxTickSeconds);
    // Stored even while stopped or paused, so that this time is not played on resuming.
    m_lastTick = now;
    if (m_stateRate <= 0 || !m_running || m_paused)
        return;

    const double period = 1.0 / m_stateRate;
    const double time = elapsed + m_carry;
    // At 10 states per second with 0.03 s carried, 0.25 s gives 2 steps and leaves 0.08 s. The
    // carry is set before advanceBy(), which clears it when the last loop ends.
    qint64 steps = qint64(std::floor(time / period));
    m_carry = time - steps * period;
    const qint64 maxSteps = qint64(qMax(m_numStates, 1)) * maxLoopsPerTick;
    if (steps > maxSteps) {
        steps = maxSteps;
        m_carry = 0;
    }
    if (steps > 0)
        advanceBy(steps);
}

void CircularStateMachine::advanceBy(qint64 steps)
{
    if (m_numStates == 0) {
        emit loopFinished();
        return;
    }
    const qint64 n = m_numStates;
    // With 4 states, 2 steps from state 3 give position 5: one loop, state 1. One step back from
    // state 0 gives -1: one loop, state 3.
    const qint64 position = m_currentState + (m_reverse ? -steps : steps);
    // A loop ends each time the index wraps: forwards from the last state to
    // the first, backwards from the first state to the last.
    const qint64 done = position >= 0 ? position / n : (-position - 1) / n + 1;
    int state = wrapped(position);

    qint64 reported = done;
    if (done > 0 && m_loops != -1) {
        // A loop count of 0 set while running still lets the current loop end.
        const qint64 remaining = qMax(m_loops, 1);
        if (done >= remaining) {
            reported = remaining;
            // Rest where the last loop ended, not somewhere in a loop that
            // was never to be played.
            state = m_reverse ? m_numStates - 1 : 0;
            m_carry = 0;
            setRunning(false);
            setLoops(0);
        } else {
            setLoops(int(m_loops - done));
        }
    }
    // Loops and running already hold their new values when handlers run; the state follows after.
    for (qint64 i = 0; i < reported; ++i)
        emit loopFinished();
    setCurrentStateAndNotify(state);
}

void CircularStateMachine::setCurrentStateAndNotify(int state)
{
    if (m_currentState == state)
        return;
    m_currentState = state;
    emit currentStateChanged();
}

int CircularStateMachine::wrapped(qint64 position) const
{
    const qint64 n = m_numStates;
    // In C++ -1 % 4 is -1, so n is added before the second %, giving 3. The callers rule out n =
    // 0.
    return int(((position % n) + n) % n);
}

int CircularStateMachine::nextState() const
{
    if (m_numStates == 0)
        return 0;
    return wrapped(qint64(m_currentState) + (m_reverse ? -1 : 1));
}

float CircularStateMachine::progress() const
{
    if (m_stateRate <= 0)
        return 0;
    // The carry divided by the period: 0.08 s at rate 10 is 0.8. Raising the rate to 20 before the
    // next tick would give 1.6, hence the cap.
    const double fraction = m_carry * m_stateRate;
    return fraction > 0 ? float(qMin(fraction, 1.0)) : 0.0f;
}

#ifndef CIRCULARSTATEMACHINE_H
#define CIRCULARSTATEMACHINE_H

#include <QElapsedTimer>
#include <QObject>

#include <functional>

// Cycles a state index through `numStates` states at `stateRate` states per
// second, forwards or backwards, for `loops` loops or forever (-1). It has no
// timer: its owner calls tick() once per frame, and the time since the last
// tick, read from a monotonic clock, becomes whole steps with the remainder
// carried over.
class CircularStateMachine : public QObject
{
    Q_OBJECT

public:
    // Monotonic time in seconds. The default reads a QElapsedTimer; owners
    // that follow the game loop, and tests, hand in their own.
    using Clock = std::function<double()>;

    // Longest stretch of time one tick turns into steps, in seconds: after a
    // stall the animation goes on instead of racing through the lost time.
    static constexpr double maxTickSeconds = 0.25;
    // Most loops one tick runs through; time beyond them is dropped, so a
    // huge rate cannot flood the owner with loop signals.
    static constexpr int maxLoopsPerTick = 8;

    explicit CircularStateMachine(QObject *parent = nullptr);

    void setClock(Clock clock);

    int numStates() const { return m_numStates; }
    void setNumStates(int numStates);
    float stateRate() const { return m_stateRate; }
    void setStateRate(float stateRate);
    int loops() const { return m_loops; }
    void setLoops(int loops);
    bool running() const { return m_running; }
    void setRunning(bool running);
    bool paused() const { return m_paused; }
    void setPaused(bool paused);
    bool reverse() const { return m_reverse; }
    void setReverse(bool reverse);
    int currentState() const { return m_currentState; }
    // Only while paused, and only for an existing state.
    void setCurrentState(int state);

    void start();
    // Back to the first state with the clock reset; running stays as it is.
    void rewind();
    void stop();
    void restart();
    void pause();
    void resume();
    // One step, only while paused and running.
    void advance();
    void tick();

    int nextState() const;
    // How much of the current state's duration has passed, 0 to 1.
    float progress() const;

signals:
    void numStatesChanged();
    void stateRateChanged();
    void loopsChanged();
    void runningChanged();
    void pausedChanged();
    void reverseChanged();
    void currentStateChanged();
    void loopFinished();

private:
    void advanceBy(qint64 steps);
    void setCurrentStateAndNotify(int state);
    int wrapped(qint64 position) const;

    int m_numStates = 0;
    float m_stateRate = 0;
    int m_loops = -1;
    bool m_running = true;
    bool m_paused = false;
    bool m_reverse = false;
    int m_currentState = 0;
    QElapsedTimer m_elapsed;
    Clock m_clock;
    double m_lastTick = 0;   // seconds, on m_clock
    double m_carry = 0;      // seconds towards the next step
};

#endif // CIRCULARSTATEMACHINE_H

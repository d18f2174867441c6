#ifndef NIMBOTASK_H
#define NIMBOTASK_H

#include "ischedulable.h"

// The scheduler's record of one registered element: its step length, pause
// state and the time it has received but not yet consumed in fixed steps.
// A plain value, so that the scheduler keeps its tasks side by side and a
// tick walks them in one pass over contiguous memory.
class NimboTask
{
public:
    NimboTask(ISchedulable *schedulable, double updateRate, int schedulingMethod);

    // The game time of one tick of `elapsedSeconds`: capped at the maximum
    // step time, then scaled by `timeScale`. The same for every task of a
    // tick, so the scheduler works it out once.
    static double tickTime(double elapsedSeconds, double timeScale = 1);
    // One tick of `dt` seconds of game time, from tickTime().
    void step(double dt);
    // One step of the element's own length, outside the clock.
    void stepOnce();

    ISchedulable *schedulable = nullptr; // null once removed: steps no more
    double accumulatedTime = 0;
    double updateRate = 0; // seconds per fixed step
    int schedulingMethod = 1;
    bool paused = false;

    static constexpr double maximumStepTime = 0.1; // seconds
    // More fixed steps than this in one tick means the rate is too small for
    // the time to drain; the rest of the account is dropped.
    static constexpr int maximumFixedSteps = 32;
    // The single step of an element without a usable rate: one frame.
    static constexpr double nominalFrameTime = 1.0 / 60; // seconds
};

inline double NimboTask::tickTime(double elapsedSeconds, double timeScale)
{
    // Time beyond the cap is dropped: a stall slows the game instead of
    // making it catch up in a burst. The cap is on real time, so a sped-up
    // game stays sped up at a low frame rate.
    return (elapsedSeconds < maximumStepTime ? elapsedSeconds : maximumStepTime) * timeScale;
}

inline void NimboTask::step(double dt)
{
    if (paused || !schedulable)
        return;

    // The rate of this tick: one the element sets while being stepped applies
    // from the next tick, so it cannot turn this loop endless.
    const double rate = updateRate;

    // A rate of zero or less (or NaN) would never drain the account; such an
    // element is stepped once per tick with the elapsed time, as under None,
    // and its account stays as it is. (0 is Accumulated.)
    if (schedulingMethod != 0 || !(rate > 0)) {
        schedulable->step(dt);
        return;
    }
    // The account is settled first, then the element is stepped: the same
    // arithmetic as step by step, with one call per step and nothing else.
    accumulatedTime += dt;
    int steps = 0;
    while (accumulatedTime > rate) {
        if (steps == maximumFixedSteps) {
            accumulatedTime = 0;
            break;
        }
        accumulatedTime -= rate;
        ++steps;
    }
    // The element may remove itself (which detaches it) while stepped.
    for (; steps > 0 && schedulable; --steps)
        schedulable->step(rate);
}

inline void NimboTask::stepOnce()
{
    if (paused || !schedulable)
        return;
    schedulable->step(updateRate > 0 ? updateRate : nominalFrameTime);
}

#endif // NIMBOTASK_H

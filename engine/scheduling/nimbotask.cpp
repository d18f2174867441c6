#include "nimbotask.h"

#include "ischedulable.h"
#include "nimboscheduler.h"

#include <QtGlobal>

NimboTask::NimboTask(ISchedulable *schedulable, double updateRate, int schedulingMethod,
                     QObject *parent)
    : QObject(parent)
    , updateRate(updateRate)
    , schedulable(schedulable)
    , schedulingMethod(schedulingMethod)
{
    if (!schedulable) {
        paused = true;
        qWarning("SchedulableTask: WARNING: No schedulable found, task will not run!");
    }
}

void NimboTask::step(double elapsedSeconds)
{
    if (paused || !schedulable)
        return;

    // Time beyond the cap is dropped: a stall slows the game instead of
    // making it catch up in a burst.
    const double dt = qMin(elapsedSeconds, maximumStepTime);

    // The rate of this tick: one the element sets while being stepped applies
    // from the next tick, so it cannot turn this loop endless.
    const double rate = updateRate;

    // A rate of zero or less (or NaN) would never drain the account; such an
    // element is stepped once per tick with the elapsed time, as under None,
    // and its account stays as it is.
    if (schedulingMethod == NimboScheduler::Accumulated && rate > 0) {
        accumulatedTime += dt;
        // The element may remove itself (which detaches it) while stepped.
        while (schedulable && accumulatedTime > rate) {
            accumulatedTime -= rate;
            schedulable->step(rate);
        }
    } else {
        schedulable->step(dt);
    }
}

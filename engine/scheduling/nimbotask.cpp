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
    if (paused)
        return;

    // Time beyond the cap is dropped: a stall slows the game instead of
    // making it catch up in a burst.
    const double dt = qMin(elapsedSeconds, maximumStepTime);

    // A rate of zero or less would never drain the account; such an element
    // is stepped once per tick with the elapsed time, as without fixed steps.
    if (schedulingMethod == NimboScheduler::Accumulated && updateRate > 0) {
        accumulatedTime += dt;
        while (accumulatedTime > updateRate) {
            accumulatedTime -= updateRate;
            schedulable->step(updateRate);
        }
    } else {
        schedulable->step(dt);
    }
}

/*
 * Builds a task record; one built without an element starts paused, so step() and stepOnce() both
 * skip it.
 */
#include "nimbotask.h"

#include <QtGlobal>

NimboTask::NimboTask(ISchedulable *schedulable, double updateRate, int schedulingMethod)
    : schedulable(schedulable)
    , updateRate(updateRate)
    , schedulingMethod(schedulingMethod)
{
    if (!schedulable) {
        paused = true;
        qWarning("SchedulableTask: WARNING: No schedulable found, task will not run!");
    }
}

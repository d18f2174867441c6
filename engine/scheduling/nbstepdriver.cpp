#include "nbstepdriver.h"

#include "nimboscheduler.h"

NBStepDriver::NBStepDriver(NimboScheduler *scheduler)
    : QAbstractAnimation(scheduler)
    , m_scheduler(scheduler)
{
}

int NBStepDriver::duration() const
{
    return 1000;
}

void NBStepDriver::updateCurrentTime(int currentTime)
{
    if (currentTime == 0)
        return;
    m_scheduler->update(currentTime * 0.001);
    // Back to 0, so the next tick reports only its own milliseconds.
    setCurrentTime(0);
}

/*
 * Counts scheduler steps with a temporary schedulable while the event loop runs, until enough have
 * come or time is up.
 */
#include "gameticks.h"

#include "ischedulable.h"
#include "nimboscheduler.h"

#include <QtTest>

namespace {

class TickCounter : public ISchedulable
{
public:
    void step(double) override { ++ticks; }
    int ticks = 0;
};

} // namespace

bool waitForGameTicks(const QObject *inEngine, int ticks, int timeoutMs)
{
    NimboScheduler *scheduler = NimboScheduler::of(inEngine, "waitForGameTicks");
    if (!scheduler)
        return false;
    TickCounter counter;
    scheduler->addSchedulable(&counter, 1.0 / 60.0);
    const bool ticked = QTest::qWaitFor([&counter, ticks] { return counter.ticks >= ticks; }, timeoutMs);
    // The counter lives on this stack frame, so it must leave the scheduler before the return.
    scheduler->removeSchedulable(&counter);
    return ticked;
}

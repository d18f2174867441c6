#ifndef NIMBOTASK_H
#define NIMBOTASK_H

#include <QObject>

class ISchedulable;

// The scheduler's record of one registered element: its step length, pause
// state and the time it has received but not yet consumed in fixed steps.
class NimboTask : public QObject
{
    Q_OBJECT

public:
    NimboTask(ISchedulable *schedulable, double updateRate, int schedulingMethod,
              QObject *parent = nullptr);

    // One tick of `elapsedSeconds`, capped at the maximum step time.
    void step(double elapsedSeconds);

    double accumulatedTime = 0;
    double updateRate = 0;    // seconds per fixed step
    bool paused = false;
    ISchedulable *schedulable = nullptr;
    int schedulingMethod = 1;

    static constexpr double maximumStepTime = 0.1; // seconds
};

#endif // NIMBOTASK_H

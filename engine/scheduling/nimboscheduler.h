#ifndef NIMBOSCHEDULER_H
#define NIMBOSCHEDULER_H

#include "nimbotask.h"

#include <QHash>
#include <QObject>

#include <vector>

class ISchedulable;

// Hands the frame time to everything that moves per frame: once per tick with
// the elapsed time (None) or in fixed steps of each element's rate (Accumulated).
class NimboScheduler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int schedulingMethod READ schedulingMethod WRITE setSchedulingMethod NOTIFY schedulingMethodChanged)
    // How fast game time runs against real time: 0.25 is a quarter speed.
    Q_PROPERTY(double timeScale READ timeScale WRITE setTimeScale NOTIFY timeScaleChanged)

public:
    enum SchedulingMethod {
        Accumulated = 0,
        None = 1
    };
    Q_ENUM(SchedulingMethod)

    explicit NimboScheduler(QObject *parent = nullptr);
    ~NimboScheduler() override;

    enum class WithoutContext { Silent, Warn };
    // The scheduler of the engine that created `object`. When there is none,
    // logs "<owner>: WARNING: Nimbo Scheduler was not found in Context
    // Property!", and for an object without a QML context, on request,
    // "<owner>: WARNING: Context was not found in Context Property!".
    static NimboScheduler *of(const QObject *object, const char *owner,
                              WithoutContext withoutContext = WithoutContext::Warn);

    int schedulingMethod() const { return m_schedulingMethod; }
    void setSchedulingMethod(int schedulingMethod);

    double timeScale() const { return m_timeScale; }
    void setTimeScale(double timeScale);

    // Advances the game by one step while its clock stands: every element
    // that is not paused is stepped once by its own step length (a world by
    // its timeStep), whatever the scheduling method and time scale. Its
    // account of accumulated time is left as it is.
    Q_INVOKABLE void stepOnce();

    // `updateRate` is the fixed step length in seconds.
    void addSchedulable(ISchedulable *element, double updateRate);
    void removeSchedulable(ISchedulable *element);
    bool containsSchedulable(ISchedulable *element) const;
    void setSchedulablePaused(ISchedulable *element, bool paused);
    void setSchedulableUpdateRate(ISchedulable *element, double updateRate);

    // One tick of the game loop; `elapsedSeconds` since the previous one.
    void update(double elapsedSeconds);

    // The task of a registered element, null for any other; for diagnostics.
    const NimboTask *taskOf(ISchedulable *element) const;
    int taskCount() const { return m_places.size(); }

signals:
    void schedulingMethodChanged();
    void timeScaleChanged();

private:
    NimboTask *findTask(ISchedulable *element);
    // Brings the tasks registered or removed since the last tick into the
    // stepping order; only at the start of a tick, never inside one.
    void settleRegistration();

    // The tasks in stepping order (by element pointer), side by side. A tick
    // walks them without taking a copy: while it runs nothing is inserted or
    // erased here, so the walk sees the registration the tick started with.
    std::vector<NimboTask> m_tasks;
    // Registered since the last tick, in no order; first stepped next tick.
    std::vector<NimboTask> m_added;
    // Where each registered element's task is: an index into m_tasks, or
    // m_tasks.size() plus an index into m_added. Registration and lookups
    // are constant time; removal only detaches a task until the next tick.
    QHash<ISchedulable *, int> m_places;
    bool m_registrationChanged = false;
    bool m_inTick = false;
    int m_schedulingMethod = None;
    double m_timeScale = 1;
};

#endif // NIMBOSCHEDULER_H

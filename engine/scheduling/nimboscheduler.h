#ifndef NIMBOSCHEDULER_H
#define NIMBOSCHEDULER_H

#include <QObject>
#include <QVector>

class ISchedulable;
class NimboTask;

// Hands the frame time to everything that moves per frame: once per tick with
// the elapsed time (None) or in fixed steps of each element's rate (Accumulated).
class NimboScheduler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int schedulingMethod READ schedulingMethod WRITE setSchedulingMethod NOTIFY schedulingMethodChanged)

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

    // `updateRate` is the fixed step length in seconds.
    void addSchedulable(ISchedulable *element, double updateRate);
    void removeSchedulable(ISchedulable *element);
    bool containsSchedulable(ISchedulable *element) const;
    void setSchedulablePaused(ISchedulable *element, bool paused);
    void setSchedulableUpdateRate(ISchedulable *element, double updateRate);

    // One tick of the game loop; `elapsedSeconds` since the previous one.
    void update(double elapsedSeconds);

signals:
    void schedulingMethodChanged();

private:
    struct Entry {
        ISchedulable *element;
        NimboTask *task;
    };
    // Where `element` is or would be in the ordered tasks.
    QVector<Entry>::const_iterator lowerBound(ISchedulable *element) const;
    NimboTask *taskFor(ISchedulable *element) const;

    // One entry per element, ordered by the element pointer: a flat ordered
    // map, so that a tick walks contiguous memory, and implicitly shared, so
    // that the tick's snapshot is free while the registration stays as it is.
    QVector<Entry> m_tasks;
    int m_schedulingMethod = None;

    // Tasks removed during a tick stay alive, detached from their element,
    // until the walk over the tick's snapshot is over.
    bool m_inTick = false;
    QVector<NimboTask *> m_discardedTasks;
};

#endif // NIMBOSCHEDULER_H

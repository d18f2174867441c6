#include "nimboscheduler.h"

#include "ischedulable.h"
#include "nimbotask.h"

NimboScheduler::NimboScheduler(QObject *parent)
    : QObject(parent)
{
}

NimboScheduler::~NimboScheduler() = default;

void NimboScheduler::setSchedulingMethod(int schedulingMethod)
{
    if (m_schedulingMethod == schedulingMethod)
        return;
    m_schedulingMethod = schedulingMethod;
    emit schedulingMethodChanged();
    for (NimboTask *task : qAsConst(m_tasks))
        task->schedulingMethod = schedulingMethod;
}

void NimboScheduler::addSchedulable(ISchedulable *element, double updateRate)
{
    if (!element) {
        qWarning("WARNING: No schedulable element found! Schedulable element not added!");
        return;
    }
    if (m_tasks.contains(element)) {
        qWarning("WARNING: Schedulable element already sheduling! Schedulable element not added!");
        return;
    }
    m_tasks.insert(element, new NimboTask(element, updateRate, m_schedulingMethod, this));
}

void NimboScheduler::removeSchedulable(ISchedulable *element)
{
    if (m_tasks.isEmpty())
        return;
    if (!element) {
        qWarning("WARNING: No shedulable element found! Schedulable element not removed!");
        return;
    }
    const auto it = m_tasks.find(element);
    if (it == m_tasks.end()) {
        qWarning("WARNING: Schedulable element not found! Schedulable element not removed!");
        return;
    }
    NimboTask *task = it.value();
    m_tasks.erase(it);
    if (m_inTick) {
        // The snapshot still points at the task; without its element it
        // steps no more, not even the rest of its own fixed steps.
        task->schedulable = nullptr;
        m_discardedTasks.append(task);
    } else {
        delete task;
    }
}

bool NimboScheduler::containsSchedulable(ISchedulable *element) const
{
    return m_tasks.contains(element);
}

void NimboScheduler::setSchedulablePaused(ISchedulable *element, bool paused)
{
    if (m_tasks.isEmpty())
        return;
    NimboTask *task = m_tasks.value(element);
    if (!task) {
        qWarning("WARNING: No shedulable element found! Pause state of Schedulable element not changed!");
        return;
    }
    task->paused = paused;
}

void NimboScheduler::setSchedulableUpdateRate(ISchedulable *element, double updateRate)
{
    if (m_tasks.isEmpty())
        return;
    NimboTask *task = m_tasks.value(element);
    if (!task) {
        qWarning("WARNING: No shedulable element found! UpdateRate of Schedulable element not removed!");
        return;
    }
    task->updateRate = updateRate;
}

void NimboScheduler::update(double elapsedSeconds)
{
    if (m_tasks.isEmpty())
        return;

    // Copy-on-write: the snapshot costs nothing unless an element changes
    // the registration while it is being stepped.
    const QMap<ISchedulable *, NimboTask *> snapshot = m_tasks;
    m_inTick = true;
    for (NimboTask *task : snapshot) {
        if (!task->paused)
            task->step(elapsedSeconds);
    }
    m_inTick = false;
    qDeleteAll(m_discardedTasks);
    m_discardedTasks.clear();
}

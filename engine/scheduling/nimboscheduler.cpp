#include "nimboscheduler.h"

#include "engineservices.h"
#include "ischedulable.h"
#include "nimbotask.h"

#include <algorithm>
#include <functional>

NimboScheduler::NimboScheduler(QObject *parent)
    : QObject(parent)
{
}

NimboScheduler::~NimboScheduler() = default;

NimboScheduler *NimboScheduler::of(const QObject *object, const char *owner,
                                   WithoutContext withoutContext)
{
    EngineServices::Lookup lookup;
    NimboScheduler *scheduler = EngineServices::find<NimboScheduler>(object, "nimboScheduler", &lookup);
    if (lookup == EngineServices::Lookup::Missing)
        qWarning("%s: WARNING: Nimbo Scheduler was not found in Context Property!", owner);
    else if (lookup == EngineServices::Lookup::NoContext && withoutContext == WithoutContext::Warn)
        qWarning("%s: WARNING: Context was not found in Context Property!", owner);
    return scheduler;
}

void NimboScheduler::setSchedulingMethod(int schedulingMethod)
{
    if (m_schedulingMethod == schedulingMethod)
        return;
    m_schedulingMethod = schedulingMethod;
    emit schedulingMethodChanged();
    for (const Entry &entry : qAsConst(m_tasks))
        entry.task->schedulingMethod = schedulingMethod;
}

QVector<NimboScheduler::Entry>::const_iterator NimboScheduler::lowerBound(ISchedulable *element) const
{
    return std::lower_bound(m_tasks.constBegin(), m_tasks.constEnd(), element,
                            [](const Entry &entry, ISchedulable *key) {
                                return std::less<ISchedulable *>()(entry.element, key);
                            });
}

NimboTask *NimboScheduler::taskFor(ISchedulable *element) const
{
    const auto it = lowerBound(element);
    return it != m_tasks.constEnd() && it->element == element ? it->task : nullptr;
}

void NimboScheduler::addSchedulable(ISchedulable *element, double updateRate)
{
    if (!element) {
        qWarning("WARNING: No schedulable element found! Schedulable element not added!");
        return;
    }
    const auto it = lowerBound(element);
    if (it != m_tasks.constEnd() && it->element == element) {
        qWarning("WARNING: Schedulable element already sheduling! Schedulable element not added!");
        return;
    }
    const int index = int(it - m_tasks.constBegin());
    m_tasks.insert(index, Entry{element, new NimboTask(element, updateRate, m_schedulingMethod, this)});
}

void NimboScheduler::removeSchedulable(ISchedulable *element)
{
    if (m_tasks.isEmpty())
        return;
    if (!element) {
        qWarning("WARNING: No shedulable element found! Schedulable element not removed!");
        return;
    }
    const auto it = lowerBound(element);
    if (it == m_tasks.constEnd() || it->element != element) {
        qWarning("WARNING: Schedulable element not found! Schedulable element not removed!");
        return;
    }
    NimboTask *task = it->task;
    m_tasks.remove(int(it - m_tasks.constBegin()));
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
    return taskFor(element) != nullptr;
}

void NimboScheduler::setSchedulablePaused(ISchedulable *element, bool paused)
{
    if (m_tasks.isEmpty())
        return;
    NimboTask *task = taskFor(element);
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
    NimboTask *task = taskFor(element);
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
    const QVector<Entry> snapshot = m_tasks;
    m_inTick = true;
    for (const Entry &entry : snapshot) {
        if (!entry.task->paused)
            entry.task->step(elapsedSeconds);
    }
    m_inTick = false;
    qDeleteAll(m_discardedTasks);
    m_discardedTasks.clear();
}

#include "nimboscheduler.h"

#include "engineservices.h"
#include "ischedulable.h"
#include "nimbotask.h"

#include <QtMath>

#include <algorithm>
#include <functional>

namespace {
// Tasks asked for ahead of the one stepped: eight cache lines.
constexpr std::size_t prefetchDistance = 16;
}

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
    for (NimboTask &task : m_tasks)
        task.schedulingMethod = schedulingMethod;
    for (NimboTask &task : m_added)
        task.schedulingMethod = schedulingMethod;
}

void NimboScheduler::setTimeScale(double timeScale)
{
    if (m_timeScale == timeScale)
        return;
    // Zero would stop the game without pausing it, and a negative or NaN
    // scale would hand elements time that runs backwards.
    if (!(timeScale > 0) || qIsInf(timeScale)) {
        qWarning("NimboScheduler: timeScale must be > 0");
        return;
    }
    m_timeScale = timeScale;
    emit timeScaleChanged();
}

void NimboScheduler::stepOnce()
{
    // A step asked for from inside a tick would step elements twice in it.
    if (m_inTick)
        return;
    settleRegistration();
    m_inTick = true;
    NimboTask *const tasks = m_tasks.data();
    const std::size_t count = m_tasks.size();
    for (std::size_t index = 0; index < count; ++index)
        tasks[index].stepOnce();
    m_inTick = false;
}

NimboTask *NimboScheduler::findTask(ISchedulable *element)
{
    const auto place = m_places.constFind(element);
    if (place == m_places.constEnd())
        return nullptr;
    const std::size_t index = std::size_t(place.value());
    return index < m_tasks.size() ? &m_tasks[index] : &m_added[index - m_tasks.size()];
}

const NimboTask *NimboScheduler::taskOf(ISchedulable *element) const
{
    return const_cast<NimboScheduler *>(this)->findTask(element);
}

void NimboScheduler::addSchedulable(ISchedulable *element, double updateRate)
{
    if (!element) {
        qWarning("WARNING: No schedulable element found! Schedulable element not added!");
        return;
    }
    if (m_places.contains(element)) {
        qWarning("WARNING: Schedulable element already sheduling! Schedulable element not added!");
        return;
    }
    m_places.insert(element, int(m_tasks.size() + m_added.size()));
    m_added.emplace_back(element, updateRate, m_schedulingMethod);
    m_registrationChanged = true;
}

void NimboScheduler::removeSchedulable(ISchedulable *element)
{
    if (m_places.isEmpty())
        return;
    if (!element) {
        qWarning("WARNING: No shedulable element found! Schedulable element not removed!");
        return;
    }
    NimboTask *task = findTask(element);
    if (!task) {
        qWarning("WARNING: Schedulable element not found! Schedulable element not removed!");
        return;
    }
    // Detached, it steps no more, not even the rest of its own fixed steps;
    // the next tick erases it.
    task->schedulable = nullptr;
    m_places.remove(element);
    m_registrationChanged = true;
}

bool NimboScheduler::containsSchedulable(ISchedulable *element) const
{
    return m_places.contains(element);
}

void NimboScheduler::setSchedulablePaused(ISchedulable *element, bool paused)
{
    if (m_places.isEmpty())
        return;
    NimboTask *task = findTask(element);
    if (!task) {
        qWarning("WARNING: No shedulable element found! Pause state of Schedulable element not changed!");
        return;
    }
    task->paused = paused;
}

void NimboScheduler::setSchedulableUpdateRate(ISchedulable *element, double updateRate)
{
    if (m_places.isEmpty())
        return;
    NimboTask *task = findTask(element);
    if (!task) {
        qWarning("WARNING: No shedulable element found! UpdateRate of Schedulable element not removed!");
        return;
    }
    task->updateRate = updateRate;
}

void NimboScheduler::settleRegistration()
{
    if (!m_registrationChanged || m_inTick)
        return;
    m_registrationChanged = false;

    const auto removed = [](const NimboTask &task) { return task.schedulable == nullptr; };
    const auto byElement = [](const NimboTask &a, const NimboTask &b) {
        return std::less<ISchedulable *>()(a.schedulable, b.schedulable);
    };
    m_tasks.erase(std::remove_if(m_tasks.begin(), m_tasks.end(), removed), m_tasks.end());
    m_added.erase(std::remove_if(m_added.begin(), m_added.end(), removed), m_added.end());
    std::sort(m_added.begin(), m_added.end(), byElement);
    const std::ptrdiff_t settled = std::ptrdiff_t(m_tasks.size());
    m_tasks.insert(m_tasks.end(), m_added.begin(), m_added.end());
    std::inplace_merge(m_tasks.begin(), m_tasks.begin() + settled, m_tasks.end(), byElement);
    m_added.clear();

    for (std::size_t index = 0; index < m_tasks.size(); ++index)
        m_places[m_tasks[index].schedulable] = int(index);
}

void NimboScheduler::update(double elapsedSeconds)
{
    settleRegistration();
    if (m_tasks.empty())
        return;

    // Elements registered during the walk land in m_added, and removed ones
    // are only detached: m_tasks keeps its size and place throughout.
    // A time scale set while the tick runs applies from the next tick.
    const double dt = NimboTask::tickTime(elapsedSeconds, m_timeScale);
    m_inTick = true;
    NimboTask *const tasks = m_tasks.data();
    const std::size_t count = m_tasks.size();
    for (std::size_t index = 0; index < count; ++index) {
        // The elements' own steps push the tasks out of the first-level
        // cache; asking ahead for the ones to come hides the wait for them.
        if (index + prefetchDistance < count)
            __builtin_prefetch(tasks + index + prefetchDistance);
        tasks[index].step(dt); // skips paused and removed tasks
    }
    m_inTick = false;
}

// One scheduler tick over 10,000 registered elements against a bare loop that
// calls the same virtual step on the same elements, and the allocations of a
// steady-state tick (every malloc, realloc and calloc is counted).
#include "allocationcounter.h"
#include "ischedulable.h"
#include "nimboscheduler.h"

#include <QVector>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int elementCount = 10000;
constexpr double frame = 0.016; // seconds

class Element : public ISchedulable
{
public:
    void step(double dt) override { m_time += dt; }
    double time() const { return m_time; }

private:
    double m_time = 0;
};

struct Elements {
    Elements()
    {
        for (int i = 0; i < elementCount; ++i)
            owned.push_back(std::make_unique<Element>());
        for (const auto &element : owned)
            pointers.push_back(element.get());
    }
    std::vector<std::unique_ptr<Element>> owned;
    std::vector<ISchedulable *> pointers;
};

void reportPerElement(benchmark::State &state)
{
    state.counters["per_element"] = benchmark::Counter(
        elementCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SchedulerUpdate(benchmark::State &state)
{
    const int method = int(state.range(0));
    Elements elements;
    NimboScheduler scheduler;
    scheduler.setSchedulingMethod(method);
    for (ISchedulable *element : elements.pointers)
        scheduler.addSchedulable(element, 1.0 / 60);
    for (int i = 0; i < 10; ++i)
        scheduler.update(frame); // into the steady state

    // Allocations of the ticks themselves, outside the timed loop so that the
    // benchmark library's own bookkeeping does not count.
    const long long before = g_allocations.load();
    for (int i = 0; i < 100; ++i)
        scheduler.update(frame);
    const long long allocationsPerTick = (g_allocations.load() - before) / 100;

    // The counter must see a Qt container's allocation, or the zero above
    // would prove nothing.
    const long long beforeProbe = g_allocations.load();
    QVector<int> probe(16);
    benchmark::DoNotOptimize(probe.data());
    if (g_allocations.load() == beforeProbe) {
        state.SkipWithError("the allocation counter does not see Qt's allocations");
        return;
    }

    for (auto _ : state)
        scheduler.update(frame);

    reportPerElement(state);
    state.counters["allocations_per_tick"] = double(allocationsPerTick);
    benchmark::DoNotOptimize(elements.owned.front()->time());
    if (allocationsPerTick != 0)
        state.SkipWithError("a steady-state tick allocated memory");
}
BENCHMARK(BM_SchedulerUpdate)
    ->Arg(NimboScheduler::None)
    ->Arg(NimboScheduler::Accumulated)
    ->ArgName("method(1=None,0=Accumulated)");

void BM_BareVirtualLoop(benchmark::State &state)
{
    Elements elements;
    for (auto _ : state) {
        for (ISchedulable *element : elements.pointers)
            element->step(frame);
        benchmark::ClobberMemory();
    }
    reportPerElement(state);
    benchmark::DoNotOptimize(elements.owned.front()->time());
}
BENCHMARK(BM_BareVirtualLoop);

// Registration is rare (a world or an animation starting or stopping), but a
// level may register many elements at once, in any address order.
void BM_RegisterAndRemoveAll(benchmark::State &state)
{
    Elements elements;
    std::vector<ISchedulable *> shuffled = elements.pointers;
    std::mt19937 random(7);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    for (auto _ : state) {
        NimboScheduler scheduler;
        for (ISchedulable *element : shuffled)
            scheduler.addSchedulable(element, 1.0 / 60);
        for (ISchedulable *element : shuffled)
            scheduler.removeSchedulable(element);
    }
    reportPerElement(state);
}
BENCHMARK(BM_RegisterAndRemoveAll)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

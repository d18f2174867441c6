// What the entity manager costs: making and removing 1,000 entities with a
// box collider through EntityManager (fresh each time, and reused from its
// pool) against the raw Component.createObject() and destroy() of the same
// file; and lookups by id and by type in a manager holding N entities, which
// should not grow with N.
#include "nbapplication.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>

#include <memory>

namespace {

struct Scene {
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    std::unique_ptr<QObject> root;

    Scene()
    {
        nimbo.initialize(&engine);
        QQmlComponent component(&engine, QUrl::fromLocalFile(
            QStringLiteral(NIMBO_SOURCE_DIR "/benchmarks/data/entities/Bench.qml")));
        root.reset(component.create());
        if (!root)
            qFatal("%s", qPrintable(component.errorString()));
    }

    QVariant call(const char *function, const QVariant &a = QVariant(), const QVariant &b = QVariant())
    {
        QVariant result;
        if (!b.isNull())
            QMetaObject::invokeMethod(root.get(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a), Q_ARG(QVariant, b));
        else if (!a.isNull())
            QMetaObject::invokeMethod(root.get(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a));
        else
            QMetaObject::invokeMethod(root.get(), function, Q_RETURN_ARG(QVariant, result));
        // destroy() is deferred; the deletions belong to the cycle.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return result;
    }
};

Scene &scene()
{
    static Scene s;
    return s;
}

void managerFresh(benchmark::State &state)
{
    scene().call("managerCycle", 1000, false); // warm the component cache
    for (auto _ : state)
        scene().call("managerCycle", 1000, false);
}

void managerPooled(benchmark::State &state)
{
    scene().call("managerCycle", 1000, true); // the first round fills the pool
    for (auto _ : state)
        scene().call("managerCycle", 1000, true);
    scene().call("clear");
}

void rawCalls(benchmark::State &state)
{
    scene().call("rawCycle", 1000);
    for (auto _ : state)
        scene().call("rawCycle", 1000);
}

void lookUpById(benchmark::State &state)
{
    scene().call("fill", int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(scene().call("lookUpById", 10000));
    scene().call("clear");
    state.SetItemsProcessed(state.iterations() * 10000);
}

void lookUpByType(benchmark::State &state)
{
    scene().call("fill", int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(scene().call("lookUpByType", 1000));
    scene().call("clear");
    state.SetItemsProcessed(state.iterations() * 1000);
}

} // namespace

BENCHMARK(rawCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(managerFresh)->Unit(benchmark::kMillisecond);
BENCHMARK(managerPooled)->Unit(benchmark::kMillisecond);
BENCHMARK(lookUpById)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(lookUpByType)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// Frame time of the Meadow Dash demo in busy play: the demo in its own
// window on the engine's game loop, running at its top speed for 10 s with
// crates and coins coming all the time (the runner passes through crates,
// so the run never ends). Reports the mean and the worst time from one
// frame's swap to the next, and how many frames came in the 10 s.
// Run it under an X display, with a sound server for the demo's sounds:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_meadowdash
#include "nbapplication.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const int playMilliseconds = 10000;
const int warmUpMilliseconds = 1000;

void BM_MeadowDashBusyPlay(benchmark::State &state)
{
    NBApplication nimbo;
    auto engine = std::make_unique<QQmlApplicationEngine>();
    nimbo.initialize(engine.get());
    engine->load(QUrl::fromLocalFile(QStringLiteral(NIMBO_SOURCE_DIR "/samples/demos/MeadowDash/qml/MeadowDashMain.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().value(0));
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        state.SkipWithError("the demo did not open its window");
        return;
    }
    QMetaObject::invokeMethod(window, "start");
    // Crates are category 2: a runner that collides with the ground and
    // the coins only runs for ever.
    QObject *runner = window->property("runner").value<QObject *>();
    QObject *collider = runner ? runner->property("collider").value<QObject *>() : nullptr;
    if (!collider) {
        state.SkipWithError("the demo has no runner");
        return;
    }
    collider->setProperty("collidesWith", 1 | 4);
    window->setProperty("speed", window->property("topSpeed"));
    QTest::qWait(warmUpMilliseconds);

    std::vector<double> frames;
    QElapsedTimer clock;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (clock.isValid())
            frames.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
    });
    for (auto _ : state)
        QTest::qWait(playMilliseconds);
    QObject::disconnect(window, &QQuickWindow::frameSwapped, window, nullptr);

    if (frames.empty()) {
        state.SkipWithError("no frame was drawn");
        return;
    }
    double sum = 0;
    for (double ms : frames)
        sum += ms;
    state.counters["frames"] = frames.size();
    state.counters["mean ms"] = sum / frames.size();
    state.counters["worst ms"] = *std::max_element(frames.begin(), frames.end());
    state.counters["phase playing"] = window->property("phase").toString() == QLatin1String("playing");
    state.counters["coins"] = window->property("coins").toInt();
    delete window;
}

BENCHMARK(BM_MeadowDashBusyPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// What the launcher's debug overlay costs a running sample per frame: not
// there at all, there but hidden (which should cost nothing), shown, and
// shown with the physics debug drawing of every world. The sample is the
// Brick Breaker demo, or the main file given as the first argument, opened
// through the launcher's own loader. One
// iteration is one frame of the sample's window; the CPU figure is the
// process's CPU time per frame. Run it under an X display:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_debugoverlay
#include "launcherengine.h"
#include "nbapplication.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

const char hostQml[] =
    "import QtQuick 2.5\n"
    "import QtQuick.Window 2.2\n"
    "import \"qrc:/qml\"\n"
    "Window {\n"
    "    property alias loader: loader\n"
    "    property alias overlayLoader: overlayLoader\n"
    "    visible: true; width: 160; height: 90\n"
    "    SampleLoader { id: loader; lastX: 200; lastY: 100 }\n"
    "    Loader {\n"
    "        id: overlayLoader\n"
    "        active: false\n"
    "        sourceComponent: SampleDebugOverlay { sample: loader.item; sampleRootItem: loader.sampleRootItem }\n"
    "    }\n"
    "}\n";

struct Host
{
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    QObject *loader = nullptr;
    QObject *overlayLoader = nullptr;
    QQuickWindow *sample = nullptr;
};
Host *s_host = nullptr;

bool runUntil(const std::function<bool()> &done, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec * 1e-9;
}

// 0 absent, 1 hidden, 2 shown, 3 shown with debug drawing
void prepare(int how)
{
    s_host->overlayLoader->setProperty("active", how > 0);
    QObject *overlay = s_host->overlayLoader->property("item").value<QObject *>();
    if (overlay) {
        overlay->setProperty("shown", how >= 2);
        overlay->setProperty("physicsDebugDrawing", how >= 3);
    }
    // Let a second of frames settle the new state.
    int frames = 0;
    auto connection = QObject::connect(s_host->sample, &QQuickWindow::frameSwapped, [&] { ++frames; });
    runUntil([&] { return frames >= 60; }, 5000);
    QObject::disconnect(connection);
}

void BM_SampleFrame(benchmark::State &state)
{
    prepare(int(state.range(0)));
    int frames = 0;
    auto connection = QObject::connect(s_host->sample, &QQuickWindow::frameSwapped, [&] { ++frames; });
    const double cpuStart = processCpuSeconds();
    for (auto _ : state) {
        const int target = frames + 1;
        s_host->sample->update();
        if (!runUntil([&] { return frames >= target; }, 2000)) {
            state.SkipWithError("the sample window stopped drawing");
            break;
        }
    }
    QObject::disconnect(connection);
    state.counters["cpu_ms_per_frame"] = (processCpuSeconds() - cpuStart) * 1000 / double(state.iterations());
}
BENCHMARK(BM_SampleFrame)->ArgName("overlay")->Arg(0)->Arg(1)->Arg(2)->Arg(3)
    ->MinTime(4.0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    Host host;
    s_host = &host;
    prepareLauncherEngine(&host.engine);
    host.nimbo.initialize(&host.engine);
    host.engine.loadData(hostQml, QUrl(QStringLiteral("qrc:/bench_debugoverlay/Host.qml")));
    if (host.engine.rootObjects().isEmpty())
        return 1;
    QObject *root = host.engine.rootObjects().first();
    host.loader = root->property("loader").value<QObject *>();
    host.overlayLoader = root->property("overlayLoader").value<QObject *>();
    QString main = QStringLiteral(NIMBO_SOURCE_DIR "/samples/demos/BrickBreaker/qml/BrickBreakerMain.qml");
    if (argc > 1 && argv[1][0] != '-')
        main = QString::fromLocal8Bit(argv[1]);
    QMetaObject::invokeMethod(host.loader, "open", Q_ARG(QVariant, QUrl::fromLocalFile(main)));
    if (!runUntil([&] { return host.loader->property("item").value<QObject *>() != nullptr; }, 20000))
        return 1;
    host.sample = host.loader->property("item").value<QQuickWindow *>();
    if (!host.sample)
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    QMetaObject::invokeMethod(host.loader, "open", Q_ARG(QVariant, QString()));
    runUntil([&] { return host.loader->property("item").value<QObject *>() == nullptr; }, 5000);
    return 0;
}

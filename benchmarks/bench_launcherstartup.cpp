// Time from process start to the first frame, and peak memory, of the Sample
// Launcher against a bare Qt Quick Controls 1 ApplicationWindow of the same
// size; and, for the launcher, the same once its home page has finished
// moving in (the menu and the page are built after the first frame, and
// their entrance animations take 750 ms of that time). Each run starts a
// fresh process (this executable, re-run as a probe) and waits for the probe
// to report its first frame. Run it under an X display:
// xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_launcherstartup
#include "launcherengine.h"
#include "nbapplication.h"
#include "networkmanager.h"
#include "tracker.h"

#include <QApplication>
#include <QTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

std::string s_self;

const char minimalWindow[] =
    "import QtQuick 2.5\n"
    "import QtQuick.Window 2.2\n"
    "import QtQuick.Controls 1.4\n"
    "ApplicationWindow { visible: true; width: 1440; height: 960; visibility: Window.Maximized;"
    " color: \"#01a3d4\"; title: \"Minimal\" }\n";

// The child: starts like the launcher's main() (or as the minimal window),
// says "frame" on standard output at its first frame (or once the launcher
// has settled) and leaves at once.
int probe(int argc, char *argv[], const std::string &mode)
{
    QApplication app(argc, argv);
    NBApplication *nimbo = nullptr;
    const bool settled = mode == "launcher_settled";
    if (mode == "launcher" || settled) {
        nimbo = new NBApplication;
        auto *tracker = new Tracker(new NetworkManager);
        tracker->trackEvent(QStringLiteral("Started SDK SampleLauncher"));
    }
    QQmlApplicationEngine engine;
    if (nimbo) {
        prepareLauncherEngine(&engine);
        nimbo->initialize(&engine);
        nimbo->setMainQmlFileName(QStringLiteral("qrc:/qml/SampleLauncherMain.qml"));
        engine.load(QUrl(nimbo->mainQmlFileName(), QUrl::TolerantMode));
    } else {
        engine.loadData(QByteArray(minimalWindow));
    }
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    const auto report = [] {
        std::fputs("frame\n", stdout);
        std::fflush(stdout);
        // The figures are taken; tearing down would only add noise.
        _exit(0);
    };
    if (!settled) {
        QObject::connect(window, &QQuickWindow::frameSwapped, report);
        return app.exec();
    }
    // Settled: the home page has been shown and its entrance has ended.
    QObject *contentView = window->findChild<QObject *>(QStringLiteral("contentView"));
    if (!contentView)
        return 1;
    QTimer poll;
    bool entering = false;
    QObject::connect(&poll, &QTimer::timeout, [contentView, report, &entering] {
        const bool running = contentView->property("running").toBool();
        entering = entering || running;
        if (entering && !running)
            report();
    });
    poll.start(1);
    return app.exec();
}

// One probe process: the milliseconds from its start to its report, and its
// peak memory. False when it showed no frame.
bool runProbe(const char *mode, double *milliseconds, long *peakKilobytes)
{
    int output[2];
    if (pipe(output) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::string probeArgument = "--probe";
    std::string modeArgument = mode;
    char *arguments[] = {s_self.data(), probeArgument.data(), modeArgument.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, s_self.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    char buffer[16] = {};
    const ssize_t got = spawned == 0 ? read(output[0], buffer, sizeof(buffer) - 1) : -1;
    const auto end = std::chrono::steady_clock::now();
    close(output[0]);

    int status = 0;
    rusage usage {};
    if (spawned == 0)
        wait4(child, &status, 0, &usage);
    if (got <= 0 || std::strncmp(buffer, "frame", 5) != 0)
        return false;
    *milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    *peakKilobytes = std::max(*peakKilobytes, long(usage.ru_maxrss));
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The launcher and the bare window started in turn, so that a machine
// whose speed changes from one minute to the next slows both alike; the
// ratio is the one of the two medians.
void BM_FirstFrameAgainstBareWindow(benchmark::State &state)
{
    std::vector<double> launcher;
    std::vector<double> minimal;
    long launcherPeak = 0;
    long minimalPeak = 0;
    for (auto _ : state) {
        double launcherMs = 0;
        double minimalMs = 0;
        if (!runProbe("launcher", &launcherMs, &launcherPeak) || !runProbe("minimal", &minimalMs, &minimalPeak)) {
            state.SkipWithError("the probe showed no frame (is there an X display?)");
            return;
        }
        state.SetIterationTime((launcherMs + minimalMs) / 1000.0);
        launcher.push_back(launcherMs);
        minimal.push_back(minimalMs);
    }
    const double launcherMedian = median(launcher);
    const double minimalMedian = median(minimal);
    state.counters["launcher_ms"] = launcherMedian;
    state.counters["minimal_ms"] = minimalMedian;
    state.counters["ratio"] = launcherMedian / minimalMedian;
    state.counters["launcher_peak_MiB"] = launcherPeak / 1024.0;
    state.counters["minimal_peak_MiB"] = minimalPeak / 1024.0;
    std::printf("launcher / minimal window: first frame %.2fx (median %.1f ms vs %.1f ms), peak memory %.2fx (%.1f MiB vs %.1f MiB)\n",
                launcherMedian / minimalMedian, launcherMedian, minimalMedian,
                double(launcherPeak) / double(minimalPeak), launcherPeak / 1024.0, minimalPeak / 1024.0);
}

void BM_LauncherSettled(benchmark::State &state)
{
    std::vector<double> settled;
    long peak = 0;
    for (auto _ : state) {
        double milliseconds = 0;
        if (!runProbe("launcher_settled", &milliseconds, &peak)) {
            state.SkipWithError("the probe showed no frame (is there an X display?)");
            return;
        }
        state.SetIterationTime(milliseconds / 1000.0);
        settled.push_back(milliseconds);
    }
    state.counters["settled_ms"] = median(settled);
    state.counters["peak_MiB"] = peak / 1024.0;
    std::printf("launcher settled (home page moved in): median %.1f ms, peak memory %.1f MiB\n",
                median(settled), peak / 1024.0);
}

} // namespace

BENCHMARK(BM_FirstFrameAgainstBareWindow)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LauncherSettled)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--probe") == 0)
        return probe(argc, argv, argv[2]);

    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    s_self = length > 0 ? std::string(self, length) : std::string(argv[0]);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

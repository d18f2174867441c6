// Time from process start to the first frame, and peak memory, of the Sample
// Launcher against a bare Qt Quick Controls 1 ApplicationWindow of the same
// size; and, for the launcher, the same once its home page has finished
// moving in (the menu and the page are built after the first frame, and
// their entrance animations take 750 ms of that time). Each iteration starts a fresh process (this executable, re-run as a
// probe) and waits for the probe to report its first frame. Run it under an
// X display: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_launcherstartup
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

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

extern char **environ;

namespace {

std::string s_self;

struct Figures
{
    double meanMilliseconds = 0;
    double peakMegabytes = 0;
};
std::map<std::string, Figures> s_figures;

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

void firstFrame(benchmark::State &state, const char *mode)
{
    double totalMilliseconds = 0;
    long peakKilobytes = 0;
    for (auto _ : state) {
        int output[2];
        if (pipe(output) != 0) {
            state.SkipWithError("pipe failed");
            break;
        }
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
        if (got <= 0 || std::strncmp(buffer, "frame", 5) != 0) {
            state.SkipWithError("the probe showed no frame (is there an X display?)");
            break;
        }
        const double milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
        state.SetIterationTime(milliseconds / 1000.0);
        totalMilliseconds += milliseconds;
        peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
    }
    Figures &figures = s_figures[mode];
    figures.meanMilliseconds = state.iterations() ? totalMilliseconds / state.iterations() : 0;
    figures.peakMegabytes = peakKilobytes / 1024.0;
    state.counters["peak_rss_MiB"] = figures.peakMegabytes;
}

} // namespace

BENCHMARK_CAPTURE(firstFrame, minimal_controls1_window, "minimal")
    ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstFrame, sample_launcher, "launcher")
    ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstFrame, sample_launcher_settled, "launcher_settled")
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--probe") == 0)
        return probe(argc, argv, argv[2]);

    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    s_self = length > 0 ? std::string(self, length) : std::string(argv[0]);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const Figures minimal = s_figures["minimal"];
    const Figures launcher = s_figures["launcher"];
    if (minimal.meanMilliseconds > 0 && minimal.peakMegabytes > 0) {
        std::printf("launcher / minimal window: first frame %.2fx (%.1f ms vs %.1f ms), peak memory %.2fx (%.1f MiB vs %.1f MiB)\n",
                    launcher.meanMilliseconds / minimal.meanMilliseconds, launcher.meanMilliseconds,
                    minimal.meanMilliseconds, launcher.peakMegabytes / minimal.peakMegabytes,
                    launcher.peakMegabytes, minimal.peakMegabytes);
    }
    const Figures settled = s_figures["launcher_settled"];
    if (settled.meanMilliseconds > 0)
        std::printf("launcher settled (home page moved in): %.1f ms, peak memory %.1f MiB\n",
                    settled.meanMilliseconds, settled.peakMegabytes);
    return 0;
}

// The launcher's search: what indexing the shipped catalogue costs on the GUI
// thread (titles and texts, before the window's first frame), what reading
// every sample's files costs on the worker thread, and one search as the user
// types. Run it from the build tree, where the launcher finds the samples:
// build/bin/bench_cataloguesearch -platform offscreen
#include "cataloguesearch.h"
#include "launcherengine.h"
#include "nbapplication.h"
#include "samplefeaturereader.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QObject *s_catalogue = nullptr;

void BM_IndexTitlesAndTexts(benchmark::State &state)
{
    for (auto _ : state) {
        CatalogueSearch search;
        search.index(s_catalogue);
        benchmark::DoNotOptimize(search.search(QStringLiteral("a")));
    }
}

void BM_ReadFeaturesOfEverySample(benchmark::State &state)
{
    const QString root = s_catalogue->property("absolutePathOfDemos").toString();
    QStringList folders;
    for (const char *category : {"demos", "examples", "appdemos", "appexamples"}) {
        QDirIterator projects(root + QLatin1String(category), {QStringLiteral("*.pro")}, QDir::Files,
                              QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (projects.hasNext())
            folders.append(QFileInfo(projects.next()).absolutePath());
    }
    int features = 0;
    for (auto _ : state) {
        features = 0;
        for (const QString &folder : qAsConst(folders))
            features += SampleFeatureReader::featuresOf(folder, root).size();
    }
    state.counters["samples"] = folders.size();
    state.counters["features"] = features;
}

void BM_Search(benchmark::State &state)
{
    CatalogueSearch search;
    search.index(s_catalogue);
    while (!search.featuresRead())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (auto _ : state)
        benchmark::DoNotOptimize(search.search(QStringLiteral("revolute joint")));
}

} // namespace

BENCHMARK(BM_IndexTitlesAndTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFeaturesOfEverySample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    NBApplication nimbo;
    QQmlEngine engine;
    prepareLauncherEngine(&engine);
    nimbo.initialize(&engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/LauncherData.qml")));
    std::unique_ptr<QObject> catalogue(component.create());
    if (!catalogue) {
        fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    s_catalogue = catalogue.get();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

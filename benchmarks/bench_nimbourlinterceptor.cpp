// Cost of one URL interception: every URL the QML engine resolves (files,
// scripts, image sources) pays it once.
#include "nimbourlinterceptor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileSelector>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Files are real but empty, since the selector looks for variants by checking which paths exist.
// Building them here keeps disk writes out of the timed loop.
struct Tree
{
    Tree()
    {
        for (const char *path : {"img/a.png", "img/+hd/a.png", "img/+hd2/a.png", "img/plain.png"}) {
            const QString file = dir.filePath(QString::fromLatin1(path));
            QDir().mkpath(QFileInfo(file).path());
            QFile(file).open(QIODevice::WriteOnly);
        }
        // Extra selectors are tried in this order, so img/a.png selects img/+hd2/a.png although
        // +hd holds one too; img/plain.png has no variant and stays itself.
        selector.setExtraSelectors({QStringLiteral("hd2"), QStringLiteral("hd"), QStringLiteral("sd")});
        interceptor.setFileSelector(&selector);
        // QTemporaryDir's path has no trailing slash; without one, standard URL resolution would
        // replace the directory's own name with the relative path.
        interceptor.setBaseUrl(QUrl::fromLocalFile(dir.path()).toString() + QLatin1Char('/'));
    }

    QTemporaryDir dir;
    // Declared before the interceptor that is given its address, so it is destroyed after it.
    QFileSelector selector;
    NimboUrlInterceptor interceptor;
};

void intercept(benchmark::State &state, const QString &relativeOrQrc)
{
    Tree tree;
    // Built once, outside the loop: qrc URLs pass unchanged, anything else becomes an absolute
    // file URL inside the tree.
    const QUrl url = relativeOrQrc.startsWith(QLatin1String("qrc:"))
        ? QUrl(relativeOrQrc)
        : QUrl::fromLocalFile(tree.dir.filePath(relativeOrQrc));
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.interceptor.intercept(url, QQmlAbstractUrlInterceptor::UrlString));
}

} // namespace

BENCHMARK_CAPTURE(intercept, file_with_hd2_variant, QStringLiteral("img/a.png"));
BENCHMARK_CAPTURE(intercept, file_without_variants, QStringLiteral("img/plain.png"));
BENCHMARK_CAPTURE(intercept, resource_served_from_disk, QStringLiteral("qrc:/img/a.png"));
BENCHMARK_CAPTURE(intercept, resource_missing_everywhere, QStringLiteral("qrc:/img/none.png"));

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

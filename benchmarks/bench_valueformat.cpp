// The engine's value format against Qt's JSON classes on the same ~1 MB
// document of level data: a list of objects with numbers, strings, flags and
// nested lists.
#include "system.h"

#include <QJsonDocument>
#include <QVariant>
#include <benchmark/benchmark.h>

namespace {

// Four benchmarks at the bottom share one document and its two texts, each built once on first use
// and kept in a function-local static. The parse benchmarks fetch their text before the timed
// loop; the stringify ones need it only afterwards, for its size. Throughput is counted in bytes
// of each format's own text, so the two sides may differ in size for the same data.
QVariantMap levelDocument()
{
    QVariantList entities;
    for (int i = 0; i < 6000; ++i) {
        // Entity 3, for example, gets x 4.5, y 317.25, rotation 3 and visible false; rotation
        // starts again at 0 with entity 360.
        entities.append(QVariantMap{
            {"entityType", QStringLiteral("obstacle")},
            {"entityId", QStringLiteral("obstacle_%1").arg(i)},
            {"x", i * 1.5},
            {"y", 320.25 - i},
            {"rotation", double(i % 360)},
            {"visible", i % 2 == 0},
            {"path", QVariantList{1.0, 2.5, 3.75, double(i)}},
        });
    }
    return QVariantMap{{"levelName", QStringLiteral("benchmark")}, {"entities", entities}};
}

const QVariantMap &document()
{
    static const QVariantMap map = levelDocument();
    return map;
}

const QString &engineText()
{
    static const QString text = System::stringify(document());
    return text;
}

const QByteArray &jsonText()
{
    static const QByteArray text = QJsonDocument::fromVariant(document()).toJson(QJsonDocument::Compact);
    return text;
}

void BM_EngineStringify(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(System::stringify(document()));
    // The engine's text is a QString, so it is converted to UTF-8 to count bytes, not UTF-16
    // units.
    state.SetBytesProcessed(state.iterations() * engineText().toUtf8().size());
}

void BM_QJsonStringify(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromVariant(document()).toJson(QJsonDocument::Compact));
    state.SetBytesProcessed(state.iterations() * jsonText().size());
}

void BM_EngineParse(benchmark::State &state)
{
    // Fetched before the loop, so that building the text on first use is not timed.
    const QString &text = engineText();
    for (auto _ : state)
        benchmark::DoNotOptimize(System::parse(text));
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}

void BM_QJsonParse(benchmark::State &state)
{
    const QByteArray &text = jsonText();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(text).toVariant());
    state.SetBytesProcessed(state.iterations() * text.size());
}

} // namespace

BENCHMARK(BM_EngineStringify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJsonStringify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

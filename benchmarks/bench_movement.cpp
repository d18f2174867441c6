// One frame of 1,000 MovementAnimations on x, stepped by the engine's game
// loop (animation tick -> step driver -> scheduler), against one frame of
// 1,000 Qt NumberAnimations moving the same items at the same speed over the
// same distance; and the allocations of a steady-state scheduler step on
// each fast path (x, y, rotation, pos), which must be none.
//
// Both kinds are advanced by one hand-driven animation driver, 16 ms a
// frame, with no window, so the figures are the animations' own cost.
#include "allocationcounter.h"
#include "movementanimation.h"
#include "nbapplication.h"
#include "nimboscheduler.h"

#include <QAbstractAnimation>
#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVector>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int itemCount = 1000;
constexpr int frameMilliseconds = 16;

class ManualAnimationDriver : public QAnimationDriver
{
public:
    void frame()
    {
        m_elapsed += frameMilliseconds;
        advance();
    }
    qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
};

ManualAnimationDriver *s_driver = nullptr;

// Every box carries both animations, stopped: 100 pixels a second along
// 0..1000, starting again at 0.
QByteArray scene(const QByteArray &property, const QByteArray &movement)
{
    return "import QtQuick 2.15\nimport Nimbo 2.0\n"
           "Item {\n"
           "    Repeater {\n"
           "        model: " + QByteArray::number(itemCount) + "\n"
           "        Rectangle {\n"
           "            id: box\n"
           "            width: 4; height: 4\n"
           "            MovementAnimation { objectName: 'movement'; target: box; property: '" + property + "'; "
           + movement + " }\n"
           "            NumberAnimation { objectName: 'number'; target: box; property: 'x'; from: 0; to: 1000;"
           " duration: 10000; loops: Animation.Infinite }\n"
           "        }\n"
           "    }\n"
           "}\n";
}

const QByteArray alongX = "velocity: 100; minPropertyValue: 0; maxPropertyValue: 1000; wrapping: true";

class Scene
{
public:
    explicit Scene(const QByteArray &qml)
    {
        m_nimbo.initialize(&m_engine);
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl());
        m_root.reset(component.create());
        if (!m_root)
            qFatal("%s", qPrintable(component.errorString()));
        // The repeater's boxes are the root's child items, not its children.
        for (QQuickItem *box : qobject_cast<QQuickItem *>(m_root.get())->childItems()) {
            for (QObject *object : box->children()) {
                if (object->objectName() == QLatin1String("movement"))
                    m_movements.append(object);
                else if (object->objectName() == QLatin1String("number"))
                    m_numbers.append(object);
            }
        }
        if (m_movements.size() != itemCount || m_numbers.size() != itemCount)
            qFatal("the scene holds %d and %d animations", int(m_movements.size()), int(m_numbers.size()));
    }
    ~Scene() { stepDriver()->stop(); }

    NimboScheduler *scheduler()
    {
        return qobject_cast<NimboScheduler *>(service("nimboScheduler"));
    }
    QAbstractAnimation *stepDriver() { return qobject_cast<QAbstractAnimation *>(service("stepDriver")); }
    void run(const QVector<QObject *> &animations)
    {
        for (QObject *animation : animations)
            animation->setProperty("running", true);
    }
    const QVector<QObject *> &movements() const { return m_movements; }
    const QVector<QObject *> &numbers() const { return m_numbers; }
    // Where the first box is now.
    qreal firstX() const { return qobject_cast<QQuickItem *>(m_movements.first()->property("target").value<QObject *>())->x(); }

private:
    QObject *service(const char *name)
    {
        return m_engine.rootContext()->contextProperty(QLatin1String(name)).value<QObject *>();
    }

    NBApplication m_nimbo;
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
    QVector<QObject *> m_movements;
    QVector<QObject *> m_numbers;
};

// Qt starts new animations from the event loop.
void warmUp()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        s_driver->frame();
    }
}

void reportPerItem(benchmark::State &state)
{
    state.counters["per_item"] = benchmark::Counter(
        itemCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Times whole frames of a scene whose animations already run. 100 pixels a
// second, less what wrapped round: the first item must really have moved.
void timeFrames(benchmark::State &state, Scene &scene, const char *notMoved)
{
    warmUp();
    const qreal before = scene.firstX();
    int frames = 0;
    for (auto _ : state) {
        s_driver->frame();
        ++frames;
    }
    reportPerItem(state);
    if (frames > 100 && qFuzzyCompare(scene.firstX(), before))
        state.SkipWithError(notMoved);
}

void BM_MovementAnimationFrame(benchmark::State &state)
{
    Scene scene(::scene("x", alongX));
    scene.stepDriver()->start(QAbstractAnimation::KeepWhenStopped);
    scene.run(scene.movements());
    timeFrames(state, scene, "the movement animations did not move");
}
BENCHMARK(BM_MovementAnimationFrame);

void BM_NumberAnimationFrame(benchmark::State &state)
{
    Scene scene(::scene("x", alongX));
    scene.run(scene.numbers());
    timeFrames(state, scene, "the number animations did not move");
}
BENCHMARK(BM_NumberAnimationFrame);

// The scheduler's step alone, on each fast path, with a velocity that
// changes at every step (the acceleration) and the value wrapping.
void BM_MovementStep(benchmark::State &state, const QByteArray &property, const QByteArray &movement)
{
    Scene scene(::scene(property, movement));
    scene.run(scene.movements());
    NimboScheduler *scheduler = scene.scheduler();
    const double frame = frameMilliseconds / 1000.0;
    for (int i = 0; i < 10; ++i)
        scheduler->update(frame);

    const long long before = g_allocations.load();
    for (int i = 0; i < 100; ++i)
        scheduler->update(frame);
    const long long allocationsPerStep = (g_allocations.load() - before) / 100;

    for (auto _ : state)
        scheduler->update(frame);
    reportPerItem(state);
    state.counters["allocations_per_step"] = double(allocationsPerStep);
    if (allocationsPerStep != 0)
        state.SkipWithError("a steady-state step allocated memory");
}
BENCHMARK_CAPTURE(BM_MovementStep, x, "x",
                  "velocity: 100; acceleration: 1; minPropertyValue: 0; maxPropertyValue: 1000; wrapping: true");
BENCHMARK_CAPTURE(BM_MovementStep, y, "y",
                  "velocity: 100; acceleration: 1; minPropertyValue: 0; maxPropertyValue: 1000; wrapping: true");
BENCHMARK_CAPTURE(BM_MovementStep, rotation, "rotation",
                  "velocity: 90; acceleration: 1; minPropertyValue: 0; maxPropertyValue: 360; wrapping: true");
BENCHMARK_CAPTURE(BM_MovementStep, pos, "pos",
                  "velocity: Qt.point(100, 50); acceleration: Qt.point(1, 1); minPropertyValue: Qt.point(0, 0);"
                  " maxPropertyValue: Qt.point(1000, 1000); maxVelocity: Qt.point(500, 500); wrapping: true");

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The counter must see a Qt container's allocation, or a zero would prove nothing.
    const long long beforeProbe = g_allocations.load();
    QVector<int> probe(16);
    benchmark::DoNotOptimize(probe.data());
    if (g_allocations.load() == beforeProbe)
        qFatal("the allocation counter does not see Qt's allocations");

    ManualAnimationDriver driver;
    driver.install();
    s_driver = &driver;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// The binding's cost per step: 1,000 dynamic boxes in a closed container,
// one World step with every body's item synchronised, against one plain
// b2World::Step of the same scene. The ratio of the two is the overhead.
#include "box2dbody.h"
#include "box2dprofile.h"
#include "box2dworld.h"
#include "nbapplication.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QVector>
#include <memory>

namespace {

const int columns = 40;
const int rows = 25;
const double boxSize = 14.0;
const double spacing = 18.0;
const double containerWidth = columns * spacing + 40;
const double containerHeight = rows * spacing + 200;
// Steps run before measuring, so that the pile has settled into steady contact.
const int settlingSteps = 300;

const char *const sceneQml = R"(
import QtQuick 2.15
import Nimbo 2.0
World {
    id: world
    running: false
    property real columns
    property real boxSize
    property real spacing
    property real containerWidth
    property real containerHeight
    Body {
        Box { x: -20; y: 0; width: 20; height: world.containerHeight }
        Box { x: world.containerWidth; y: 0; width: 20; height: world.containerHeight }
        Box { x: 0; y: -20; width: world.containerWidth; height: 20 }
        Box { x: 0; y: world.containerHeight; width: world.containerWidth; height: 20 }
    }
    Repeater {
        model: 1000
        Item {
            id: box
            transformOrigin: Item.TopLeft
            x: 20 + (index % world.columns) * world.spacing
            y: 20 + Math.floor(index / world.columns) * world.spacing
            Body {
                target: box
                bodyType: Body.Dynamic
                sleepingAllowed: false
                Box { width: world.boxSize; height: world.boxSize; density: 1 }
            }
        }
    }
}
)";

// The binding's scene, built once per process.
struct BindingScene
{
    BindingScene()
    {
        nimbo.initialize(&engine);
        QQmlComponent component(&engine);
        component.setData(sceneQml, QUrl(QStringLiteral("qrc:/bench_physics.qml")));
        root.reset(component.beginCreate(engine.rootContext()));
        if (!root) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        root->setProperty("columns", columns);
        root->setProperty("boxSize", boxSize);
        root->setProperty("spacing", spacing);
        root->setProperty("containerWidth", containerWidth);
        root->setProperty("containerHeight", containerHeight);
        component.completeCreate();
        world = qobject_cast<Box2DWorld *>(root.get());
    }

    NBApplication nimbo;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    Box2DWorld *world = nullptr;
};

// The same scene in a plain b2World: the binding's bodies and fixtures
// copied oldest first, so that Box2D's internal order is the same too.
std::unique_ptr<b2World> plainCopy(b2World &source)
{
    auto world = std::make_unique<b2World>(source.GetGravity());
    QVector<b2Body *> bodies;
    for (b2Body *body = source.GetBodyList(); body; body = body->GetNext())
        bodies.prepend(body);
    for (b2Body *body : qAsConst(bodies)) {
        b2BodyDef def;
        def.type = body->GetType();
        def.position = body->GetPosition();
        def.angle = body->GetAngle();
        def.allowSleep = body->IsSleepingAllowed();
        b2Body *copy = world->CreateBody(&def);
        QVector<b2Fixture *> fixtures;
        for (b2Fixture *fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixtures.prepend(fixture);
        for (b2Fixture *fixture : qAsConst(fixtures)) {
            b2FixtureDef fixtureDef;
            fixtureDef.shape = fixture->GetShape();
            fixtureDef.density = fixture->GetDensity();
            fixtureDef.friction = fixture->GetFriction();
            copy->CreateFixture(&fixtureDef);
        }
    }
    return world;
}

void BM_PlainBox2DStep(benchmark::State &state)
{
    BindingScene scene;
    std::unique_ptr<b2World> world = plainCopy(scene.world->world());
    for (int i = 0; i < settlingSteps; ++i)
        world->Step(1.0f / 60.0f, 8, 3);
    for (auto _ : state)
        world->Step(1.0f / 60.0f, 8, 3);
    state.counters["bodies"] = world->GetBodyCount();
    state.counters["contacts"] = world->GetContactCount();
}

void BM_WorldStepWithItems(benchmark::State &state)
{
    BindingScene scene;
    Box2DWorld *world = scene.world;
    for (int i = 0; i < settlingSteps; ++i)
        world->step(1.0f / 60.0f);
    for (auto _ : state)
        world->step(1.0f / 60.0f);
    state.counters["bodies"] = world->world().GetBodyCount();
    state.counters["contacts"] = world->world().GetContactCount();
}

// Both steps in turn within one loop, so that a changing machine load falls
// on both alike; the counters give the two means and the overhead.
void BM_OverheadInterleaved(benchmark::State &state)
{
    BindingScene scene;
    Box2DWorld *world = scene.world;
    std::unique_ptr<b2World> plain = plainCopy(world->world());
    for (int i = 0; i < settlingSteps; ++i) {
        world->step(1.0f / 60.0f);
        plain->Step(1.0f / 60.0f, 8, 3);
    }
    qint64 bindingNs = 0;
    qint64 plainNs = 0;
    double synchronizeMs = 0.0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        world->step(1.0f / 60.0f);
        bindingNs += timer.nsecsElapsed();
        synchronizeMs += world->profile()->synchronize();
        timer.start();
        plain->Step(1.0f / 60.0f, 8, 3);
        plainNs += timer.nsecsElapsed();
    }
    const double iterations = double(state.iterations());
    state.counters["world_us"] = bindingNs / iterations / 1000.0;
    state.counters["plain_us"] = plainNs / iterations / 1000.0;
    // Writing the bodies back into the items, the item updates included.
    state.counters["synchronize_us"] = synchronizeMs / iterations * 1000.0;
    state.counters["overhead_percent"] = 100.0 * (double(bindingNs) / double(plainNs) - 1.0);
}

// The floor under the overhead: moving and turning the 1,000 items alone,
// each time after a plain step has taken the caches, as in a world step.
void BM_ItemUpdatesAfterPlainStep(benchmark::State &state)
{
    BindingScene scene;
    QVector<QQuickItem *> items;
    for (QQuickItem *item : scene.world->childItems()) {
        if (item->findChild<Box2DBody *>())
            items.append(item);
    }
    std::unique_ptr<b2World> plain = plainCopy(scene.world->world());
    qint64 updateNs = 0;
    qint64 plainNs = 0;
    qreal turn = 0.0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        plain->Step(1.0f / 60.0f, 8, 3);
        plainNs += timer.nsecsElapsed();
        turn += 0.001;
        timer.start();
        for (QQuickItem *item : qAsConst(items)) {
            item->setRotation(turn);
            item->setPosition(item->position() + QPointF(0.001, 0.001));
        }
        updateNs += timer.nsecsElapsed();
    }
    const double iterations = double(state.iterations());
    state.counters["items"] = items.size();
    state.counters["update_us"] = updateNs / iterations / 1000.0;
    state.counters["update_percent_of_plain"] = 100.0 * double(updateNs) / double(plainNs);
}

} // namespace

BENCHMARK(BM_OverheadInterleaved)->Unit(benchmark::kMicrosecond)->MinTime(4.0);
BENCHMARK(BM_ItemUpdatesAfterPlainStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PlainBox2DStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_WorldStepWithItems)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// The binding's cost per step against plain Box2D.
//
// Settled: 1,000 dynamic boxes in a closed container, one World step with
// every body's item synchronised, against one plain b2World::Step of the
// same scene. The ratio of the two is the overhead.
//
// Scaling: 250, 1,000 or 4,000 boxes of 0.8 m dropped in columns into a
// container, stepped 300 times at 1/60 s from the drop with every body's item
// synchronised, against plain Box2D building the same scene itself. The
// container is one closed Chain drawn clockwise on screen, the same Chain
// drawn anticlockwise (its inside is then the side that a plain one-sided
// Box2D chain drawn that way does not hold), or four static Box walls; plain
// Box2D builds the clockwise loop chain, whose front faces inwards, or the
// same four boxes.
#include "box2dbody.h"
#include "box2dprofile.h"
#include "box2dworld.h"
#include "nbapplication.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVector>
#include <algorithm>
#include <ctime>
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

// The scaling scenes.

enum Container { ChainClockwise, ChainAnticlockwise, BoxWalls };

const double scalingPixelsPerMeter = 32.0;
const double droppedSize = 25.6; // 0.8 m
// The columns stand 0.9 m apart and fill the container's width, so that the
// pile presses on the walls: 7, 25 or 100 rows.
const double columnSpacing = 28.8;
const int droppedColumns = 40;
// Every other row is shifted by half a box, so that the columns topple and
// the pile presses on the walls.
const double rowShift = 12.8;
const double wallThickness = 20.0;
const int scalingSteps = 300;
// The issue's first figure: how the cost starts before the pile presses.
const int earlySteps = 100;

struct ScalingPlan
{
    int columns = 0;
    int rows = 0;
    double width = 0;  // inside of the container, pixels
    double height = 0;
    QVector<QPointF> drops; // top-left corners of the boxes, pixels
};

ScalingPlan scalingPlan(int boxes)
{
    ScalingPlan plan;
    plan.columns = droppedColumns;
    plan.rows = (boxes + plan.columns - 1) / plan.columns;
    plan.width = plan.columns * columnSpacing + rowShift;
    plan.height = plan.rows * columnSpacing + 4 * columnSpacing;
    for (int i = 0; i < boxes; ++i) {
        const int row = i / plan.columns;
        const int column = i % plan.columns;
        plan.drops.append(QPointF((columnSpacing - droppedSize) / 2 + column * columnSpacing + (row % 2) * rowShift,
                                  columnSpacing + row * columnSpacing));
    }
    return plan;
}

// Screen order: top-left, top-right, bottom-right, bottom-left.
QVector<QPointF> containerCorners(const ScalingPlan &plan, bool clockwise)
{
    QVector<QPointF> corners = {{0, 0}, {plan.width, 0}, {plan.width, plan.height}, {0, plan.height}};
    if (!clockwise)
        std::reverse(corners.begin(), corners.end());
    return corners;
}

QVector<QRectF> wallRects(const ScalingPlan &plan)
{
    const double t = wallThickness;
    return {QRectF(-t, -t, t, plan.height + 2 * t), QRectF(plan.width, -t, t, plan.height + 2 * t),
            QRectF(0, -t, plan.width, t), QRectF(0, plan.height, plan.width, t)};
}

QByteArray scalingQml(const ScalingPlan &plan, Container container)
{
    QByteArray fixtures;
    if (container == BoxWalls) {
        for (const QRectF &r : wallRects(plan)) {
            fixtures += QString("Box { x: %1; y: %2; width: %3; height: %4 }\n")
                            .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toUtf8();
        }
    } else {
        fixtures = "Chain { loop: true; vertices: [";
        for (const QPointF &p : containerCorners(plan, container == ChainClockwise))
            fixtures += QString("Qt.point(%1, %2),").arg(p.x()).arg(p.y()).toUtf8();
        fixtures += "] }\n";
    }
    return "import QtQuick 2.15\nimport Nimbo 2.0\n"
           "World { id: world; running: false; pixelsPerMeter: " + QByteArray::number(scalingPixelsPerMeter) + "\n"
           "  property var items: []\n"
           "  Component { id: containerComponent; Body { world: world\n" + fixtures + "} }\n"
           "  Component { id: boxComponent; Item { id: item; transformOrigin: Item.TopLeft\n"
           "    Body { world: world; target: item; bodyType: Body.Dynamic\n"
           "      Box { width: " + QByteArray::number(droppedSize) + "; height: " + QByteArray::number(droppedSize)
           + "; density: 1 } } } }\n"
           "  function populate(drops) {\n"
           "    containerComponent.createObject(world)\n"
           "    var made = []\n"
           "    for (var i = 0; i < drops.length; ++i)\n"
           "      made.push(boxComponent.createObject(world, {x: drops[i].x, y: drops[i].y}))\n"
           "    items = made\n"
           "  } }";
}

struct ScalingBindingScene
{
    ScalingBindingScene(const ScalingPlan &plan, Container container)
    {
        nimbo.initialize(&engine);
        QQmlComponent component(&engine);
        component.setData(scalingQml(plan, container), QUrl(QStringLiteral("qrc:/bench_physics_scaling.qml")));
        root.reset(component.create());
        if (!root)
            qFatal("%s", qPrintable(component.errorString()));
        QVariantList drops;
        for (const QPointF &drop : plan.drops)
            drops.append(drop);
        QMetaObject::invokeMethod(root.get(), "populate", Q_ARG(QVariant, drops));
        world = qobject_cast<Box2DWorld *>(root.get());
    }

    NBApplication nimbo;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    Box2DWorld *world = nullptr;
};

// The same scene in plain Box2D, oldest body first as the binding made them,
// with the binding's conversion of every number.
std::unique_ptr<b2World> plainScalingScene(const ScalingPlan &plan, Container container, const Box2DWorld &units)
{
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -10.0f));
    b2BodyDef containerDef;
    b2Body *walls = world->CreateBody(&containerDef);
    b2FixtureDef wallDef;
    if (container == BoxWalls) {
        for (const QRectF &r : wallRects(plan)) {
            b2PolygonShape box;
            box.SetAsBox(units.toMeters(float(r.width() / 2)), units.toMeters(float(r.height() / 2)),
                         units.toMeters(r.center()), Box2DWorld::toRadians(0));
            wallDef.shape = &box;
            walls->CreateFixture(&wallDef);
        }
    } else {
        // Clockwise on screen stays clockwise with Box2D's y up: each
        // segment's front, to its right, faces inwards.
        QVector<b2Vec2> loop;
        for (const QPointF &p : containerCorners(plan, true))
            loop.append(units.toMeters(p));
        b2ChainShape chain;
        chain.CreateLoop(loop.constData(), loop.size());
        wallDef.shape = &chain;
        walls->CreateFixture(&wallDef);
    }
    const float half = units.toMeters(float(droppedSize / 2));
    b2PolygonShape box;
    box.SetAsBox(half, half, units.toMeters(QPointF(droppedSize / 2, droppedSize / 2)), Box2DWorld::toRadians(0));
    b2FixtureDef boxDef;
    boxDef.shape = &box;
    boxDef.density = units.toBox2DDensity(1.0f);
    for (const QPointF &drop : plan.drops) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = units.toMeters(drop);
        def.angle = Box2DWorld::toRadians(0);
        world->CreateBody(&def)->CreateFixture(&boxDef);
    }
    return world;
}

// Nanoseconds of processor time of this thread: on a shared machine, time
// the thread spends descheduled would fall on either scene at random.
qint64 threadNs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Both scenes stepped in turn, so that a changing machine load falls on both
// alike. Reported: mean milliseconds per step of each, their ratio over all
// steps and over the first ones, and how many boxes left the container.
void BM_ScalingAgainstPlainBox2D(benchmark::State &state)
{
    const int boxes = int(state.range(0));
    const auto container = Container(state.range(1));
    const ScalingPlan plan = scalingPlan(boxes);
    ScalingBindingScene scene(plan, container);
    std::unique_ptr<b2World> plain = plainScalingScene(plan, container, *scene.world);
    if (scene.world->world().GetBodyCount() != plain->GetBodyCount())
        qFatal("the binding made %d bodies, plain Box2D %d", scene.world->world().GetBodyCount(), plain->GetBodyCount());
    const float dt = 1.0f / 60.0f;
    qint64 bindingNs = 0;
    qint64 plainNs = 0;
    qint64 bindingEarlyNs = 0;
    qint64 plainEarlyNs = 0;
    for (auto _ : state) {
        for (int i = 0; i < scalingSteps; ++i) {
            const qint64 start = threadNs();
            scene.world->step(dt);
            const qint64 middle = threadNs();
            plain->Step(dt, 8, 3);
            const qint64 binding = middle - start;
            const qint64 plainStep = threadNs() - middle;
            bindingNs += binding;
            plainNs += plainStep;
            if (i < earlySteps) {
                bindingEarlyNs += binding;
                plainEarlyNs += plainStep;
            }
        }
    }
    const double steps = double(state.iterations()) * scalingSteps;
    int escaped = 0;
    const QRectF inside(0, 0, plan.width, plan.height);
    for (const QVariant &item : scene.root->property("items").toList()) {
        if (!inside.contains(item.value<QQuickItem *>()->position()))
            ++escaped;
    }
    state.counters["world_ms"] = bindingNs / steps / 1e6;
    state.counters["plain_ms"] = plainNs / steps / 1e6;
    state.counters["ratio"] = double(bindingNs) / double(plainNs);
    state.counters["ratio_first100"] = double(bindingEarlyNs) / double(plainEarlyNs);
    state.counters["contacts"] = scene.world->world().GetContactCount();
    state.counters["plain_contacts"] = plain->GetContactCount();
    state.counters["escaped"] = escaped;
}

} // namespace

BENCHMARK(BM_ScalingAgainstPlainBox2D)
    ->ArgNames({"boxes", "container"})
    ->ArgsProduct({{250, 1000, 4000}, {ChainClockwise, ChainAnticlockwise, BoxWalls}})
    ->Iterations(1)
    // Where the two worlds' memory lands moves a single run's ratio by
    // several percent either way; the median of three fresh scenes holds.
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverheadInterleaved)->Unit(benchmark::kMicrosecond)->MinTime(4.0)->Repetitions(3)->DisplayAggregatesOnly(true);
BENCHMARK(BM_ItemUpdatesAfterPlainStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->Repetitions(3)->DisplayAggregatesOnly(true);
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

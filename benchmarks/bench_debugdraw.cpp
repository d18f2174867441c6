// What the debug view costs per repaint: building the scene-graph nodes for
// a world of N dynamic boxes (shapes only, and everything), against drawing
// the same world into an adapter that keeps nothing. The difference is the
// price of the nodes, paid after every step while the view is visible.
#include "box2dworld.h"
#include "debugdraw_p.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSGTransformNode>

#include <memory>

namespace {

// Draws nothing: Box2D's own walk over the world, without any nodes.
class NullDraw : public b2Draw
{
public:
    void DrawPolygon(const b2Vec2 *, int32, const b2Color &) override {}
    void DrawSolidPolygon(const b2Vec2 *, int32, const b2Color &) override {}
    void DrawCircle(const b2Vec2 &, float, const b2Color &) override {}
    void DrawSolidCircle(const b2Vec2 &, float, const b2Vec2 &, const b2Color &) override {}
    void DrawSegment(const b2Vec2 &, const b2Vec2 &, const b2Color &) override {}
    void DrawTransform(const b2Transform &) override {}
    void DrawPoint(const b2Vec2 &, float, const b2Color &) override {}
};

// A world with `count` boxes in a grid; every third one is a circle.
std::unique_ptr<Box2DWorld> makeWorld(int count)
{
    auto world = std::make_unique<Box2DWorld>(nullptr, false);
    b2World &b2 = world->world();
    b2PolygonShape box;
    box.SetAsBox(0.25f, 0.25f);
    b2CircleShape circle;
    circle.m_radius = 0.25f;
    for (int i = 0; i < count; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(float(i % 40), -float(i / 40));
        b2Body *body = b2.CreateBody(&def);
        body->CreateFixture(i % 3 == 2 ? static_cast<b2Shape *>(&circle) : &box, 1.0f);
    }
    return world;
}

void drawNodes(benchmark::State &state, uint32 flags)
{
    auto world = makeWorld(int(state.range(0)));
    for (auto _ : state) {
        auto *root = new QSGTransformNode;
        DebugDraw draw(root, *world, 0.5f);
        draw.SetFlags(flags);
        world->world().SetDebugDraw(&draw);
        world->world().DebugDraw();
        world->world().SetDebugDraw(nullptr);
        benchmark::DoNotOptimize(root->childCount());
        delete root;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DebugDrawShapes(benchmark::State &state)
{
    drawNodes(state, b2Draw::e_shapeBit);
}

void BM_DebugDrawEverything(benchmark::State &state)
{
    drawNodes(state, b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_aabbBit
                         | b2Draw::e_pairBit | b2Draw::e_centerOfMassBit);
}

void BM_Box2DDrawWalkOnly(benchmark::State &state)
{
    auto world = makeWorld(int(state.range(0)));
    NullDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit);
    world->world().SetDebugDraw(&draw);
    for (auto _ : state)
        world->world().DebugDraw();
    world->world().SetDebugDraw(nullptr);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_DebugDrawShapes)->Arg(100)->Arg(1000);
BENCHMARK(BM_DebugDrawEverything)->Arg(100)->Arg(1000);
BENCHMARK(BM_Box2DDrawWalkOnly)->Arg(100)->Arg(1000);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

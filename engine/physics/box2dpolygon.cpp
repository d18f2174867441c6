#include "box2dpolygon.h"

#include "box2dvertices_p.h"

#include <QDebug>

#include <algorithm>

namespace {

// Whether Box2D can build a hull of positive area from the points. Box2D
// asserts (and aborts, as the system's library is built) on anything less.
bool spansAnArea(const QVector<b2Vec2> &points)
{
    // Box2D first welds points closer than half its linear slop.
    const float weldDistance = 0.5f * b2_linearSlop;
    QVector<b2Vec2> unique;
    for (const b2Vec2 &point : points) {
        const bool welded = std::any_of(unique.cbegin(), unique.cend(), [&](const b2Vec2 &kept) {
            return b2DistanceSquared(point, kept) < weldDistance * weldDistance;
        });
        if (!welded)
            unique.append(point);
    }
    if (unique.size() < 3)
        return false;
    const b2Vec2 origin = unique.first();
    b2Vec2 farthest = origin;
    for (const b2Vec2 &point : qAsConst(unique)) {
        if (b2DistanceSquared(origin, point) > b2DistanceSquared(origin, farthest))
            farthest = point;
    }
    float largestArea = 0.0f;
    for (const b2Vec2 &point : qAsConst(unique))
        largestArea = qMax(largestArea, qAbs(b2Cross(farthest - origin, point - origin)) / 2.0f);
    // A triangle of the points lies inside the hull; stay well clear of
    // Box2D's own area threshold.
    return largestArea > 100.0f * b2_epsilon;
}

} // namespace

Box2DPolygon::Box2DPolygon(QObject *parent)
    : Box2DFixture(parent)
{
}

void Box2DPolygon::setVertices(const QVariantList &vertices)
{
    if (!Box2DVertices::acceptVertices("Polygon", vertices))
        return;
    if (Box2DVertices::sameVertices(m_vertices, vertices))
        return;
    m_vertices = vertices;
    recreateFixture();
    emit verticesChanged();
}

std::unique_ptr<b2Shape> Box2DPolygon::createShape()
{
    const int count = m_vertices.size();
    if (count < 2 || count > b2_maxPolygonVertices) {
        qWarning() << "Polygon: Invalid number of vertices:" << count;
        return nullptr;
    }
    const QVector<b2Vec2> vertices = Box2DVertices::toMeters(m_vertices, world());
    if (Box2DVertices::tooClose(vertices)) {
        qWarning() << "Polygon: vertices are too close together";
        return nullptr;
    }
    if (!Box2DInput::acceptShape("Polygon", Box2DVertices::allFinite(vertices), world()->pixelsPerMeter()))
        return nullptr;
    auto shape = std::make_unique<b2PolygonShape>();
    // Box2D's own answer to a degenerate polygon is a box of 1 m half-size.
    if (spansAnArea(vertices))
        shape->Set(vertices.constData(), count);
    else
        shape->SetAsBox(1.0f, 1.0f);
    return shape;
}

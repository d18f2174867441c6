#ifndef BOX2DVERTICES_P_H
#define BOX2DVERTICES_P_H

#include "box2dinput_p.h"
#include "box2dworld.h"

#include <QVariantList>
#include <QVector>

#include <algorithm>

// Vertex lists of the polygon, chain and edge kinds, converted to meters.
namespace Box2DVertices {

inline QPointF toPoint(const QVariant &vertex)
{
    // Qt.point(x, y) arrives as a point, a JavaScript {x, y} as a map.
    if (vertex.canConvert<QPointF>())
        return vertex.toPointF();
    const QVariantMap map = vertex.toMap();
    return QPointF(map.value(QStringLiteral("x")).toDouble(), map.value(QStringLiteral("y")).toDouble());
}

inline QVector<b2Vec2> toMeters(const QVariantList &vertices, const Box2DWorld *world)
{
    QVector<b2Vec2> result;
    result.reserve(vertices.size());
    for (const QVariant &vertex : vertices)
        result.append(world->toMeters(toPoint(vertex)));
    return result;
}

// Consecutive vertices 0.005 m apart or closer (in list order; the last is
// not compared with the first) make Box2D's shapes degenerate.
inline bool tooClose(const QVector<b2Vec2> &vertices)
{
    for (int i = 1; i < vertices.size(); ++i) {
        if (b2DistanceSquared(vertices.at(i - 1), vertices.at(i)) <= 0.005f * 0.005f)
            return true;
    }
    return false;
}

// Every vertex finite, or a warning naming the first one that is not.
inline bool acceptVertices(const char *type, const QVariantList &vertices)
{
    for (const QVariant &vertex : vertices) {
        if (!Box2DInput::acceptFinite(type, "vertices", toPoint(vertex)))
            return false;
    }
    return true;
}

inline bool allFinite(const QVector<b2Vec2> &vertices)
{
    return std::all_of(vertices.cbegin(), vertices.cend(),
                       [](const b2Vec2 &v) { return Box2DInput::isFinite(v); });
}

inline bool sameVertices(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (toPoint(a.at(i)) != toPoint(b.at(i)))
            return false;
    }
    return true;
}

} // namespace Box2DVertices

#endif // BOX2DVERTICES_P_H

/*
 * Builds a Box2D edge shape from two QML points. Setting the vertices stores them and rebuilds the
 * fixture, and the base class then calls createShape() to read them back.
 */
#include "box2dedge.h"

#include "box2dvertices_p.h"

#include <QDebug>

Box2DEdge::Box2DEdge(QObject *parent)
    : Box2DFixture(parent)
{
}

void Box2DEdge::setVertices(const QVariantList &vertices)
{
    if (!Box2DVertices::acceptVertices("Edge", vertices))
        return;
    if (Box2DVertices::sameVertices(m_vertices, vertices))
        return;
    m_vertices = vertices;
    recreateFixture();
    emit verticesChanged();
}

std::unique_ptr<b2Shape> Box2DEdge::createShape()
{
    // Any other length, the empty default included, yields no shape. Checking here also keeps
    // at(0) and at(1) below in range.
    const int count = m_vertices.size();
    if (count != 2) {
        qWarning() << "Edge: Invalid number of vertices:" << count;
        return nullptr;
    }
    const QVector<b2Vec2> vertices = Box2DVertices::toMeters(m_vertices, world());
    if (Box2DVertices::tooClose(vertices)) {
        qWarning() << "Edge: vertices are too close together";
        return nullptr;
    }
    if (!Box2DInput::acceptShape("Edge", Box2DVertices::allFinite(vertices), world()->pixelsPerMeter()))
        return nullptr;
    // Box2D 2.4 edges are one-sided only as part of a sequence; a lone edge
    // collides on both sides.
    auto shape = std::make_unique<b2EdgeShape>();
    shape->SetTwoSided(vertices.at(0), vertices.at(1));
    return shape;
}

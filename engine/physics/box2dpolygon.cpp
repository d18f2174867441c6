#include "box2dpolygon.h"

#include "box2dvertices_p.h"

#include <QDebug>

Box2DPolygon::Box2DPolygon(QObject *parent)
    : Box2DFixture(parent)
{
}

void Box2DPolygon::setVertices(const QVariantList &vertices)
{
    if (Box2DVertices::sameVertices(m_vertices, vertices))
        return;
    m_vertices = vertices;
    recreateFixture();
    emit verticesChanged();
}

b2Shape *Box2DPolygon::createShape()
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
    auto *shape = new b2PolygonShape;
    shape->Set(vertices.constData(), count);
    return shape;
}

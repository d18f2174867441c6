/*
 * Turns each Box2D draw callback into pixel points and hands them to addNode, which wraps them in
 * a coloured geometry node and hangs it in the scene graph. Nothing is remembered between calls
 * except the root, the world that supplies the scale, and the axis length. Nodes are appended in
 * call order, so later shapes paint over earlier ones.
 */
#include "debugdraw_p.h"

#include "box2dworld.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>

#include <cmath>

namespace {

// An outline uses all 32 points; a filled circle uses its centre plus 31 rim points, also 32
// vertices.
const int circleSegments = 32;

} // namespace

DebugDraw::DebugDraw(QSGNode *root, const Box2DWorld &world, float axisScale)
    : m_root(root)
    , m_world(world)
    , m_axisScale(axisScale)
{
}

void DebugDraw::DrawPolygon(const b2Vec2 *vertices, int32 vertexCount, const b2Color &color)
{
    QVector<QPointF> points;
    points.reserve(vertexCount);
    for (int32 i = 0; i < vertexCount; ++i)
        points.append(toPixels(vertices[i]));
    // A line loop joins the last vertex to the first by itself, so the first is not repeated.
    addNode(points, QSGGeometry::DrawLineLoop, toQColor(color));
}

void DebugDraw::DrawSolidPolygon(const b2Vec2 *vertices, int32 vertexCount, const b2Color &color)
{
    QVector<QPointF> points;
    points.reserve(vertexCount);
    for (int32 i = 0; i < vertexCount; ++i)
        points.append(toPixels(vertices[i]));
    // A fan from the first vertex fills the outline correctly because Box2D polygons are convex; a
    // box's 4 vertices give 2 triangles.
    addNode(points, QSGGeometry::DrawTriangleFan, toQColor(color));
}

void DebugDraw::DrawCircle(const b2Vec2 &center, float radius, const b2Color &color)
{
    addNode(circlePoints(center, radius, 0), QSGGeometry::DrawLineLoop, toQColor(color));
}

void DebugDraw::DrawSolidCircle(const b2Vec2 &center, float radius, const b2Vec2 &axis,
                                const b2Color &color)
{
    const QPointF c = toPixels(center);
    QVector<QPointF> fan{c};
    // Starting at 1 leaves the first slot to the centre. The rim still closes, since point 31
    // falls on point 1.
    fan += circlePoints(center, radius, 1);
    QSGGeometryNode *node = addNode(fan, QSGGeometry::DrawTriangleFan, toQColor(color));

    const float r = m_world.toPixels(radius);
    // The axis has unit length, so the line ends on the rim: at 32 pixels per meter, a radius of
    // 0.5 and axis (0, 1) end 16 pixels above the centre.
    const QPointF end = c + r * Box2DWorld::toQmlDirection(axis);
    // As a child of the fan, the line is painted on top of the fill.
    addNode({c, end}, QSGGeometry::DrawLines, QColor(200, 64, 0), node);
}

void DebugDraw::DrawSegment(const b2Vec2 &p1, const b2Vec2 &p2, const b2Color &color)
{
    const QVector<QPointF> points{toPixels(p1), toPixels(p2)};
    addNode(points, QSGGeometry::DrawLines, toQColor(color));
}

void DebugDraw::DrawTransform(const b2Transform &xf)
{
    const QPointF origin = toPixels(xf.p);
    // The axis scale is a length in meters, so the drawn axes grow with the world's scale.
    const float length = m_world.toPixels(m_axisScale);
    const b2Vec2 xAxis = xf.q.GetXAxis();
    const b2Vec2 yAxis = xf.q.GetYAxis();
    addNode({origin, origin + length * Box2DWorld::toQmlDirection(xAxis)},
            QSGGeometry::DrawLines, QColor(Qt::blue));
    addNode({origin, origin + length * Box2DWorld::toQmlDirection(yAxis)},
            QSGGeometry::DrawLines, QColor(Qt::yellow));
}

void DebugDraw::DrawPoint(const b2Vec2 &p, float size, const b2Color &color)
{
    const QPointF c = toPixels(p);
    // The size is already in pixels and is not converted: a size of 4 gives corners 2 pixels
    // either side of the centre.
    const qreal h = size / 2.0;
    addNode({c + QPointF(-h, -h), c + QPointF(h, -h), c + QPointF(h, h), c + QPointF(-h, h)},
            QSGGeometry::DrawTriangleFan, toQColor(color));
}

QPointF DebugDraw::toPixels(const b2Vec2 &meters) const
{
    return m_world.toPixels(meters);
}

QVector<QPointF> DebugDraw::circlePoints(const b2Vec2 &center, float radius, int first) const
{
    const QPointF c = toPixels(center);
    const float r = m_world.toPixels(radius);
    QVector<QPointF> points;
    points.reserve(circleSegments - first);
    // 30 steps go round once; the last two points lie on the first two, so
    // the outline closes over itself.
    for (int k = first; k < circleSegments; ++k) {
        // Each step is 12 degrees, so k = 30 gives 360 and k = 31 gives 372, the same direction as
        // 12.
        const float angle = float(2 * k * b2_pi / 30);
        points.append(QPointF(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle)));
    }
    return points;
}

QSGGeometryNode *DebugDraw::addNode(const QVector<QPointF> &points, unsigned int mode,
                                    const QColor &color, QSGNode *parent)
{
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), points.size());
    geometry->setDrawingMode(mode);
    geometry->setLineWidth(1);
    QSGGeometry::Point2D *vertices = geometry->vertexDataAsPoint2D();
    for (int i = 0; i < points.size(); ++i)
        vertices[i].set(float(points.at(i).x()), float(points.at(i).y()));

    auto *material = new QSGFlatColorMaterial;
    material->setColor(color);

    auto *node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setMaterial(material);
    // The node deletes its geometry and material with itself; without these flags both would leak
    // when the tree is torn down.
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    (parent ? parent : m_root)->appendChildNode(node);
    return node;
}

QColor DebugDraw::toQColor(const b2Color &color)
{
    // Box2D's channels run from 0 to 1 and the cast truncates, so 0.5 becomes 127.
    return QColor(int(color.r * 255), int(color.g * 255), int(color.b * 255), int(color.a * 255));
}

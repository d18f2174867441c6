#ifndef DEBUGDRAW_P_H
#define DEBUGDRAW_P_H

#include <box2d/box2d.h>

#include <QColor>
#include <QPointF>
#include <QSGGeometry>
#include <QVector>

class Box2DWorld;
class QSGGeometryNode;
class QSGNode;

// Turns Box2D's debug drawing into scene-graph nodes under one root, in
// pixels. Lives for one repaint of the debug view.
class DebugDraw : public b2Draw
{
public:
    DebugDraw(QSGNode *root, const Box2DWorld &world, float axisScale);

    void DrawPolygon(const b2Vec2 *vertices, int32 vertexCount, const b2Color &color) override;
    void DrawSolidPolygon(const b2Vec2 *vertices, int32 vertexCount, const b2Color &color) override;
    void DrawCircle(const b2Vec2 &center, float radius, const b2Color &color) override;
    void DrawSolidCircle(const b2Vec2 &center, float radius, const b2Vec2 &axis,
                         const b2Color &color) override;
    void DrawSegment(const b2Vec2 &p1, const b2Vec2 &p2, const b2Color &color) override;
    void DrawTransform(const b2Transform &xf) override;
    // Box2D 2.4 also marks points (chain vertices, joint ends): a filled
    // square `size` pixels across.
    void DrawPoint(const b2Vec2 &p, float size, const b2Color &color) override;

private:
    QPointF toPixels(const b2Vec2 &meters) const;
    // Pixels: the points of a circle outline, every 12 degrees, from k.
    QVector<QPointF> circlePoints(const b2Vec2 &center, float radius, int first) const;
    QSGGeometryNode *addNode(const QVector<QPointF> &points, unsigned int mode, const QColor &color,
                             QSGNode *parent = nullptr);

    static QColor toQColor(const b2Color &color);

    QSGNode *m_root;
    const Box2DWorld &m_world;
    float m_axisScale;
};

#endif // DEBUGDRAW_P_H

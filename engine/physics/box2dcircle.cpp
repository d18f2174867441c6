/*
 * Turns a circle placed by its bounding square into a Box2D circle in meters. A setter stores an
 * accepted, changed value before it rebuilds the fixture, since createShape() reads the members,
 * and signals last. createShape() returns null when acceptShape() refuses the converted values.
 */
#include "box2dcircle.h"

#include "box2dinput_p.h"
#include "box2dworld.h"

Box2DCircle::Box2DCircle(QObject *parent)
    : Box2DFixture(parent)
{
}

void Box2DCircle::setX(qreal x)
{
    if (!Box2DInput::acceptFinite("Circle", "x", x))
        return;
    if (m_x == x)
        return;
    m_x = x;
    recreateFixture();
    emit xChanged();
}

void Box2DCircle::setY(qreal y)
{
    if (!Box2DInput::acceptFinite("Circle", "y", y))
        return;
    if (m_y == y)
        return;
    m_y = y;
    recreateFixture();
    emit yChanged();
}

void Box2DCircle::setRadius(float radius)
{
    if (!Box2DInput::acceptNotNegative("Circle", "radius", radius))
        return;
    if (m_radius == radius)
        return;
    m_radius = radius;
    recreateFixture();
    emit radiusChanged();
}

std::unique_ptr<b2Shape> Box2DCircle::createShape()
{
    const Box2DWorld *w = world();
    const float radius = w->toMeters(double(m_radius));
    // The radius is part of the centre: x 10 and radius 32 give 42. Changing the radius therefore
    // moves the centre and keeps the top-left corner in place.
    const b2Vec2 centre = w->toMeters(QPointF(m_x + m_radius, m_y + m_radius));
    const bool finite = Box2DInput::isFinite(radius) && Box2DInput::isFinite(centre);
    if (!Box2DInput::acceptShape("Circle", finite, w->pixelsPerMeter()))
        return nullptr;
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = radius;
    shape->m_p = centre;
    return shape;
}

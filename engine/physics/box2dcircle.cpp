#include "box2dcircle.h"

#include "box2dworld.h"

Box2DCircle::Box2DCircle(QObject *parent)
    : Box2DFixture(parent)
{
}

void Box2DCircle::setX(qreal x)
{
    if (m_x == x)
        return;
    m_x = x;
    recreateFixture();
    emit xChanged();
}

void Box2DCircle::setY(qreal y)
{
    if (m_y == y)
        return;
    m_y = y;
    recreateFixture();
    emit yChanged();
}

void Box2DCircle::setRadius(float radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    recreateFixture();
    emit radiusChanged();
}

std::unique_ptr<b2Shape> Box2DCircle::createShape()
{
    const Box2DWorld *w = world();
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = w->toMeters(double(m_radius));
    shape->m_p = w->toMeters(QPointF(m_x + m_radius, m_y + m_radius));
    return shape;
}

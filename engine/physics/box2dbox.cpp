/*
 * Turns a rectangle kept in pixels and degrees into a Box2D polygon in meters. The setters share
 * one pattern: a value that acceptFinite() refuses or that equals the stored one ends the call
 * with no rebuild and no signal. Any other value is stored, then the fixture is rebuilt, then the
 * signal goes out. createShape() reads the stored members, so the store has to come before the
 * rebuild.
 */
#include "box2dbox.h"

#include "box2dinput_p.h"
#include "box2dworld.h"

Box2DBox::Box2DBox(QObject *parent)
    : Box2DFixture(parent)
{
}

void Box2DBox::setX(qreal x)
{
    if (!Box2DInput::acceptFinite("Box", "x", x))
        return;
    if (m_x == x)
        return;
    m_x = x;
    recreateFixture();
    emit xChanged();
}

void Box2DBox::setY(qreal y)
{
    if (!Box2DInput::acceptFinite("Box", "y", y))
        return;
    if (m_y == y)
        return;
    m_y = y;
    recreateFixture();
    emit yChanged();
}

void Box2DBox::setWidth(qreal width)
{
    if (!Box2DInput::acceptFinite("Box", "width", width))
        return;
    if (m_width == width)
        return;
    m_width = width;
    recreateFixture();
    emit widthChanged();
}

void Box2DBox::setHeight(qreal height)
{
    if (!Box2DInput::acceptFinite("Box", "height", height))
        return;
    if (m_height == height)
        return;
    m_height = height;
    recreateFixture();
    emit heightChanged();
}

void Box2DBox::setRotation(qreal rotation)
{
    if (!Box2DInput::acceptFinite("Box", "rotation", rotation))
        return;
    if (m_rotation == rotation)
        return;
    m_rotation = rotation;
    recreateFixture();
    emit rotationChanged();
}

std::unique_ptr<b2Shape> Box2DBox::createShape()
{
    const Box2DWorld *w = world();
    // Box2D needs a box of some size; a zero box becomes a 1 cm square.
    const float minimumHalfSize = 0.005f;
    // SetAsBox() takes half extents. A negative width also ends at the minimum, not at a mirrored
    // box.
    const float halfWidth = qMax(w->toMeters(float(m_width / 2.0)), minimumHalfSize);
    const float halfHeight = qMax(w->toMeters(float(m_height / 2.0)), minimumHalfSize);
    // The middle of the unrotated box: x 10 and width 40 give 30. The rotation turns about this
    // point, so it never shifts the centre.
    const b2Vec2 center = w->toMeters(QPointF(m_x + m_width / 2.0, m_y + m_height / 2.0));
    // Checked again after conversion, as a finite qreal can still be too large for a float.
    const bool finite = Box2DInput::isFinite(halfWidth) && Box2DInput::isFinite(halfHeight) && Box2DInput::isFinite(center);
    if (!Box2DInput::acceptShape("Box", finite, w->pixelsPerMeter()))
        return nullptr;
    auto shape = std::make_unique<b2PolygonShape>();
    shape->SetAsBox(halfWidth, halfHeight, center, Box2DWorld::toRadians(m_rotation));
    return shape;
}

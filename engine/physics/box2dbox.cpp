#include "box2dbox.h"

#include "box2dworld.h"

Box2DBox::Box2DBox(QObject *parent)
    : Box2DFixture(parent)
{
}

#define BOX2DBOX_SETTER(Name, member, signal) \
    void Box2DBox::Name(qreal value) \
    { \
        if (member == value) \
            return; \
        member = value; \
        recreateFixture(); \
        emit signal(); \
    }

BOX2DBOX_SETTER(setX, m_x, xChanged)
BOX2DBOX_SETTER(setY, m_y, yChanged)
BOX2DBOX_SETTER(setWidth, m_width, widthChanged)
BOX2DBOX_SETTER(setHeight, m_height, heightChanged)
BOX2DBOX_SETTER(setRotation, m_rotation, rotationChanged)

b2Shape *Box2DBox::createShape()
{
    const Box2DWorld *w = world();
    // Box2D needs a box of some size; a zero box becomes a 1 cm square.
    const float minimumHalfSize = 0.005f;
    const float halfWidth = qMax(w->toMeters(float(m_width / 2.0)), minimumHalfSize);
    const float halfHeight = qMax(w->toMeters(float(m_height / 2.0)), minimumHalfSize);
    const b2Vec2 center = w->toMeters(QPointF(m_x + m_width / 2.0, m_y + m_height / 2.0));
    auto *shape = new b2PolygonShape;
    shape->SetAsBox(halfWidth, halfHeight, center, Box2DWorld::toRadians(m_rotation));
    return shape;
}

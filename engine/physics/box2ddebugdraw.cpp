/*
 * Repaints a world's debug picture after its steps. The world's stepped signal requests an update
 * while the item is visible and not fully transparent, and the scene graph then calls
 * updatePaintNode(), which builds a new node tree through a short-lived DebugDraw.
 */
#include "box2ddebugdraw.h"

#include "box2dworld.h"
#include "debugdraw_p.h"

#include <QSGTransformNode>

Box2DDebugDraw::Box2DDebugDraw(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setWorld(Box2DWorld::defaultWorld());
}

void Box2DDebugDraw::setAxisScale(qreal scale)
{
    if (m_axisScale == scale)
        return;
    m_axisScale = scale;
    emit axisScaleChanged();
}

void Box2DDebugDraw::setFlags(int flags)
{
    if (m_flags == flags)
        return;
    m_flags = flags;
    emit flagsChanged();
}

void Box2DDebugDraw::setWorld(Box2DWorld *world)
{
    if (m_world == world)
        return;
    // Without this, steps of the former world would go on requesting repaints.
    if (m_world)
        disconnect(m_world, nullptr, this, nullptr);
    m_world = world;
    if (world)
        connect(world, &Box2DWorld::stepped, this, &Box2DDebugDraw::onWorldStepped);
    emit worldChanged();
}

void Box2DDebugDraw::onWorldStepped()
{
    if (isVisible() && opacity() > 0)
        update();
}

QSGNode *Box2DDebugDraw::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The picture changes with every step; nothing is worth keeping.
    delete oldNode;
    if (!m_world)
        return nullptr;
    auto *root = new QSGTransformNode;
    DebugDraw draw(root, *m_world, float(m_axisScale));
    draw.SetFlags(uint32(m_flags));
    b2World &world = m_world->world();
    world.SetDebugDraw(&draw);
    world.DebugDraw();
    // `draw` lives on this stack frame, so the world must let go of it before the function
    // returns.
    world.SetDebugDraw(nullptr);
    return root;
}

/*
 * Forwards to Box2DWorld's static accessors and keeps no state, so every instance sees the same
 * world.
 */
#include "box2dstatic.h"

#include "box2dworld.h"

Box2DStatic::Box2DStatic(QObject *parent)
    : QObject(parent)
{
}

Box2DWorld *Box2DStatic::defaultWorld() const
{
    return Box2DWorld::defaultWorld();
}

void Box2DStatic::setDefaultWorld(Box2DWorld *currentWorld)
{
    Box2DWorld::setDefaultWorld(currentWorld);
}

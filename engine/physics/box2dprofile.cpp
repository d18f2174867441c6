/*
 * Reads Box2D's timings from the world on every call and caches none, so a value belongs to the
 * latest step.
 */
#include "box2dprofile.h"

#include <box2d/box2d.h>

// The world is borrowed, not owned, and has to outlive any reading of the timings below.
Box2DProfile::Box2DProfile(b2World *world, QObject *parent)
    : QObject(parent)
    , m_world(world)
{
}

float Box2DProfile::step() const { return m_world->GetProfile().step; }
float Box2DProfile::collide() const { return m_world->GetProfile().collide; }
float Box2DProfile::solve() const { return m_world->GetProfile().solve; }
float Box2DProfile::solveInit() const { return m_world->GetProfile().solveInit; }
float Box2DProfile::solveVelocity() const { return m_world->GetProfile().solveVelocity; }
float Box2DProfile::solvePosition() const { return m_world->GetProfile().solvePosition; }
float Box2DProfile::broadphase() const { return m_world->GetProfile().broadphase; }
float Box2DProfile::solveTOI() const { return m_world->GetProfile().solveTOI; }

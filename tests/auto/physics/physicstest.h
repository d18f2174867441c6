#ifndef PHYSICSTEST_H
#define PHYSICSTEST_H

#include "box2dbody.h"
#include "box2dfixture.h"
#include "box2dworld.h"
#include "testengine.h"

#include <QtTest>

// Steps by hand at a fixed time step, so a test's outcome never depends on
// real-time ticks.
inline void stepWorld(Box2DWorld *world, int steps, float dt = 1.0f / 60.0f)
{
    for (int i = 0; i < steps; ++i)
        world->step(dt);
}

#endif // PHYSICSTEST_H

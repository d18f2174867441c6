/*
 * Passes the hits of a world's ray cast on as a Qt signal, converting Box2D's meters to pixels,
 * and answers Box2D with a fraction that the signal's handler may just have changed.
 */
#include "box2draycast.h"

#include "box2dbody.h"
#include "box2dfixture.h"
#include "box2dinput_p.h"
#include "box2dworld.h"

Box2DRayCast::Box2DRayCast(QObject *parent)
    : QObject(parent)
{
}

void Box2DRayCast::setMaxFraction(float maxFraction)
{
    if (!Box2DInput::acceptFinite("RayCast", "maxFraction", maxFraction))
        return;
    m_maxFraction = maxFraction;
}

float Box2DRayCast::ReportFixture(b2Fixture *fixture, const b2Vec2 &point, const b2Vec2 &normal,
                                  float fraction)
{
    Box2DFixture *box2dFixture = Box2DFixture::fromFixture(fixture);
    const Box2DWorld *world = box2dFixture->getBody()->world();
    // The normal scales like a length, so it comes out pixelsPerMeter long.
    emit fixtureReported(box2dFixture, world->toPixels(point), world->toPixels(normal), fraction);
    // Read after the emit, so a directly connected handler steers this very hit. The value
    // persists: a handler that writes 0.4 also makes the next cast start at 0.4.
    return m_maxFraction;
}

#ifndef CONTACTLISTENER_H
#define CONTACTLISTENER_H

#include <box2d/box2d.h>

#include "box2dcontact.h"

#include <QHash>
#include <QPair>
#include <QVector>

class Box2DFixture;
class Box2DWorld;

// Box2D reports contacts while its world is locked inside Step; the world
// queues them here and emits them once the step is over. QML hears of a pair
// of fixtures once when they start touching and once when they stop, though
// Box2D may keep several contacts between them (chain segments).
class ContactListener : public b2ContactListener
{
public:
    struct Event
    {
        enum Type { Begin = 0, End = 1 };
        int type = Begin;
        // Null once the fixture went away; such a record is skipped.
        Box2DFixture *fixtureA = nullptr;
        Box2DFixture *fixtureB = nullptr;
        // Unit normal from A to B in Box2D's frame (begin events only).
        float normalX = 0.0f;
        float normalY = 0.0f;
    };

    explicit ContactListener(Box2DWorld *world);

    void BeginContact(b2Contact *contact) override;
    void EndContact(b2Contact *contact) override;
    void PreSolve(b2Contact *contact, const b2Manifold *oldManifold) override;
    void PostSolve(b2Contact *contact, const b2ContactImpulse *impulse) override;

    QVector<Event> &events() { return m_events; }
    void removeEventsOf(Box2DFixture *fixture);

private:
    using FixturePair = QPair<Box2DFixture *, Box2DFixture *>;
    static FixturePair pairOf(b2Contact *contact);

    QVector<Event> m_events;
    // Touching Box2D contacts per pair of fixtures, the lower address first.
    QHash<FixturePair, int> m_touching;
    Box2DWorld *m_world;
    // Handed to every preSolve and postSolve; valid only during the signal.
    Box2DContact m_contact;
};

#endif // CONTACTLISTENER_H

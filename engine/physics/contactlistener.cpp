#include "contactlistener.h"

#include "box2dfixture.h"
#include "box2dworld.h"

#include <QQmlEngine>

namespace {

Box2DFixture *toBox2DFixture(b2Fixture *fixture)
{
    return reinterpret_cast<Box2DFixture *>(fixture->GetUserData().pointer);
}

} // namespace

ContactListener::ContactListener(Box2DWorld *world)
    : m_world(world)
{
    // Owned here; QML only borrows it during a signal.
    QQmlEngine::setObjectOwnership(&m_contact, QQmlEngine::CppOwnership);
}

void ContactListener::BeginContact(b2Contact *contact)
{
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    Event event;
    event.type = Event::Begin;
    event.fixtureA = toBox2DFixture(contact->GetFixtureA());
    event.fixtureB = toBox2DFixture(contact->GetFixtureB());
    event.normalX = manifold.normal.x;
    event.normalY = manifold.normal.y;
    m_events.append(event);
}

void ContactListener::EndContact(b2Contact *contact)
{
    Event event;
    event.type = Event::End;
    event.fixtureA = toBox2DFixture(contact->GetFixtureA());
    event.fixtureB = toBox2DFixture(contact->GetFixtureB());
    m_events.append(event);
}

void ContactListener::PreSolve(b2Contact *contact, const b2Manifold *)
{
    m_contact.setContact(contact);
    emit m_world->preSolve(&m_contact);
}

void ContactListener::PostSolve(b2Contact *contact, const b2ContactImpulse *)
{
    m_contact.setContact(contact);
    emit m_world->postSolve(&m_contact);
}

void ContactListener::removeEventsOf(Box2DFixture *fixture)
{
    // Marked rather than erased: the world may be walking the queue while a
    // signal handler makes a fixture go away.
    for (int i = m_events.size() - 1; i >= 0; --i) {
        Event &event = m_events[i];
        if (event.fixtureA == fixture || event.fixtureB == fixture) {
            event.fixtureA = nullptr;
            event.fixtureB = nullptr;
        }
    }
}

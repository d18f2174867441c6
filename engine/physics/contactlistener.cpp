/*
 * Counts the touching Box2D contacts of each fixture pair and queues a begin event when a count
 * rises from zero and an end event when it falls back. Solver callbacks skip the queue: they point
 * one shared contact object at the current contact and signal through the world at once.
 */
#include "contactlistener.h"

#include "box2dfixture.h"
#include "box2dworld.h"

#include <QQmlEngine>

ContactListener::ContactListener(Box2DWorld *world)
    : m_world(world)
{
    // Owned here; QML only borrows it during a signal.
    QQmlEngine::setObjectOwnership(&m_contact, QQmlEngine::CppOwnership);
    // Pairs already touching end once, though their beginning went unheard.
    for (b2Contact *contact = world->world().GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching())
            ++m_touching[pairOf(contact)];
    }
}

// Sorting by address gives a contact between A and B the same key as one between B and A, so both
// feed one count.
ContactListener::FixturePair ContactListener::pairOf(b2Contact *contact)
{
    Box2DFixture *a = Box2DFixture::fromFixture(contact->GetFixtureA());
    Box2DFixture *b = Box2DFixture::fromFixture(contact->GetFixtureB());
    return a < b ? FixturePair(a, b) : FixturePair(b, a);
}

void ContactListener::BeginContact(b2Contact *contact)
{
    // A new pair starts at 0, so its first contact makes 1 and is queued; a second chain segment
    // makes 2 and stays silent.
    if (++m_touching[pairOf(contact)] > 1)
        return;
    b2WorldManifold manifold;
    // Copied now, because the contact may have changed or gone by the time the queue is read.
    contact->GetWorldManifold(&manifold);
    Event event;
    event.type = Event::Begin;
    event.fixtureA = Box2DFixture::fromFixture(contact->GetFixtureA());
    event.fixtureB = Box2DFixture::fromFixture(contact->GetFixtureB());
    event.normalX = manifold.normal.x;
    event.normalY = manifold.normal.y;
    m_events.append(event);
}

void ContactListener::EndContact(b2Contact *contact)
{
    const auto touching = m_touching.find(pairOf(contact));
    // From a count of 2, the first end leaves 1 and returns; the second reaches 0 and is queued. A
    // pair without a count still queues its end.
    if (touching != m_touching.end() && --touching.value() > 0)
        return;
    if (touching != m_touching.end())
        m_touching.erase(touching);
    Event event;
    event.type = Event::End;
    event.fixtureA = Box2DFixture::fromFixture(contact->GetFixtureA());
    event.fixtureB = Box2DFixture::fromFixture(contact->GetFixtureB());
    m_events.append(event);
}

void ContactListener::PreSolve(b2Contact *contact, const b2Manifold *)
{
    if (!m_world->hasPreSolveReceivers())
        return;
    m_contact.setContact(contact);
    emit m_world->preSolve(&m_contact);
}

void ContactListener::PostSolve(b2Contact *contact, const b2ContactImpulse *)
{
    if (!m_world->hasPostSolveReceivers())
        return;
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
    // A count left behind would be inherited by a later fixture at the same address and swallow
    // its first begin event.
    for (auto it = m_touching.begin(); it != m_touching.end();) {
        if (it.key().first == fixture || it.key().second == fixture)
            it = m_touching.erase(it);
        else
            ++it;
    }
}

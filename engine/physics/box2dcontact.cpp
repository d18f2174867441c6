/*
 * Forwards reads and writes to the b2Contact that setContact() last stored, a plain pointer this
 * object does not own. With no contact, getters answer false, null or 0 and setters do nothing. No
 * value is cached and the properties have no change signal, so a binding is not told when Box2D
 * changes one.
 */
#include "box2dcontact.h"

#include "box2dfixture.h"
#include "box2dinput_p.h"

#include <box2d/box2d.h>

Box2DContact::Box2DContact(QObject *parent)
    : QObject(parent)
{
}

bool Box2DContact::isEnabled() const
{
    return m_contact && m_contact->IsEnabled();
}

void Box2DContact::setEnabled(bool enabled)
{
    // Box2D enables the contact again at its next update, so a contact that should stay off must
    // be disabled in every preSolve.
    if (m_contact)
        m_contact->SetEnabled(enabled);
}

Box2DFixture *Box2DContact::fixtureA() const
{
    return m_contact ? Box2DFixture::fromFixture(m_contact->GetFixtureA()) : nullptr;
}

Box2DFixture *Box2DContact::fixtureB() const
{
    return m_contact ? Box2DFixture::fromFixture(m_contact->GetFixtureB()) : nullptr;
}

int Box2DContact::childIndexA() const
{
    return m_contact ? m_contact->GetChildIndexA() : 0;
}

int Box2DContact::childIndexB() const
{
    return m_contact ? m_contact->GetChildIndexB() : 0;
}

double Box2DContact::friction() const
{
    return m_contact ? m_contact->GetFriction() : 0.0;
}

void Box2DContact::setFriction(double friction)
{
    // Tested before the contact, so a bad value is refused even when there is none to write to.
    if (!Box2DInput::acceptFinite("Contact", "friction", friction))
        return;
    // Replaces the mixed value on this contact alone and lasts over later steps until
    // resetFriction() or another write; the fixtures keep their own friction.
    if (m_contact)
        m_contact->SetFriction(float(friction));
}

double Box2DContact::restitution() const
{
    return m_contact ? m_contact->GetRestitution() : 0.0;
}

void Box2DContact::setRestitution(double restitution)
{
    if (!Box2DInput::acceptFinite("Contact", "restitution", restitution))
        return;
    // Like friction, this stays on the contact until it is reset or written again.
    if (m_contact)
        m_contact->SetRestitution(float(restitution));
}

double Box2DContact::tangentSpeed() const
{
    return m_contact ? m_contact->GetTangentSpeed() : 0.0;
}

void Box2DContact::setTangentSpeed(double speed)
{
    if (!Box2DInput::acceptFinite("Contact", "tangentSpeed", speed))
        return;
    if (m_contact)
        m_contact->SetTangentSpeed(float(speed));
}

bool Box2DContact::isTouching() const
{
    return m_contact && m_contact->IsTouching();
}

void Box2DContact::resetFriction()
{
    if (m_contact)
        m_contact->ResetFriction();
}

void Box2DContact::resetRestitution()
{
    if (m_contact)
        m_contact->ResetRestitution();
}

/*
 * Drags body B towards a target with a Box2D mouse joint and supplies body A itself when none is
 * set. A change of bodyB runs jointBodyBChanged(), which either makes a ground body in B's world
 * or lets followBodyBWorld() bring the earlier one along. The setters store a value first and then
 * update the live joint, if any; createJoint() reads the same fields.
 */
#include "box2dmousejoint.h"

#include "box2dbody.h"
#include "box2dinput_p.h"
#include "box2dspring_p.h"
#include "box2dworld.h"

#include <box2d/box2d.h>

Box2DMouseJoint::Box2DMouseJoint(QObject *parent)
    : Box2DJoint(MouseJoint, parent)
{
    connect(this, &Box2DJoint::bodyBChanged, this, &Box2DMouseJoint::jointBodyBChanged);
}

void Box2DMouseJoint::setTarget(const QPointF &target)
{
    if (!Box2DInput::acceptFinite("MouseJoint", "target", target))
        return;
    if (samePoint(m_target, target))
        return;
    m_target = target;
    if (b2MouseJoint *joint = mouseJoint())
        joint->SetTarget(toMeters(target));
    emit targetChanged();
}

void Box2DMouseJoint::setMaxForce(float force)
{
    if (!Box2DInput::acceptNotNegative("MouseJoint", "maxForce", force))
        return;
    if (m_maxForce == force)
        return;
    m_maxForce = force;
    if (b2MouseJoint *joint = mouseJoint())
        joint->SetMaxForce(toMeters(double(force)));
    emit maxForceChanged();
}

void Box2DMouseJoint::setFrequencyHz(float frequency)
{
    if (!Box2DInput::acceptNotNegative("MouseJoint", "frequencyHz", frequency))
        return;
    if (m_frequencyHz == frequency)
        return;
    m_frequencyHz = frequency;
    applySpring();
    emit frequencyHzChanged();
}

void Box2DMouseJoint::setDampingRatio(float ratio)
{
    if (!Box2DInput::acceptNotNegative("MouseJoint", "dampingRatio", ratio))
        return;
    if (m_dampingRatio == ratio)
        return;
    m_dampingRatio = ratio;
    applySpring();
    emit dampingRatioChanged();
}

b2Joint *Box2DMouseJoint::createJoint()
{
    b2MouseJointDef def;
    def.target = toMeters(m_target);
    def.maxForce = toMeters(double(m_maxForce));
    // Stiffness and damping depend on the masses as well as on both spring settings, so this needs
    // both bodies. A static ground body has mass 0, which leaves body B's mass to decide.
    b2LinearStiffness(def.stiffness, def.damping, m_frequencyHz, m_dampingRatio, b2BodyA(), b2BodyB());
    return createJointFrom(def);
}

void Box2DMouseJoint::jointBodyBChanged()
{
    // Without this, the previous body's world changes would go on calling followBodyBWorld().
    if (m_watchedBodyB)
        disconnect(m_watchedBodyB, &Box2DBody::worldChanged, this, &Box2DMouseJoint::followBodyBWorld);
    m_watchedBodyB = bodyB();
    // With bodyB cleared, an existing ground body stays on as body A for the next one.
    if (!m_watchedBodyB)
        return;
    connect(m_watchedBodyB, &Box2DBody::worldChanged, this, &Box2DMouseJoint::followBodyBWorld);

    if (!bodyA()) {
        auto *ground = new Box2DBody(this);
        // The QML engine calls this only for objects it creates itself, so a body made in C++
        // needs it by hand.
        ground->componentComplete();
        ground->setWorld(m_watchedBodyB->world());
        m_groundBody = ground;
        setBodyA(ground);
    } else {
        followBodyBWorld();
    }
}

void Box2DMouseJoint::followBodyBWorld()
{
    // Only the joint's own ground body is moved; a body A set from outside is left alone, and a
    // world already shared needs no rebuild.
    if (!m_groundBody || bodyA() != m_groundBody || !bodyB()
        || m_groundBody->world() == bodyB()->world()) {
        return;
    }
    // Moving the ground body destroys its Box2D body; the joint goes first so
    // that Box2D does not take this object along with it.
    destroyJoint();
    m_groundBody->setWorld(bodyB()->world());
    initialize();
}

b2MouseJoint *Box2DMouseJoint::mouseJoint() const
{
    return static_cast<b2MouseJoint *>(joint());
}

void Box2DMouseJoint::applySpring()
{
    // Either spring setting changes both Box2D values, so they are recomputed together.
    if (b2MouseJoint *joint = mouseJoint())
        applyLinearSpring(joint, m_frequencyHz, m_dampingRatio);
}

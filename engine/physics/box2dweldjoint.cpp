/*
 * Keeps the weld's settings and builds a Box2D weld joint from them. Changes to the frequency or
 * damping ratio reach a live joint through applySpring(), while the reference angle enters Box2D
 * only through the definition in createJoint().
 */
#include "box2dweldjoint.h"

#include "box2dinput_p.h"
#include "box2dspring_p.h"
#include "box2dworld.h"

#include <box2d/box2d.h>

Box2DWeldJoint::Box2DWeldJoint(QObject *parent)
    : Box2DAnchoredJoint(WeldJoint, parent)
{
}

void Box2DWeldJoint::setReferenceAngle(float angle)
{
    if (!Box2DInput::acceptFinite("WeldJoint", "referenceAngle", angle))
        return;
    // Cleared even when the value is unchanged, so that an explicit 0 replaces the angle taken
    // from the bodies.
    m_defaultReferenceAngle = false;
    if (m_referenceAngle == angle)
        return;
    m_referenceAngle = angle;
    emit referenceAngleChanged();
}

void Box2DWeldJoint::setFrequencyHz(float frequency)
{
    if (!Box2DInput::acceptFinite("WeldJoint", "frequencyHz", frequency))
        return;
    if (m_frequencyHz == frequency)
        return;
    m_frequencyHz = frequency;
    applySpring();
    emit frequencyHzChanged();
}

void Box2DWeldJoint::setDampingRatio(float ratio)
{
    if (!Box2DInput::acceptFinite("WeldJoint", "dampingRatio", ratio))
        return;
    if (m_dampingRatio == ratio)
        return;
    m_dampingRatio = ratio;
    applySpring();
    emit dampingRatioChanged();
}

b2Joint *Box2DWeldJoint::createJoint()
{
    b2WeldJointDef def;
    def.localAnchorA = localAnchorAInMeters();
    def.localAnchorB = localAnchorBAtAnchorA(def.localAnchorA);
    def.referenceAngle = m_defaultReferenceAngle ? angleBetweenBodies()
                                                 : Box2DWorld::toRadians(m_referenceAngle);
    // No joint exists yet for applyAngularSpring() to work on, so the spring is computed from the
    // two bodies directly. At 0 Hz stiffness and damping both come out as 0, which Box2D treats as
    // a rigid weld.
    b2AngularStiffness(def.stiffness, def.damping, m_frequencyHz, m_dampingRatio, b2BodyA(), b2BodyB());
    return createJointFrom(def);
}

b2WeldJoint *Box2DWeldJoint::weldJoint() const
{
    return static_cast<b2WeldJoint *>(joint());
}

// Hands over stiffness and damping together, because both depend on the frequency: doubling it
// makes the stiffness four times as large and the damping twice.
void Box2DWeldJoint::applySpring()
{
    if (b2WeldJoint *joint = weldJoint())
        applyAngularSpring(joint, m_frequencyHz, m_dampingRatio);
}

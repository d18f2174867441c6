/*
 * Keeps a wheel's axis, motor and suspension settings in QML's units and carries them over to a
 * Box2D wheel joint. Motor and spring setters update a live joint directly, while the axis is used
 * only when createJoint() fills in the definition. Speeds and torques are converted on the way in,
 * and translation and sliding speed are converted back to pixels when read.
 */
#include "box2dwheeljoint.h"

#include "box2dinput_p.h"
#include "box2dspring_p.h"
#include "box2dworld.h"

#include <box2d/box2d.h>

#include <cfloat>

Box2DWheelJoint::Box2DWheelJoint(QObject *parent)
    : Box2DAnchoredJoint(WheelJoint, parent)
{
}

void Box2DWheelJoint::setLocalAxisA(const QPointF &axis)
{
    if (!Box2DInput::acceptFinite("WheelJoint", "localAxisA", axis))
        return;
    // Cleared before the comparison, so any accepted write makes createJoint() use the stored
    // axis, even one equal to the point already held.
    m_defaultLocalAxisA = false;
    if (samePoint(m_localAxisA, axis))
        return;
    m_localAxisA = axis;
    emit localAxisAChanged();
}

void Box2DWheelJoint::setEnableMotor(bool enable)
{
    if (m_enableMotor == enable)
        return;
    m_enableMotor = enable;
    // Without a joint the flag just waits in the member for createJoint().
    if (b2WheelJoint *joint = wheelJoint())
        joint->EnableMotor(enable);
    emit enableMotorChanged();
}

void Box2DWheelJoint::setMaxMotorTorque(float torque)
{
    if (!Box2DInput::acceptFinite("WheelJoint", "maxMotorTorque", torque))
        return;
    if (m_maxMotorTorque == torque)
        return;
    m_maxMotorTorque = torque;
    if (b2WheelJoint *joint = wheelJoint())
        joint->SetMaxMotorTorque(toBox2DMaxTorque(torque));
    emit maxMotorTorqueChanged();
}

void Box2DWheelJoint::setMotorSpeed(float speed)
{
    if (!Box2DInput::acceptFinite("WheelJoint", "motorSpeed", speed))
        return;
    if (m_motorSpeed == speed)
        return;
    m_motorSpeed = speed;
    if (b2WheelJoint *joint = wheelJoint())
        joint->SetMotorSpeed(Box2DWorld::toRadians(speed));
    emit motorSpeedChanged();
}

void Box2DWheelJoint::setFrequencyHz(float frequency)
{
    if (!Box2DInput::acceptFinite("WheelJoint", "frequencyHz", frequency))
        return;
    if (m_frequencyHz == frequency)
        return;
    m_frequencyHz = frequency;
    // Stiffness and damping both follow from the frequency, so the whole spring is computed again.
    applySpring();
    emit frequencyHzChanged();
}

void Box2DWheelJoint::setDampingRatio(float ratio)
{
    if (!Box2DInput::acceptFinite("WheelJoint", "dampingRatio", ratio))
        return;
    if (m_dampingRatio == ratio)
        return;
    m_dampingRatio = ratio;
    applySpring();
    emit dampingRatioChanged();
}

float Box2DWheelJoint::getJointTranslation() const
{
    const b2WheelJoint *joint = wheelJoint();
    // A wheel without a joint reads 0, just like one resting at its anchor.
    return joint ? toPixels(joint->GetJointTranslation()) : 0.0f;
}

float Box2DWheelJoint::getJointSpeed() const
{
    const b2WheelJoint *joint = wheelJoint();
    // This is the speed of sliding along the axis, not the wheel's spin, which motorSpeed drives.
    return joint ? toPixels(joint->GetJointLinearSpeed()) : 0.0f;
}

b2Joint *Box2DWheelJoint::createJoint()
{
    b2WheelJointDef def;
    def.localAnchorA = localAnchorAInMeters();
    // Derived from anchor A, which therefore has to be set first.
    def.localAnchorB = localAnchorBAtAnchorA(def.localAnchorA);
    // An axis never written is left out, so the definition keeps Box2D's own default of (1, 0) and
    // not the stored (0, 0).
    if (!m_defaultLocalAxisA) {
        // Box2D takes the wheel's axis as given; it must be a unit vector.
        def.localAxisA = Box2DWorld::toBox2DDirection(m_localAxisA);
        // Dividing by the length needs one that is not practically zero. The axis (3, 4) turns
        // into (3, -4) with y up, has length 5 and ends as (0.6, -0.8).
        if (def.localAxisA.Length() >= FLT_EPSILON)
            def.localAxisA.Normalize();
    }
    def.enableMotor = m_enableMotor;
    def.maxMotorTorque = toBox2DMaxTorque(m_maxMotorTorque);
    def.motorSpeed = Box2DWorld::toRadians(m_motorSpeed);
    // Uses the bodies' masses, where the weld uses their rotational inertia. With the default 2 Hz
    // and ratio 0.7 the wheel is sprung even if QML sets neither. At 0 Hz the stiffness is 0 and
    // no spring holds the wheel along its axis, the opposite of the weld, which turns rigid.
    b2LinearStiffness(def.stiffness, def.damping, m_frequencyHz, m_dampingRatio, b2BodyA(), b2BodyB());
    return createJointFrom(def);
}

b2WheelJoint *Box2DWheelJoint::wheelJoint() const
{
    return static_cast<b2WheelJoint *>(joint());
}

void Box2DWheelJoint::applySpring()
{
    // Does nothing before creation, as createJoint() computes the spring from the same two
    // members.
    if (b2WheelJoint *joint = wheelJoint())
        applyLinearSpring(joint, m_frequencyHz, m_dampingRatio);
}

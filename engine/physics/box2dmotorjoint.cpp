/*
 * Keeps a motor joint's settings in pixels and degrees and hands them to Box2D in metres and
 * radians. A setter turns away a non-finite value, stores a changed one, passes it to the live
 * joint if there is one and then signals. createJoint() builds a new joint from the same fields,
 * so values written earlier are not lost. Force, torque and correction factor take the same
 * clamping helpers on both paths.
 */
#include "box2dmotorjoint.h"

#include "box2dinput_p.h"
#include "box2dworld.h"

#include <box2d/box2d.h>

Box2DMotorJoint::Box2DMotorJoint(QObject *parent)
    : Box2DJoint(MotorJoint, parent)
{
}

void Box2DMotorJoint::setLinearOffset(const QPointF &offset)
{
    if (!Box2DInput::acceptFinite("MotorJoint", "linearOffset", offset))
        return;
    // Cleared before the equality test: writing (0, 0), the initial value, must still count as a
    // chosen offset, or createJoint() would take one from the bodies.
    m_defaultLinearOffset = false;
    if (samePoint(m_linearOffset, offset))
        return;
    m_linearOffset = offset;
    if (b2MotorJoint *joint = motorJoint())
        joint->SetLinearOffset(toMeters(offset));
    emit linearOffsetChanged();
}

void Box2DMotorJoint::setAngularOffset(float offset)
{
    if (!Box2DInput::acceptFinite("MotorJoint", "angularOffset", offset))
        return;
    m_defaultAngularOffset = false;
    if (m_angularOffset == offset)
        return;
    m_angularOffset = offset;
    if (b2MotorJoint *joint = motorJoint())
        joint->SetAngularOffset(Box2DWorld::toRadians(offset));
    emit angularOffsetChanged();
}

void Box2DMotorJoint::setMaxForce(float force)
{
    if (!Box2DInput::acceptFinite("MotorJoint", "maxForce", force))
        return;
    if (m_maxForce == force)
        return;
    m_maxForce = force;
    if (b2MotorJoint *joint = motorJoint())
        joint->SetMaxForce(box2DForce());
    emit maxForceChanged();
}

void Box2DMotorJoint::setMaxTorque(float torque)
{
    if (!Box2DInput::acceptFinite("MotorJoint", "maxTorque", torque))
        return;
    if (m_maxTorque == torque)
        return;
    m_maxTorque = torque;
    if (b2MotorJoint *joint = motorJoint())
        joint->SetMaxTorque(box2DTorque());
    emit maxTorqueChanged();
}

void Box2DMotorJoint::setCorrectionFactor(float factor)
{
    if (!Box2DInput::acceptFinite("MotorJoint", "correctionFactor", factor))
        return;
    if (m_correctionFactor == factor)
        return;
    m_correctionFactor = factor;
    if (b2MotorJoint *joint = motorJoint())
        joint->SetCorrectionFactor(box2DCorrectionFactor());
    emit correctionFactorChanged();
}

b2Joint *Box2DMotorJoint::createJoint()
{
    b2MotorJointDef def;
    // Without a written offset the joint holds body B where it is now, seen from body A. The
    // property is not updated and still reads (0, 0).
    def.linearOffset = m_defaultLinearOffset ? b2BodyA()->GetLocalPoint(b2BodyB()->GetPosition())
                                             : toMeters(m_linearOffset);
    // The bodies' angles are already Box2D radians, so only the written value needs converting.
    def.angularOffset = m_defaultAngularOffset ? b2BodyB()->GetAngle() - b2BodyA()->GetAngle()
                                               : Box2DWorld::toRadians(m_angularOffset);
    def.maxForce = box2DForce();
    def.maxTorque = box2DTorque();
    def.correctionFactor = box2DCorrectionFactor();
    return createJointFrom(def);
}

// Box2D stops the process on values outside these ranges.
float Box2DMotorJoint::box2DForce() const
{
    // Only Box2D's copy is clamped: a maxForce of -5 reads back as -5 while the joint gets 0.
    return qMax(0.0f, toMeters(double(m_maxForce)));
}

float Box2DMotorJoint::box2DTorque() const
{
    return qMax(0.0f, toBox2DMaxTorque(m_maxTorque));
}

float Box2DMotorJoint::box2DCorrectionFactor() const
{
    // A factor of 1.5 reaches Box2D as 1, and -0.2 as 0.
    return qBound(0.0f, m_correctionFactor, 1.0f);
}

b2MotorJoint *Box2DMotorJoint::motorJoint() const
{
    return static_cast<b2MotorJoint *>(joint());
}

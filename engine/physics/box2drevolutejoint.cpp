/*
 * Keeps a hinge's settings in QML's units and carries them over to a Box2D revolute joint. The
 * limit and motor setters store their value whether or not a joint exists and pass it on at once
 * to a live one; createJoint() hands over everything stored when the joint is built. The reference
 * angle takes only the second path. Both ways use the same conversions, so a joint behaves alike
 * whether a property was written before or after its creation.
 */
#include "box2drevolutejoint.h"

#include "box2dinput_p.h"
#include "box2dworld.h"

#include <box2d/box2d.h>

Box2DRevoluteJoint::Box2DRevoluteJoint(QObject *parent)
    : Box2DAnchoredJoint(RevoluteJoint, parent)
{
}

void Box2DRevoluteJoint::setReferenceAngle(float angle)
{
    if (!Box2DInput::acceptFinite("RevoluteJoint", "referenceAngle", angle))
        return;
    // Cleared before the equality test: writing 0, which is also the stored default, must still
    // count as an explicit angle for createJoint().
    m_defaultReferenceAngle = false;
    if (m_referenceAngle == angle)
        return;
    m_referenceAngle = angle;
    emit referenceAngleChanged();
}

void Box2DRevoluteJoint::setEnableLimit(bool enable)
{
    if (m_enableLimit == enable)
        return;
    m_enableLimit = enable;
    // Null until the joint is built; the stored flag then reaches Box2D through createJoint().
    if (b2RevoluteJoint *joint = revoluteJoint())
        joint->EnableLimit(enable);
    emit enableLimitChanged();
}

void Box2DRevoluteJoint::setLowerAngle(float angle)
{
    if (!Box2DInput::acceptFinite("RevoluteJoint", "lowerAngle", angle))
        return;
    if (m_lowerAngle == angle)
        return;
    m_lowerAngle = angle;
    // Passes both limits again, since a change to one can swap which of them is Box2D's lower.
    applyLimits();
    emit lowerAngleChanged();
}

void Box2DRevoluteJoint::setUpperAngle(float angle)
{
    if (!Box2DInput::acceptFinite("RevoluteJoint", "upperAngle", angle))
        return;
    if (m_upperAngle == angle)
        return;
    m_upperAngle = angle;
    applyLimits();
    emit upperAngleChanged();
}

void Box2DRevoluteJoint::setEnableMotor(bool enable)
{
    if (m_enableMotor == enable)
        return;
    m_enableMotor = enable;
    if (b2RevoluteJoint *joint = revoluteJoint())
        joint->EnableMotor(enable);
    emit enableMotorChanged();
}

void Box2DRevoluteJoint::setMotorSpeed(float speed)
{
    if (!Box2DInput::acceptFinite("RevoluteJoint", "motorSpeed", speed))
        return;
    if (m_motorSpeed == speed)
        return;
    m_motorSpeed = speed;
    // toRadians() also turns clockwise into Box2D's counterclockwise: 180 degrees per second
    // becomes about -3.14.
    if (b2RevoluteJoint *joint = revoluteJoint())
        joint->SetMotorSpeed(Box2DWorld::toRadians(speed));
    emit motorSpeedChanged();
}

void Box2DRevoluteJoint::setMaxMotorTorque(float torque)
{
    if (!Box2DInput::acceptFinite("RevoluteJoint", "maxMotorTorque", torque))
        return;
    if (m_maxMotorTorque == torque)
        return;
    m_maxMotorTorque = torque;
    if (b2RevoluteJoint *joint = revoluteJoint())
        joint->SetMaxMotorTorque(toBox2DMaxTorque(torque));
    emit maxMotorTorqueChanged();
}

float Box2DRevoluteJoint::getJointAngle() const
{
    const b2RevoluteJoint *joint = revoluteJoint();
    // Without a joint the answer is 0, the same as for a joint standing at its reference angle.
    return joint ? Box2DWorld::toDegrees(joint->GetJointAngle()) : 0.0f;
}

float Box2DRevoluteJoint::getJointSpeed() const
{
    const b2RevoluteJoint *joint = revoluteJoint();
    // No toDegrees() here, so unit and sign differ from motorSpeed: a motor that reaches 180 reads
    // about -3.14.
    return joint ? joint->GetJointSpeed() : 0.0f;
}

b2Joint *Box2DRevoluteJoint::createJoint()
{
    b2RevoluteJointDef def;
    def.localAnchorA = localAnchorAInMeters();
    // Works from anchor A, so def.localAnchorA has to be filled in first.
    def.localAnchorB = localAnchorBAtAnchorA(def.localAnchorA);
    // Until setReferenceAngle() has accepted a value, the angle is taken from the bodies and the
    // stored 0 is ignored.
    def.referenceAngle = m_defaultReferenceAngle ? angleBetweenBodies()
                                                 : Box2DWorld::toRadians(m_referenceAngle);
    def.enableLimit = m_enableLimit;
    limitsInRadians(def.lowerAngle, def.upperAngle);
    def.enableMotor = m_enableMotor;
    def.motorSpeed = Box2DWorld::toRadians(m_motorSpeed);
    def.maxMotorTorque = toBox2DMaxTorque(m_maxMotorTorque);
    return createJointFrom(def);
}

b2RevoluteJoint *Box2DRevoluteJoint::revoluteJoint() const
{
    // The unchecked cast holds because createJoint() builds nothing but revolute joints; null
    // stays null.
    return static_cast<b2RevoluteJoint *>(joint());
}

void Box2DRevoluteJoint::applyLimits()
{
    float lower = 0.0f;
    float upper = 0.0f;
    limitsInRadians(lower, upper);
    if (b2RevoluteJoint *joint = revoluteJoint())
        joint->SetLimits(lower, upper);
}

void Box2DRevoluteJoint::limitsInRadians(float &lower, float &upper) const
{
    // Each limit flips its sign by itself, so a range that reads upwards in
    // QML reads downwards in Box2D, which stops the process on a reversed
    // range: hand it over in order.
    const float first = Box2DWorld::toRadians(m_lowerAngle);
    const float second = Box2DWorld::toRadians(m_upperAngle);
    // For the QML range (-30, 30), first is about 0.52 and second about -0.52, which gives (-0.52,
    // 0.52).
    lower = qMin(first, second);
    upper = qMax(first, second);
}

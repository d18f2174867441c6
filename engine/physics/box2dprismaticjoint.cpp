/*
 * Translates a slider joint's settings between QML's pixels and degrees and Box2D's metres and
 * radians. Limit and motor setters store the value, update the live joint if there is one, and
 * signal; the axis and the reference angle are only stored, for createJoint() to read. Both the
 * setters and createJoint() get their limits from limitsInMeters(), so Box2D sees the same ordered
 * range either way. The two read-out methods ask the live joint.
 */
#include "box2dprismaticjoint.h"

#include "box2dinput_p.h"
#include "box2dworld.h"

#include <box2d/box2d.h>

Box2DPrismaticJoint::Box2DPrismaticJoint(QObject *parent)
    : Box2DAnchoredJoint(PrismaticJoint, parent)
{
}

void Box2DPrismaticJoint::setLocalAxisA(const QPointF &axis)
{
    if (!Box2DInput::acceptFinite("PrismaticJoint", "localAxisA", axis))
        return;
    if (samePoint(m_localAxisA, axis))
        return;
    // The live joint is not touched: Box2D takes the axis from the joint definition, so the new
    // one counts from the next createJoint().
    m_localAxisA = axis;
    emit localAxisAChanged();
}

void Box2DPrismaticJoint::setReferenceAngle(float angle)
{
    if (!Box2DInput::acceptFinite("PrismaticJoint", "referenceAngle", angle))
        return;
    // Writing 0 changes no value but still has to replace the default angle, so the flag is
    // cleared before the comparison.
    m_defaultReferenceAngle = false;
    if (m_referenceAngle == angle)
        return;
    m_referenceAngle = angle;
    emit referenceAngleChanged();
}

void Box2DPrismaticJoint::setEnableLimit(bool enable)
{
    if (m_enableLimit == enable)
        return;
    m_enableLimit = enable;
    if (b2PrismaticJoint *joint = prismaticJoint())
        joint->EnableLimit(enable);
    emit enableLimitChanged();
}

void Box2DPrismaticJoint::setLowerTranslation(float translation)
{
    if (!Box2DInput::acceptFinite("PrismaticJoint", "lowerTranslation", translation))
        return;
    if (m_lowerTranslation == translation)
        return;
    m_lowerTranslation = translation;
    // Box2D takes both limits in one call, so changing one sends the pair.
    applyLimits();
    emit lowerTranslationChanged();
}

void Box2DPrismaticJoint::setUpperTranslation(float translation)
{
    if (!Box2DInput::acceptFinite("PrismaticJoint", "upperTranslation", translation))
        return;
    if (m_upperTranslation == translation)
        return;
    m_upperTranslation = translation;
    applyLimits();
    emit upperTranslationChanged();
}

void Box2DPrismaticJoint::setEnableMotor(bool enable)
{
    if (m_enableMotor == enable)
        return;
    m_enableMotor = enable;
    if (b2PrismaticJoint *joint = prismaticJoint())
        joint->EnableMotor(enable);
    emit enableMotorChanged();
}

void Box2DPrismaticJoint::setMaxMotorForce(float force)
{
    if (!Box2DInput::acceptFinite("PrismaticJoint", "maxMotorForce", force))
        return;
    if (m_maxMotorForce == force)
        return;
    m_maxMotorForce = force;
    if (b2PrismaticJoint *joint = prismaticJoint())
        joint->SetMaxMotorForce(toMeters(double(force)));
    emit maxMotorForceChanged();
}

void Box2DPrismaticJoint::setMotorSpeed(float speed)
{
    if (!Box2DInput::acceptFinite("PrismaticJoint", "motorSpeed", speed))
        return;
    if (m_motorSpeed == speed)
        return;
    m_motorSpeed = speed;
    if (b2PrismaticJoint *joint = prismaticJoint())
        joint->SetMotorSpeed(Box2DWorld::toRadians(speed));
    emit motorSpeedChanged();
}

float Box2DPrismaticJoint::getJointTranslation() const
{
    const b2PrismaticJoint *joint = prismaticJoint();
    // 0 can mean that there is no joint yet as well as that body B has not moved.
    return joint ? toPixels(joint->GetJointTranslation()) : 0.0f;
}

float Box2DPrismaticJoint::getJointSpeed() const
{
    const b2PrismaticJoint *joint = prismaticJoint();
    return joint ? toPixels(joint->GetJointSpeed()) : 0.0f;
}

b2Joint *Box2DPrismaticJoint::createJoint()
{
    b2PrismaticJointDef def;
    def.localAnchorA = localAnchorAInMeters();
    // Depends on def.localAnchorA, so the line above must come first: body B's anchor is placed at
    // the point where body A's lies.
    def.localAnchorB = localAnchorBAtAnchorA(def.localAnchorA);
    def.localAxisA = Box2DWorld::toBox2DDirection(m_localAxisA);
    // Unless an angle was written, the bodies' angle to each other at creation becomes the one the
    // joint keeps.
    def.referenceAngle = m_defaultReferenceAngle ? angleBetweenBodies()
                                                 : Box2DWorld::toRadians(m_referenceAngle);
    def.enableLimit = m_enableLimit;
    limitsInMeters(def.lowerTranslation, def.upperTranslation);
    def.enableMotor = m_enableMotor;
    def.maxMotorForce = toMeters(double(m_maxMotorForce));
    def.motorSpeed = Box2DWorld::toRadians(m_motorSpeed);
    return createJointFrom(def);
}

void Box2DPrismaticJoint::applyLimits()
{
    b2PrismaticJoint *joint = prismaticJoint();
    // Limits written before the joint exists are not lost, since createJoint() reads them again.
    if (!joint)
        return;
    float lower = 0.0f;
    float upper = 0.0f;
    limitsInMeters(lower, upper);
    joint->SetLimits(lower, upper);
}

void Box2DPrismaticJoint::limitsInMeters(float &lower, float &upper) const
{
    // Box2D stops the process on a reversed range, which QML passes through
    // while it writes one limit after the other: hand it over in order.
    const float first = toMeters(double(m_lowerTranslation));
    const float second = toMeters(double(m_upperTranslation));
    // At 32 pixels per metre, a lower limit of 64 written while the upper is still 0 gives first =
    // 2 and second = 0, so Box2D gets 0 to 2. The stored properties keep their written order, and
    // the next write sorts them afresh.
    lower = qMin(first, second);
    upper = qMax(first, second);
}

b2PrismaticJoint *Box2DPrismaticJoint::prismaticJoint() const
{
    // createJoint() makes its joint from a b2PrismaticJointDef, so the cast fits the real type;
    // null stays null for callers to test.
    return static_cast<b2PrismaticJoint *>(joint());
}

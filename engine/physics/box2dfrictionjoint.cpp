/*
 * Wraps Box2D's friction joint, holding its limits in pixel units and converting them when a joint
 * is built or a limit changes.
 */
#include "box2dfrictionjoint.h"

#include <box2d/box2d.h>

#include <QDebug>
#include <QtMath>

Box2DFrictionJoint::Box2DFrictionJoint(QObject *parent)
    : Box2DAnchoredJoint(FrictionJoint, parent)
{
}

void Box2DFrictionJoint::setMaxForce(float force)
{
    // NaN < 0 is false, so the finite test is what keeps NaN out.
    if (!qIsFinite(force) || force < 0.0f) {
        qWarning() << "FrictionJoint: Invalid maxForce:" << force;
        return;
    }
    if (m_maxForce == force)
        return;
    m_maxForce = force;
    // Converting needs the joint's world, so an unbuilt joint leaves it to createJoint(). At 32
    // pixels per meter, 320 becomes 10 N.
    if (b2FrictionJoint *joint = frictionJoint())
        joint->SetMaxForce(toMeters(double(force)));
    emit maxForceChanged();
}

void Box2DFrictionJoint::setMaxTorque(float torque)
{
    if (!qIsFinite(torque) || torque < 0.0f) {
        qWarning() << "FrictionJoint: Invalid maxTorque:" << torque;
        return;
    }
    if (m_maxTorque == torque)
        return;
    m_maxTorque = torque;
    // Torque scales with the square: at 10 pixels per meter, 500 becomes 5 N m.
    if (b2FrictionJoint *joint = frictionJoint())
        joint->SetMaxTorque(toBox2DMaxTorque(torque));
    emit maxTorqueChanged();
}

b2Joint *Box2DFrictionJoint::createJoint()
{
    b2FrictionJointDef def;
    def.localAnchorA = localAnchorAInMeters();
    def.localAnchorB = localAnchorBAtAnchorA(def.localAnchorA);
    def.maxForce = toMeters(double(m_maxForce));
    def.maxTorque = toBox2DMaxTorque(m_maxTorque);
    return createJointFrom(def);
}

b2FrictionJoint *Box2DFrictionJoint::frictionJoint() const
{
    return static_cast<b2FrictionJoint *>(joint());
}

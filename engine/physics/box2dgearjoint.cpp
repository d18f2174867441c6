/*
 * Couples two other joints and keeps the Box2D gear joint only while both of theirs exist. Each
 * missing one is awaited through its created() signal, whose slot disconnects itself and calls
 * initialize() again. When a coupled joint is about to go, releaseJoint() takes the gear down
 * first and starts waiting anew.
 */
#include "box2dgearjoint.h"

#include <box2d/box2d.h>

#include <QDebug>
#include <QtMath>

Box2DGearJoint::Box2DGearJoint(QObject *parent)
    : Box2DJoint(GearJoint, parent)
{
}

void Box2DGearJoint::setJoint1(Box2DJoint *joint)
{
    if (m_joint1 == joint)
        return;
    joint = gearable(joint, "GearJoint.joint1: Invalid joint type");
    if (m_joint1)
        disconnect(m_joint1, &Box2DJoint::created, this, &Box2DGearJoint::joint1Created);
    m_joint1 = joint;
    // Built again at once, so that no gear joint goes on coupling the
    // previous joint; until the new one exists there is none.
    if (joint && !joint->joint())
        connect(joint, &Box2DJoint::created, this, &Box2DGearJoint::joint1Created);
    // The base class also requires this gear's own bodyA and bodyB before it calls createJoint().
    initialize();
    emit joint1Changed();
}

void Box2DGearJoint::setJoint2(Box2DJoint *joint)
{
    if (m_joint2 == joint)
        return;
    joint = gearable(joint, "GearJoint.joint2: Invalid joint type");
    if (m_joint2)
        disconnect(m_joint2, &Box2DJoint::created, this, &Box2DGearJoint::joint2Created);
    m_joint2 = joint;
    // Built again at once, so that no gear joint goes on coupling the
    // previous joint; until the new one exists there is none.
    if (joint && !joint->joint())
        connect(joint, &Box2DJoint::created, this, &Box2DGearJoint::joint2Created);
    initialize();
    emit joint2Changed();
}

void Box2DGearJoint::setRatio(float ratio)
{
    if (!qIsFinite(ratio)) {
        qWarning() << "GearJoint: Invalid ratio:" << ratio;
        return;
    }
    if (m_ratio == ratio)
        return;
    m_ratio = ratio;
    // A live gear takes the new ratio directly, with no rebuild; otherwise createJoint() picks it
    // up.
    if (auto *gear = static_cast<b2GearJoint *>(joint()))
        gear->SetRatio(ratio);
    emit ratioChanged();
}

void Box2DGearJoint::releaseJoint()
{
    destroyJoint();
    // The created() slots drop their connection after one use, so both are made again here. One
    // may still be in place: if only joint1 was rebuilt last time, joint2 is still connected, and
    // a second connection would run its slot twice.
    if (m_joint1)
        connect(m_joint1, &Box2DJoint::created, this, &Box2DGearJoint::joint1Created, Qt::UniqueConnection);
    if (m_joint2)
        connect(m_joint2, &Box2DJoint::created, this, &Box2DGearJoint::joint2Created, Qt::UniqueConnection);
}

b2Joint *Box2DGearJoint::createJoint()
{
    if (!m_joint1 || !m_joint2 || !m_joint1->joint() || !m_joint2->joint())
        return nullptr;
    b2GearJointDef def;
    def.joint1 = m_joint1->joint();
    def.joint2 = m_joint2->joint();
    def.ratio = m_ratio;
    return createJointFrom(def);
}

void Box2DGearJoint::joint1Created()
{
    disconnect(m_joint1, &Box2DJoint::created, this, &Box2DGearJoint::joint1Created);
    initialize();
}

void Box2DGearJoint::joint2Created()
{
    disconnect(m_joint2, &Box2DJoint::created, this, &Box2DGearJoint::joint2Created);
    initialize();
}

Box2DJoint *Box2DGearJoint::gearable(Box2DJoint *joint, const char *warning)
{
    // Null passes without a warning, so clearing the property is allowed. Box2D gears only
    // revolute and prismatic joints.
    if (joint && joint->jointType() != RevoluteJoint && joint->jointType() != PrismaticJoint) {
        qWarning("%s", warning);
        return nullptr;
    }
    return joint;
}

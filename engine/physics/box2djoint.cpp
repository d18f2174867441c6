/*
 * Manages the life of a Box2D joint between two bodies. Changes of body, late creation of a body
 * and QML completion all lead to initialize(), which removes the old joint, checks the bodies and
 * asks the subclass for a new one through createJoint(). Subclasses finish there with
 * createJointFrom(), and created() tells waiting gear joints that they can build. m_world is the
 * world the current joint lives in and the one used for unit conversion.
 */
#include "box2djoint.h"

#include "box2dbody.h"
#include "box2dgearjoint.h"
#include "box2dworld.h"

#include <box2d/box2d.h>

#include <QVector>
#include <QtMath>

Box2DJoint::Box2DJoint(JointType type, QObject *parent)
    : QObject(parent)
    , m_jointType(type)
{
}

Box2DJoint::~Box2DJoint()
{
    destroyJoint();
}

void Box2DJoint::setCollideConnected(bool collideConnected)
{
    if (m_collideConnected == collideConnected)
        return;
    m_collideConnected = collideConnected;
    emit collideConnectedChanged();
}

Box2DBody *Box2DJoint::bodyA() const
{
    return m_bodyA;
}

Box2DBody *Box2DJoint::bodyB() const
{
    return m_bodyB;
}

Box2DWorld *Box2DJoint::world() const
{
    return m_world;
}

void Box2DJoint::setBodyA(Box2DBody *body)
{
    if (m_bodyA == body)
        return;
    if (m_bodyA)
        disconnect(m_bodyA, &Box2DBody::bodyCreated, this, &Box2DJoint::bodyACreated);
    m_bodyA = body;
    // A null body goes straight to initialize(), which then just removes the old joint. A body
    // without its b2Body yet is awaited through bodyCreated().
    if (!body || body->body())
        initialize();
    else
        connect(body, &Box2DBody::bodyCreated, this, &Box2DJoint::bodyACreated);
    emit bodyAChanged();
}

void Box2DJoint::setBodyB(Box2DBody *body)
{
    if (m_bodyB == body)
        return;
    if (m_bodyB)
        disconnect(m_bodyB, &Box2DBody::bodyCreated, this, &Box2DJoint::bodyBCreated);
    m_bodyB = body;
    if (!body || body->body())
        initialize();
    else
        connect(body, &Box2DBody::bodyCreated, this, &Box2DJoint::bodyBCreated);
    emit bodyBChanged();
}

void Box2DJoint::componentComplete()
{
    m_componentComplete = true;
    // Setters that ran during QML creation only left a mark, so assigning bodyA and then bodyB
    // costs one build, not two.
    if (m_initializePending)
        initialize();
}

void Box2DJoint::forgetJoint()
{
    // Only drops the pointers: Box2D has already freed the joint, and destroyJoint() would free it
    // again.
    m_joint = nullptr;
    m_world = nullptr;
}

Box2DJoint *Box2DJoint::fromJoint(b2Joint *joint)
{
    return joint ? reinterpret_cast<Box2DJoint *>(joint->GetUserData().pointer) : nullptr;
}

void Box2DJoint::releaseGearJointsOf(b2Body *body)
{
    // Gear joints attached to the body itself go with it in Box2D's own
    // clean-up; only those elsewhere would be left with a dead joint.
    QVector<Box2DGearJoint *> gears;
    // Gears are collected first and released afterwards, because releasing one removes it from the
    // list being walked.
    for (b2Joint *joint = body->GetWorld()->GetJointList(); joint; joint = joint->GetNext()) {
        if (joint->GetType() != e_gearJoint || joint->GetBodyA() == body || joint->GetBodyB() == body)
            continue;
        auto *gear = static_cast<b2GearJoint *>(joint);
        const auto touches = [body](b2Joint *coupled) {
            return coupled->GetBodyA() == body || coupled->GetBodyB() == body;
        };
        if (touches(gear->GetJoint1()) || touches(gear->GetJoint2())) {
            if (auto *gearJoint = qobject_cast<Box2DGearJoint *>(fromJoint(joint)))
                gears.append(gearJoint);
        }
    }
    for (Box2DGearJoint *gear : qAsConst(gears))
        gear->releaseJoint();
}

// Rebuilds the joint from scratch and may be called at any time. Before completion it only records
// the request.
void Box2DJoint::initialize()
{
    if (!m_componentComplete) {
        m_initializePending = true;
        return;
    }
    m_initializePending = false;
    // Building and destroying joints waits while a world steps.
    for (Box2DWorld *world : {m_world.data(), worldOf(m_bodyA), worldOf(m_bodyB)}) {
        // The old joint's world counts as well as those of the bodies, since the joint is
        // destroyed in one and created in another when the bodies have moved. The deferred call
        // starts over and reads the properties as they are then.
        if (world && world->deferWhileLocked(this, [this] { initialize(); }))
            return;
    }
    // Comes before the checks, so bodies that cannot be joined leave no old joint behind.
    destroyJoint();

    if (!m_bodyA || !m_bodyB || !m_bodyA->body() || !m_bodyB->body())
        return;
    if (m_bodyA->world() != m_bodyB->world()) {
        qWarning("Joint: bodyA and bodyB are not from the same world");
        return;
    }
    // Box2D asserts that a joint's two bodies differ.
    if (m_bodyA == m_bodyB) {
        qWarning("Joint: bodyA and bodyB cannot be the same body");
        return;
    }

    // Set before createJoint(), because the unit conversions and createJointFrom() go through
    // m_world.
    m_world = m_bodyA->world();
    m_joint = createJoint();
    if (m_joint)
        emit created();
}

b2Joint *Box2DJoint::createJointFrom(b2JointDef &def)
{
    // fromJoint() reads this back to find the object of a b2Joint.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    def.bodyA = b2BodyA();
    def.bodyB = b2BodyB();
    def.collideConnected = m_collideConnected;
    return m_world->world().CreateJoint(&def);
}

Box2DWorld *Box2DJoint::worldOf(Box2DBody *body)
{
    return body ? body->world() : nullptr;
}

b2Body *Box2DJoint::b2BodyA() const
{
    return m_bodyA ? m_bodyA->body() : nullptr;
}

b2Body *Box2DJoint::b2BodyB() const
{
    return m_bodyB ? m_bodyB->body() : nullptr;
}

// This and the other conversions use m_world unchecked, so call them only from createJoint() or
// while a joint exists.
b2Vec2 Box2DJoint::toMeters(const QPointF &pixels) const
{
    return m_world->toMeters(pixels);
}

float Box2DJoint::toMeters(double pixels) const
{
    return m_world->toMeters(pixels);
}

QPointF Box2DJoint::toPixels(const b2Vec2 &meters) const
{
    return m_world->toPixels(meters);
}

float Box2DJoint::toPixels(float meters) const
{
    return m_world->toPixels(meters);
}

QPointF Box2DJoint::reactionForce(float invDt) const
{
    if (!m_joint || !m_world)
        return QPointF();
    return m_world->toPixels(m_joint->GetReactionForce(invDt));
}

float Box2DJoint::reactionTorque(float invDt) const
{
    if (!m_joint || !m_world)
        return 0.0f;
    return m_world->toQmlTorque(m_joint->GetReactionTorque(invDt));
}

float Box2DJoint::toBox2DMaxTorque(float torque) const
{
    return m_world->toBox2DMaxTorque(torque);
}

// Absorbs rounding only: 0.1 + 0.2 and 0.3 count as equal, 1.0 and 1.001 do not. A NaN coordinate
// equals nothing, itself included.
bool Box2DJoint::samePoint(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-12 && qAbs(a.y() - b.y()) < 1e-12;
}

void Box2DJoint::bodyACreated()
{
    disconnect(m_bodyA, &Box2DBody::bodyCreated, this, &Box2DJoint::bodyACreated);
    initialize();
}

void Box2DJoint::bodyBCreated()
{
    disconnect(m_bodyB, &Box2DBody::bodyCreated, this, &Box2DJoint::bodyBCreated);
    initialize();
}

// Gear joints go first because they hold pointers to this b2Joint. If the world object is gone,
// there is nothing left to call and only the pointers are cleared.
void Box2DJoint::destroyJoint()
{
    if (!m_joint)
        return;
    releaseGearJoints();
    if (m_world)
        m_world->world().DestroyJoint(m_joint);
    m_joint = nullptr;
    m_world = nullptr;
}

void Box2DJoint::releaseGearJoints()
{
    // Other kinds cannot be geared, so they skip the walk. This also ends the recursion: a gear
    // released below calls destroyJoint() on itself and returns here.
    if (!m_world || (m_jointType != RevoluteJoint && m_jointType != PrismaticJoint))
        return;
    QVector<Box2DGearJoint *> gears;
    for (b2Joint *joint = m_world->world().GetJointList(); joint; joint = joint->GetNext()) {
        if (joint->GetType() != e_gearJoint)
            continue;
        auto *gear = static_cast<b2GearJoint *>(joint);
        if (gear->GetJoint1() == m_joint || gear->GetJoint2() == m_joint) {
            if (auto *gearJoint = qobject_cast<Box2DGearJoint *>(fromJoint(joint)))
                gears.append(gearJoint);
        }
    }
    for (Box2DGearJoint *gear : qAsConst(gears))
        gear->releaseJoint();
}

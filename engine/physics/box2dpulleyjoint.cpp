/*
 * Stores a pulley's ground points, rope lengths and ratio, and turns them into a Box2D joint in
 * createJoint(). The setters only check, store and signal; they do not touch a live joint, because
 * Box2D takes these values from the joint definition. createJoint() returns null for settings that
 * Box2D cannot work with, and the current lengths come from the live joint.
 */
#include "box2dpulleyjoint.h"

#include "box2dinput_p.h"

#include <box2d/box2d.h>

#include <QtMath>

Box2DPulleyJoint::Box2DPulleyJoint(QObject *parent)
    : Box2DAnchoredJoint(PulleyJoint, parent)
{
    // A pulley's two loads usually hang side by side and should still bump.
    setCollideConnected(true);
}

void Box2DPulleyJoint::setGroundAnchorA(const QPointF &anchor)
{
    if (!Box2DInput::acceptFinite("PulleyJoint", "groundAnchorA", anchor))
        return;
    if (samePoint(m_groundAnchorA, anchor))
        return;
    m_groundAnchorA = anchor;
    emit groundAnchorAChanged();
}

void Box2DPulleyJoint::setGroundAnchorB(const QPointF &anchor)
{
    if (!Box2DInput::acceptFinite("PulleyJoint", "groundAnchorB", anchor))
        return;
    if (samePoint(m_groundAnchorB, anchor))
        return;
    m_groundAnchorB = anchor;
    emit groundAnchorBChanged();
}

void Box2DPulleyJoint::setLengthA(float length)
{
    if (!Box2DInput::acceptFinite("PulleyJoint", "lengthA", length))
        return;
    // Cleared even when the value stays the same, so that a written 0 is not mistaken for a length
    // left to be measured.
    m_defaultLengthA = false;
    if (m_lengthA == length)
        return;
    m_lengthA = length;
    emit lengthAChanged();
}

void Box2DPulleyJoint::setLengthB(float length)
{
    if (!Box2DInput::acceptFinite("PulleyJoint", "lengthB", length))
        return;
    m_defaultLengthB = false;
    if (m_lengthB == length)
        return;
    m_lengthB = length;
    emit lengthBChanged();
}

void Box2DPulleyJoint::setRatio(float ratio)
{
    if (!Box2DInput::acceptFinite("PulleyJoint", "ratio", ratio))
        return;
    if (m_ratio == ratio)
        return;
    // A ratio of 0 is stored here like any other and turned away only in createJoint().
    m_ratio = ratio;
    emit ratioChanged();
}

float Box2DPulleyJoint::getCurrentLengthA() const
{
    const auto *pulley = static_cast<const b2PulleyJoint *>(joint());
    // Before the joint exists this gives the written length, or 0 if none was written.
    return pulley ? toPixels(pulley->GetCurrentLengthA()) : m_lengthA;
}

float Box2DPulleyJoint::getCurrentLengthB() const
{
    const auto *pulley = static_cast<const b2PulleyJoint *>(joint());
    return pulley ? toPixels(pulley->GetCurrentLengthB()) : m_lengthB;
}

b2Joint *Box2DPulleyJoint::createJoint()
{
    b2PulleyJointDef def;
    def.groundAnchorA = toMeters(m_groundAnchorA);
    def.groundAnchorB = toMeters(m_groundAnchorB);
    def.localAnchorA = localAnchorAInMeters();
    def.localAnchorB = localAnchorBAtCentre();
    // Measured between world points in metres, so the anchors must be set first: an anchor at (3,
    // 4) with its ground anchor at (0, 0) gives 5.
    def.lengthA = m_defaultLengthA
        ? (b2BodyA()->GetWorldPoint(def.localAnchorA) - def.groundAnchorA).Length()
        : toMeters(double(m_lengthA));
    def.lengthB = m_defaultLengthB
        ? (b2BodyB()->GetWorldPoint(def.localAnchorB) - def.groundAnchorB).Length()
        : toMeters(double(m_lengthB));
    def.ratio = m_ratio;
    // Box2D needs some rope on both sides of the pulley.
    if (qAbs(def.lengthA) <= 1e-5f || qAbs(def.lengthB) <= 1e-5f) {
        // Checked after the defaults are worked out, so it also catches an anchor lying on its own
        // ground anchor.
        qWarning("PulleyJoint: the joint length cannot be zero");
        return nullptr;
    }
    // Box2D stops the process on a ratio of 0.
    if (def.ratio == 0.0f) {
        qWarning("PulleyJoint: the ratio cannot be zero");
        return nullptr;
    }
    return createJointFrom(def);
}

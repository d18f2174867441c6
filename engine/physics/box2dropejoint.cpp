/*
 * Caps the distance between two anchors with a Box2D distance joint that has no spring. Creation
 * and later changes both take the limit from maxLengthInMeters(), so the conversion from pixels
 * and the length check sit in one place.
 */
#include "box2dropejoint.h"

#include "box2dworld.h"
#include "box2dinput_p.h"

#include <box2d/box2d.h>

Box2DRopeJoint::Box2DRopeJoint(QObject *parent)
    : Box2DAnchoredJoint(RopeJoint, parent)
{
}

void Box2DRopeJoint::setMaxLength(float length)
{
    if (!Box2DInput::acceptFinite("RopeJoint", "maxLength", length))
        return;
    if (m_maxLength == length)
        return;
    m_maxLength = length;
    if (auto *rope = static_cast<b2DistanceJoint *>(joint())) {
        const float meters = maxLengthInMeters();
        // The minimum stays at Box2D's smallest length, so this only moves
        // the upper end of the range.
        rope->SetMaxLength(meters);
        // The rest length only matters to a spring, which the rope lacks; it follows the maximum
        // as in createJoint().
        rope->SetLength(meters);
    }
    emit maxLengthChanged();
}

QPointF Box2DRopeJoint::getReactionForce(float inv_dt) const
{
    if (!joint())
        return QPointF();
    // Unscaled, unlike the other joints' reaction forces.
    return Box2DWorld::toQmlDirection(joint()->GetReactionForce(inv_dt));
}

b2Joint *Box2DRopeJoint::createJoint()
{
    b2DistanceJointDef def;
    def.localAnchorA = localAnchorAInMeters();
    def.localAnchorB = localAnchorBAtCentre();
    def.maxLength = maxLengthInMeters();
    def.length = def.maxLength;
    def.minLength = 0.0f;
    // With no stiffness the joint applies no force while the rope is slack, and pulls only at its
    // maximum length.
    def.stiffness = 0.0f;
    def.damping = 0.0f;
    return createJointFrom(def);
}

float Box2DRopeJoint::maxLengthInMeters() const
{
    const float meters = toMeters(double(m_maxLength));
    // Only warns; the length is still returned as it is. The default maxLength of 0 warns too.
    if (meters < 0.005f)
        qWarning("RopeJoint: maxLength too small");
    return meters;
}

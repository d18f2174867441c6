/*
 * Keeps a b2DistanceJoint in line with a length in pixels, a frequency and a damping ratio.
 * Setters store the value first and then update a live joint in place; with no joint yet,
 * createJoint() picks the stored values up later. Both paths take stiffness, damping and length
 * range from springFor(), so a new joint and an updated one follow the same rules.
 */
#include "box2ddistancejoint.h"

#include "box2dinput_p.h"

#include <box2d/box2d.h>

#include <cfloat>

Box2DDistanceJoint::Box2DDistanceJoint(QObject *parent)
    : Box2DAnchoredJoint(DistanceJoint, parent)
{
}

void Box2DDistanceJoint::setLength(float length)
{
    if (!Box2DInput::acceptFinite("DistanceJoint", "length", length))
        return;
    if (m_length == length)
        return;
    m_length = length;
    // From here on createJoint() uses the stored length and no longer measures the anchors.
    m_defaultLength = false;
    if (b2DistanceJoint *joint = distanceJoint()) {
        joint->SetLength(toMeters(double(length)));
        // A rigid joint is held by its length range, so a new length has no effect on it until the
        // range moves too.
        applySpring();
    }
    emit lengthChanged();
}

void Box2DDistanceJoint::setFrequencyHz(float frequency)
{
    if (!Box2DInput::acceptFinite("DistanceJoint", "frequencyHz", frequency))
        return;
    if (m_frequencyHz == frequency)
        return;
    m_frequencyHz = frequency;
    applySpring();
    emit frequencyHzChanged();
}

void Box2DDistanceJoint::setDampingRatio(float ratio)
{
    if (!Box2DInput::acceptFinite("DistanceJoint", "dampingRatio", ratio))
        return;
    if (m_dampingRatio == ratio)
        return;
    m_dampingRatio = ratio;
    applySpring();
    emit dampingRatioChanged();
}

b2Joint *Box2DDistanceJoint::createJoint()
{
    b2DistanceJointDef def;
    def.localAnchorA = localAnchorAInMeters();
    def.localAnchorB = localAnchorBAtCentre();
    if (m_defaultLength) {
        // Measured between world points, as the two local anchors are in different frames: anchors
        // at (0, 0) and (3, 4) give 5 meters.
        const b2Vec2 anchorA = b2BodyA()->GetWorldPoint(def.localAnchorA);
        const b2Vec2 anchorB = b2BodyB()->GetWorldPoint(def.localAnchorB);
        def.length = (anchorB - anchorA).Length();
    } else {
        def.length = toMeters(double(m_length));
    }
    springFor(def.length, def);
    return createJointFrom(def);
}

b2DistanceJoint *Box2DDistanceJoint::distanceJoint() const
{
    return static_cast<b2DistanceJoint *>(joint());
}

void Box2DDistanceJoint::applySpring()
{
    b2DistanceJoint *joint = distanceJoint();
    if (!joint)
        return;
    // Serves only to carry the four values springFor() fills in; no joint is made from it.
    b2DistanceJointDef spring;
    springFor(joint->GetLength(), spring);
    joint->SetStiffness(spring.stiffness);
    joint->SetDamping(spring.damping);
    // Box2D clamps the minimum to the maximum and the maximum to the minimum:
    // open the range first, then close it on the wanted values.
    joint->SetMinLength(0.0f);
    // With an old range of 2 to 2 and a wanted one of 5 to 5, setting the minimum first would
    // leave it at 2.
    joint->SetMaxLength(spring.maxLength);
    joint->SetMinLength(spring.minLength);
}

void Box2DDistanceJoint::springFor(float length, b2DistanceJointDef &def) const
{
    if (m_frequencyHz > 0.0f) {
        // The result depends on the masses at this moment. Two bodies of 2 kg act as 1 kg, so 1 Hz
        // gives a stiffness of about 39.5 and a damping ratio of 0.5 a damping of about 6.3.
        b2LinearStiffness(def.stiffness, def.damping, m_frequencyHz, m_dampingRatio, b2BodyA(), b2BodyB());
        def.minLength = 0.0f;
        def.maxLength = FLT_MAX;
    } else {
        // Also taken for a negative frequency.
        def.stiffness = 0.0f;
        def.damping = 0.0f;
        def.minLength = length;
        def.maxLength = length;
    }
}

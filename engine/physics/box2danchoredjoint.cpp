/*
 * Gives joints their two anchors in Box2D's units, taking either what was written or a default
 * worked out from the bodies. The setters only record a point and that it was written; the
 * conversions read the live bodies, so both must exist when a default is needed.
 */
#include "box2danchoredjoint.h"

#include "box2dinput_p.h"

#include <box2d/box2d.h>

void Box2DAnchoredJoint::setLocalAnchorA(const QPointF &anchor)
{
    if (!Box2DInput::acceptFinite("Joint", "localAnchorA", anchor))
        return;
    // Even the same value means "this one, not the centre of mass".
    m_defaultLocalAnchorA = false;
    if (samePoint(m_localAnchorA, anchor))
        return;
    m_localAnchorA = anchor;
    emit localAnchorAChanged();
}

void Box2DAnchoredJoint::setLocalAnchorB(const QPointF &anchor)
{
    if (!Box2DInput::acceptFinite("Joint", "localAnchorB", anchor))
        return;
    m_defaultLocalAnchorB = false;
    if (samePoint(m_localAnchorB, anchor))
        return;
    m_localAnchorB = anchor;
    emit localAnchorBChanged();
}

b2Vec2 Box2DAnchoredJoint::localAnchorAInMeters() const
{
    return m_defaultLocalAnchorA ? b2BodyA()->GetLocalCenter() : toMeters(m_localAnchorA);
}

b2Vec2 Box2DAnchoredJoint::localAnchorBAtAnchorA(const b2Vec2 &anchorA) const
{
    if (!m_defaultLocalAnchorB)
        return toMeters(m_localAnchorB);
    // Through world coordinates: with unturned bodies at (2, 0) and (5, 0), anchor (1, 0) on A is
    // world (3, 0) and so (-2, 0) on B.
    return b2BodyB()->GetLocalPoint(b2BodyA()->GetWorldPoint(anchorA));
}

b2Vec2 Box2DAnchoredJoint::localAnchorBAtCentre() const
{
    return m_defaultLocalAnchorB ? b2BodyB()->GetLocalCenter() : toMeters(m_localAnchorB);
}

float Box2DAnchoredJoint::angleBetweenBodies() const
{
    return b2BodyB()->GetAngle() - b2BodyA()->GetAngle();
}

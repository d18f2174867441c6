#ifndef BOX2DANCHOREDJOINT_H
#define BOX2DANCHOREDJOINT_H

#include "box2djoint.h"

// The joints that hold each body at an anchor in its own frame. An anchor
// that QML never wrote is computed from the bodies when the joint is built.
class Box2DAnchoredJoint : public Box2DJoint
{
    Q_OBJECT
    Q_PROPERTY(QPointF localAnchorA READ localAnchorA WRITE setLocalAnchorA NOTIFY localAnchorAChanged)
    Q_PROPERTY(QPointF localAnchorB READ localAnchorB WRITE setLocalAnchorB NOTIFY localAnchorBChanged)

public:
    // Pixels, in body A's frame.
    QPointF localAnchorA() const { return m_localAnchorA; }
    void setLocalAnchorA(const QPointF &anchor);

    // Pixels, in body B's frame.
    QPointF localAnchorB() const { return m_localAnchorB; }
    void setLocalAnchorB(const QPointF &anchor);

signals:
    void localAnchorAChanged();
    void localAnchorBChanged();

protected:
    using Box2DJoint::Box2DJoint;

    // Meters: the written anchor, or body A's centre of mass.
    b2Vec2 localAnchorAInMeters() const;
    // Meters: the written anchor, or the point of body B on `anchorA`.
    b2Vec2 localAnchorBAtAnchorA(const b2Vec2 &anchorA) const;
    // Meters: the written anchor, or body B's centre of mass.
    b2Vec2 localAnchorBAtCentre() const;
    // Radians: body B's angle minus body A's.
    float angleBetweenBodies() const;

private:
    QPointF m_localAnchorA;
    QPointF m_localAnchorB;
    bool m_defaultLocalAnchorA = true;
    bool m_defaultLocalAnchorB = true;
};

#endif // BOX2DANCHOREDJOINT_H

#ifndef BOX2DWELDJOINT_H
#define BOX2DWELDJOINT_H

#include "box2danchoredjoint.h"

class b2WeldJoint;

// Glues two bodies together; a frequency above 0 lets them bend springily.
class Box2DWeldJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(float referenceAngle READ referenceAngle WRITE setReferenceAngle NOTIFY referenceAngleChanged)
    Q_PROPERTY(float frequencyHz READ frequencyHz WRITE setFrequencyHz NOTIFY frequencyHzChanged)
    Q_PROPERTY(float dampingRatio READ dampingRatio WRITE setDampingRatio NOTIFY dampingRatioChanged)

public:
    explicit Box2DWeldJoint(QObject *parent = nullptr);

    // Degrees.
    float referenceAngle() const { return m_referenceAngle; }
    void setReferenceAngle(float angle);

    // Hertz; 0 keeps the weld rigid.
    float frequencyHz() const { return m_frequencyHz; }
    void setFrequencyHz(float frequency);

    float dampingRatio() const { return m_dampingRatio; }
    void setDampingRatio(float ratio);

    // What holds the bodies together, so that a game can break a weld
    // that is pulled too hard.
    Q_INVOKABLE QPointF getReactionForce(float inv_dt) const { return reactionForce(inv_dt); }
    Q_INVOKABLE float getReactionTorque(float inv_dt) const { return reactionTorque(inv_dt); }

signals:
    void referenceAngleChanged();
    void frequencyHzChanged();
    void dampingRatioChanged();

protected:
    b2Joint *createJoint() override;

private:
    b2WeldJoint *weldJoint() const;
    // Box2D 2.4 softens the weld's angle with a stiffness computed from the
    // bodies' rotational inertia.
    void applySpring();

    float m_referenceAngle = 0.0f;
    bool m_defaultReferenceAngle = true;
    float m_frequencyHz = 0.0f;
    float m_dampingRatio = 0.0f;
};

#endif // BOX2DWELDJOINT_H

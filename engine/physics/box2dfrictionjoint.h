#ifndef BOX2DFRICTIONJOINT_H
#define BOX2DFRICTIONJOINT_H

#include "box2danchoredjoint.h"

class b2FrictionJoint;

// Top-down friction: slows the relative motion of two bodies up to a
// maximum force and torque.
class Box2DFrictionJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(float maxForce READ maxForce WRITE setMaxForce NOTIFY maxForceChanged)
    Q_PROPERTY(float maxTorque READ maxTorque WRITE setMaxTorque NOTIFY maxTorqueChanged)

public:
    explicit Box2DFrictionJoint(QObject *parent = nullptr);

    // Pixel units (N x ppm), finite and at least 0.
    float maxForce() const { return m_maxForce; }
    void setMaxForce(float force);

    // Pixel units (N m x ppm^2), finite and at least 0.
    float maxTorque() const { return m_maxTorque; }
    void setMaxTorque(float torque);

    Q_INVOKABLE QPointF getReactionForce(float inv_dt) const { return reactionForce(inv_dt); }
    Q_INVOKABLE float getReactionTorque(float inv_dt) const { return reactionTorque(inv_dt); }

signals:
    void maxForceChanged();
    void maxTorqueChanged();

protected:
    b2Joint *createJoint() override;

private:
    b2FrictionJoint *frictionJoint() const;

    float m_maxForce = 0.0f;
    float m_maxTorque = 0.0f;
};

#endif // BOX2DFRICTIONJOINT_H

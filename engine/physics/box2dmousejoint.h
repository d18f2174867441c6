#ifndef BOX2DMOUSEJOINT_H
#define BOX2DMOUSEJOINT_H

#include "box2djoint.h"

class b2MouseJoint;

// Pulls body B towards a target point with a soft spring, as a finger or the
// mouse drags it. Only `bodyB` comes from QML: the joint makes its own
// static ground body as body A.
class Box2DMouseJoint : public Box2DJoint
{
    Q_OBJECT
    Q_PROPERTY(QPointF target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(float maxForce READ maxForce WRITE setMaxForce NOTIFY maxForceChanged)
    Q_PROPERTY(float frequencyHz READ frequencyHz WRITE setFrequencyHz NOTIFY frequencyHzChanged)
    Q_PROPERTY(float dampingRatio READ dampingRatio WRITE setDampingRatio NOTIFY dampingRatioChanged)

public:
    explicit Box2DMouseJoint(QObject *parent = nullptr);

    // Pixels, world coordinates.
    QPointF target() const { return m_target; }
    void setTarget(const QPointF &target);

    // Pixel units (N x ppm).
    float maxForce() const { return m_maxForce; }
    void setMaxForce(float force);

    float frequencyHz() const { return m_frequencyHz; }
    void setFrequencyHz(float frequency);
    float dampingRatio() const { return m_dampingRatio; }
    void setDampingRatio(float ratio);

    Q_INVOKABLE QPointF getReactionForce(float inv_dt) const { return reactionForce(inv_dt); }
    Q_INVOKABLE float getReactionTorque(float inv_dt) const { return reactionTorque(inv_dt); }

signals:
    void targetChanged();
    void maxForceChanged();
    void frequencyHzChanged();
    void dampingRatioChanged();

protected:
    b2Joint *createJoint() override;

private slots:
    void jointBodyBChanged();
    // The ground body lives where body B lives, even when B moves worlds.
    void followBodyBWorld();

private:
    b2MouseJoint *mouseJoint() const;
    // Box2D 2.4 takes the spring as a stiffness from body B's mass.
    void applySpring();

    QPointF m_target;
    float m_maxForce = 0.0f;
    float m_frequencyHz = 5.0f;
    float m_dampingRatio = 0.7f;
    QPointer<Box2DBody> m_groundBody;
    QPointer<Box2DBody> m_watchedBodyB;
};

#endif // BOX2DMOUSEJOINT_H

#ifndef BOX2DDISTANCEJOINT_H
#define BOX2DDISTANCEJOINT_H

#include "box2danchoredjoint.h"

class b2DistanceJoint;
struct b2DistanceJointDef;

// Keeps two anchors at a distance: rigidly, or as a spring when
// `frequencyHz` is above 0.
class Box2DDistanceJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(float length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(float frequencyHz READ frequencyHz WRITE setFrequencyHz NOTIFY frequencyHzChanged)
    Q_PROPERTY(float dampingRatio READ dampingRatio WRITE setDampingRatio NOTIFY dampingRatioChanged)

public:
    explicit Box2DDistanceJoint(QObject *parent = nullptr);

    // Pixels; until written, the distance between the anchors at creation.
    float length() const { return m_length; }
    void setLength(float length);

    // Hertz; 0 keeps the distance rigid.
    float frequencyHz() const { return m_frequencyHz; }
    void setFrequencyHz(float frequency);

    float dampingRatio() const { return m_dampingRatio; }
    void setDampingRatio(float ratio);

    Q_INVOKABLE QPointF getReactionForce(float inv_dt) const { return reactionForce(inv_dt); }
    Q_INVOKABLE float getReactionTorque(float inv_dt) const { return reactionTorque(inv_dt); }

signals:
    void lengthChanged();
    void frequencyHzChanged();
    void dampingRatioChanged();

protected:
    b2Joint *createJoint() override;

private:
    b2DistanceJoint *distanceJoint() const;
    // Box2D 2.4 has no frequency: the spring becomes a stiffness from the
    // bodies' masses, and a rigid joint a length range of one value.
    void applySpring();
    // Meters: the stiffness, damping and length range for `length`.
    void springFor(float length, b2DistanceJointDef &def) const;

    float m_length = 1.0f;
    bool m_defaultLength = true;
    float m_frequencyHz = 0.0f;
    float m_dampingRatio = 0.0f;
};

#endif // BOX2DDISTANCEJOINT_H

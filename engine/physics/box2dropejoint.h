#ifndef BOX2DROPEJOINT_H
#define BOX2DROPEJOINT_H

#include "box2danchoredjoint.h"

// Keeps two anchors at most `maxLength` apart. Box2D 2.4 has no rope joint
// of its own; this is its distance joint with the range [0, maxLength] and
// no spring.
class Box2DRopeJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(float maxLength READ maxLength WRITE setMaxLength NOTIFY maxLengthChanged)

public:
    explicit Box2DRopeJoint(QObject *parent = nullptr);

    // Pixels.
    float maxLength() const { return m_maxLength; }
    void setMaxLength(float length);

    // Box2D's units, y down: the rope is the one joint that reports its
    // force unscaled.
    Q_INVOKABLE QPointF getReactionForce(float inv_dt) const;
    Q_INVOKABLE float getReactionTorque(float inv_dt) const { return reactionTorque(inv_dt); }

signals:
    void maxLengthChanged();

protected:
    b2Joint *createJoint() override;

private:
    // Meters, with the warning a too short rope deserves.
    float maxLengthInMeters() const;

    float m_maxLength = 0.0f;
};

#endif // BOX2DROPEJOINT_H

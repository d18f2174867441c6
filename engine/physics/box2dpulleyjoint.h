#ifndef BOX2DPULLEYJOINT_H
#define BOX2DPULLEYJOINT_H

#include "box2danchoredjoint.h"

// Hangs two bodies from two fixed ground points on one rope: what one side
// gains in length, the other loses (times `ratio`).
class Box2DPulleyJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(QPointF groundAnchorA READ groundAnchorA WRITE setGroundAnchorA NOTIFY groundAnchorAChanged)
    Q_PROPERTY(QPointF groundAnchorB READ groundAnchorB WRITE setGroundAnchorB NOTIFY groundAnchorBChanged)
    Q_PROPERTY(float lengthA READ lengthA WRITE setLengthA NOTIFY lengthAChanged)
    Q_PROPERTY(float lengthB READ lengthB WRITE setLengthB NOTIFY lengthBChanged)
    Q_PROPERTY(float ratio READ ratio WRITE setRatio NOTIFY ratioChanged)

public:
    explicit Box2DPulleyJoint(QObject *parent = nullptr);

    // Pixels, world coordinates.
    QPointF groundAnchorA() const { return m_groundAnchorA; }
    void setGroundAnchorA(const QPointF &anchor);
    QPointF groundAnchorB() const { return m_groundAnchorB; }
    void setGroundAnchorB(const QPointF &anchor);

    // Pixels; until written, the distance from each anchor to its ground
    // anchor at creation.
    float lengthA() const { return m_lengthA; }
    void setLengthA(float length);
    float lengthB() const { return m_lengthB; }
    void setLengthB(float length);

    float ratio() const { return m_ratio; }
    void setRatio(float ratio);

    // Pixels.
    Q_INVOKABLE float getCurrentLengthA() const;
    Q_INVOKABLE float getCurrentLengthB() const;
    Q_INVOKABLE QPointF getReactionForce(float inv_dt) const { return reactionForce(inv_dt); }
    Q_INVOKABLE float getReactionTorque(float inv_dt) const { return reactionTorque(inv_dt); }

signals:
    void groundAnchorAChanged();
    void groundAnchorBChanged();
    void lengthAChanged();
    void lengthBChanged();
    void ratioChanged();

protected:
    b2Joint *createJoint() override;

private:
    QPointF m_groundAnchorA;
    QPointF m_groundAnchorB;
    float m_lengthA = 0.0f;
    bool m_defaultLengthA = true;
    float m_lengthB = 0.0f;
    bool m_defaultLengthB = true;
    float m_ratio = 1.0f;
};

#endif // BOX2DPULLEYJOINT_H

#ifndef BOX2DMOTORJOINT_H
#define BOX2DMOTORJOINT_H

#include "box2djoint.h"

class b2MotorJoint;

// Drives body B towards an offset from body A with limited force and torque.
class Box2DMotorJoint : public Box2DJoint
{
    Q_OBJECT
    Q_PROPERTY(QPointF linearOffset READ linearOffset WRITE setLinearOffset NOTIFY linearOffsetChanged)
    Q_PROPERTY(float angularOffset READ angularOffset WRITE setAngularOffset NOTIFY angularOffsetChanged)
    Q_PROPERTY(float maxForce READ maxForce WRITE setMaxForce NOTIFY maxForceChanged)
    Q_PROPERTY(float maxTorque READ maxTorque WRITE setMaxTorque NOTIFY maxTorqueChanged)
    Q_PROPERTY(float correctionFactor READ correctionFactor WRITE setCorrectionFactor NOTIFY correctionFactorChanged)

public:
    explicit Box2DMotorJoint(QObject *parent = nullptr);

    // Pixels, body B's position in body A's frame.
    QPointF linearOffset() const { return m_linearOffset; }
    void setLinearOffset(const QPointF &offset);

    // Degrees.
    float angularOffset() const { return m_angularOffset; }
    void setAngularOffset(float offset);

    // Pixel units (N x ppm).
    float maxForce() const { return m_maxForce; }
    void setMaxForce(float force);

    // Pixel units (N m x ppm^2).
    float maxTorque() const { return m_maxTorque; }
    void setMaxTorque(float torque);

    float correctionFactor() const { return m_correctionFactor; }
    void setCorrectionFactor(float factor);

signals:
    void linearOffsetChanged();
    void angularOffsetChanged();
    void maxForceChanged();
    void maxTorqueChanged();
    void correctionFactorChanged();

protected:
    b2Joint *createJoint() override;

private:
    b2MotorJoint *motorJoint() const;
    // The stored values in Box2D's units, within the ranges it accepts.
    float box2DForce() const;
    float box2DTorque() const;
    float box2DCorrectionFactor() const;

    QPointF m_linearOffset;
    bool m_defaultLinearOffset = true;
    float m_angularOffset = 0.0f;
    bool m_defaultAngularOffset = true;
    float m_maxForce = 1.0f;
    float m_maxTorque = 1.0f;
    float m_correctionFactor = 0.3f;
};

#endif // BOX2DMOTORJOINT_H

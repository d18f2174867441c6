#ifndef BOX2DWHEELJOINT_H
#define BOX2DWHEELJOINT_H

#include "box2danchoredjoint.h"

class b2WheelJoint;

// A wheel on a sprung axle: body B turns freely and rides a spring along an
// axis fixed in body A.
class Box2DWheelJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(QPointF localAxisA READ localAxisA WRITE setLocalAxisA NOTIFY localAxisAChanged)
    Q_PROPERTY(bool enableMotor READ enableMotor WRITE setEnableMotor NOTIFY enableMotorChanged)
    Q_PROPERTY(float maxMotorTorque READ maxMotorTorque WRITE setMaxMotorTorque NOTIFY maxMotorTorqueChanged)
    Q_PROPERTY(float motorSpeed READ motorSpeed WRITE setMotorSpeed NOTIFY motorSpeedChanged)
    Q_PROPERTY(float frequencyHz READ frequencyHz WRITE setFrequencyHz NOTIFY frequencyHzChanged)
    Q_PROPERTY(float dampingRatio READ dampingRatio WRITE setDampingRatio NOTIFY dampingRatioChanged)

public:
    explicit Box2DWheelJoint(QObject *parent = nullptr);

    // A direction in body A's frame, y down; until written, along x.
    QPointF localAxisA() const { return m_localAxisA; }
    void setLocalAxisA(const QPointF &axis);

    bool enableMotor() const { return m_enableMotor; }
    void setEnableMotor(bool enable);

    // Pixel units (N m x ppm^2).
    float maxMotorTorque() const { return m_maxMotorTorque; }
    void setMaxMotorTorque(float torque);

    // Degrees per second, clockwise.
    float motorSpeed() const { return m_motorSpeed; }
    void setMotorSpeed(float speed);

    // Hertz and damping of the suspension.
    float frequencyHz() const { return m_frequencyHz; }
    void setFrequencyHz(float frequency);
    float dampingRatio() const { return m_dampingRatio; }
    void setDampingRatio(float ratio);

    Q_INVOKABLE QPointF getReactionForce(float inv_dt) const { return reactionForce(inv_dt); }
    Q_INVOKABLE float getReactionTorque(float inv_dt) const { return reactionTorque(inv_dt); }
    // Pixels along the axis.
    Q_INVOKABLE float getJointTranslation() const;
    // Pixels per second along the axis.
    Q_INVOKABLE float getJointSpeed() const;

signals:
    void localAxisAChanged();
    void enableMotorChanged();
    void maxMotorTorqueChanged();
    void motorSpeedChanged();
    void frequencyHzChanged();
    void dampingRatioChanged();

protected:
    b2Joint *createJoint() override;

private:
    b2WheelJoint *wheelJoint() const;
    // Box2D 2.4 takes the suspension as a stiffness from the bodies' masses.
    void applySpring();

    QPointF m_localAxisA;
    bool m_defaultLocalAxisA = true;
    bool m_enableMotor = false;
    float m_maxMotorTorque = 0.0f;
    float m_motorSpeed = 0.0f;
    float m_frequencyHz = 2.0f;
    float m_dampingRatio = 0.7f;
};

#endif // BOX2DWHEELJOINT_H

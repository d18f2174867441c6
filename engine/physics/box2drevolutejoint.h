#ifndef BOX2DREVOLUTEJOINT_H
#define BOX2DREVOLUTEJOINT_H

#include "box2danchoredjoint.h"

class b2RevoluteJoint;

// Lets body B turn about a point shared with body A.
class Box2DRevoluteJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(float referenceAngle READ referenceAngle WRITE setReferenceAngle NOTIFY referenceAngleChanged)
    Q_PROPERTY(bool enableLimit READ enableLimit WRITE setEnableLimit NOTIFY enableLimitChanged)
    Q_PROPERTY(float lowerAngle READ lowerAngle WRITE setLowerAngle NOTIFY lowerAngleChanged)
    Q_PROPERTY(float upperAngle READ upperAngle WRITE setUpperAngle NOTIFY upperAngleChanged)
    Q_PROPERTY(bool enableMotor READ enableMotor WRITE setEnableMotor NOTIFY enableMotorChanged)
    Q_PROPERTY(float motorSpeed READ motorSpeed WRITE setMotorSpeed NOTIFY motorSpeedChanged)
    Q_PROPERTY(float maxMotorTorque READ maxMotorTorque WRITE setMaxMotorTorque NOTIFY maxMotorTorqueChanged)

public:
    explicit Box2DRevoluteJoint(QObject *parent = nullptr);

    // Degrees.
    float referenceAngle() const { return m_referenceAngle; }
    void setReferenceAngle(float angle);

    bool enableLimit() const { return m_enableLimit; }
    void setEnableLimit(bool enable);

    // Degrees, clockwise. Each limit flips sign on its own: the QML range
    // (30, -30) is Box2D's (-0.52, 0.52), and so is (-30, 30).
    float lowerAngle() const { return m_lowerAngle; }
    void setLowerAngle(float angle);
    float upperAngle() const { return m_upperAngle; }
    void setUpperAngle(float angle);

    bool enableMotor() const { return m_enableMotor; }
    void setEnableMotor(bool enable);

    // Degrees per second, clockwise.
    float motorSpeed() const { return m_motorSpeed; }
    void setMotorSpeed(float speed);

    // Pixel units (N m x ppm^2).
    float maxMotorTorque() const { return m_maxMotorTorque; }
    void setMaxMotorTorque(float torque);

    // Degrees, clockwise.
    Q_INVOKABLE float getJointAngle() const;
    // Radians per second, as Box2D gives it.
    Q_INVOKABLE float getJointSpeed() const;
    // What holds the bodies together, so that a game can break a joint
    // that is pulled too hard.
    Q_INVOKABLE QPointF getReactionForce(float inv_dt) const { return reactionForce(inv_dt); }
    Q_INVOKABLE float getReactionTorque(float inv_dt) const { return reactionTorque(inv_dt); }

signals:
    void referenceAngleChanged();
    void enableLimitChanged();
    void lowerAngleChanged();
    void upperAngleChanged();
    void enableMotorChanged();
    void motorSpeedChanged();
    void maxMotorTorqueChanged();

protected:
    b2Joint *createJoint() override;

private:
    b2RevoluteJoint *revoluteJoint() const;
    void applyLimits();
    void limitsInRadians(float &lower, float &upper) const;

    float m_referenceAngle = 0.0f;
    bool m_defaultReferenceAngle = true;
    bool m_enableLimit = false;
    float m_lowerAngle = 0.0f;
    float m_upperAngle = 0.0f;
    bool m_enableMotor = false;
    float m_motorSpeed = 0.0f;
    float m_maxMotorTorque = 0.0f;
};

#endif // BOX2DREVOLUTEJOINT_H

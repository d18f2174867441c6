/*
 * Declares a slider joint whose settings belong to this object and not to the Box2D joint, so they
 * can be written before that joint exists. The property getters return the values as written, even
 * where Box2D was given a converted or reordered one. Only getJointTranslation() and
 * getJointSpeed() report what the simulation is doing.
 */
#ifndef BOX2DPRISMATICJOINT_H
#define BOX2DPRISMATICJOINT_H

#include "box2danchoredjoint.h"

// A forward declaration is enough for the pointer below and keeps Box2D's headers out of this one.
class b2PrismaticJoint;

// Lets body B slide along an axis fixed in body A, without turning.
class Box2DPrismaticJoint : public Box2DAnchoredJoint
{
    Q_OBJECT
    Q_PROPERTY(QPointF localAxisA READ localAxisA WRITE setLocalAxisA NOTIFY localAxisAChanged)
    Q_PROPERTY(float referenceAngle READ referenceAngle WRITE setReferenceAngle NOTIFY referenceAngleChanged)
    Q_PROPERTY(bool enableLimit READ enableLimit WRITE setEnableLimit NOTIFY enableLimitChanged)
    Q_PROPERTY(float lowerTranslation READ lowerTranslation WRITE setLowerTranslation NOTIFY lowerTranslationChanged)
    Q_PROPERTY(float upperTranslation READ upperTranslation WRITE setUpperTranslation NOTIFY upperTranslationChanged)
    Q_PROPERTY(bool enableMotor READ enableMotor WRITE setEnableMotor NOTIFY enableMotorChanged)
    Q_PROPERTY(float maxMotorForce READ maxMotorForce WRITE setMaxMotorForce NOTIFY maxMotorForceChanged)
    Q_PROPERTY(float motorSpeed READ motorSpeed WRITE setMotorSpeed NOTIFY motorSpeedChanged)

public:
    explicit Box2DPrismaticJoint(QObject *parent = nullptr);

    // A direction in body A's frame, y down; Box2D normalises it.
    QPointF localAxisA() const { return m_localAxisA; }
    void setLocalAxisA(const QPointF &axis);

    // Degrees.
    float referenceAngle() const { return m_referenceAngle; }
    // Any finite write, even of the current value, ends the default taken from the bodies.
    void setReferenceAngle(float angle);

    bool enableLimit() const { return m_enableLimit; }
    void setEnableLimit(bool enable);

    // Pixels along the axis.
    float lowerTranslation() const { return m_lowerTranslation; }
    // The two limits may be written in either order; a reversed pair is kept as it is and sorted
    // only for Box2D.
    void setLowerTranslation(float translation);
    float upperTranslation() const { return m_upperTranslation; }
    void setUpperTranslation(float translation);

    bool enableMotor() const { return m_enableMotor; }
    // Enabling the motor is not enough: with maxMotorForce at its initial 0 it has no force to
    // push with.
    void setEnableMotor(bool enable);

    // Pixel units (N x ppm).
    float maxMotorForce() const { return m_maxMotorForce; }
    void setMaxMotorForce(float force);

    // Converted like an angular speed: degrees per second to radians,
    // sign flipped.
    float motorSpeed() const { return m_motorSpeed; }
    void setMotorSpeed(float speed);

    // Pixels.
    Q_INVOKABLE float getJointTranslation() const;
    // Pixels per second.
    Q_INVOKABLE float getJointSpeed() const;

signals:
    // A rejected or unchanged write sends no signal.
    void localAxisAChanged();
    void referenceAngleChanged();
    void enableLimitChanged();
    void lowerTranslationChanged();
    void upperTranslationChanged();
    void enableMotorChanged();
    void maxMotorForceChanged();
    void motorSpeedChanged();

protected:
    b2Joint *createJoint() override;

private:
    // Null while there is no Box2D joint.
    b2PrismaticJoint *prismaticJoint() const;
    void applyLimits();
    // Sets both arguments, with lower never above upper.
    void limitsInMeters(float &lower, float &upper) const;

    // Body A's own x axis, until another is written.
    QPointF m_localAxisA{1.0, 0.0};
    float m_referenceAngle = 0.0f;
    // Kept apart from the angle because 0 is both the initial value and a valid choice.
    bool m_defaultReferenceAngle = true;
    bool m_enableLimit = false;
    float m_lowerTranslation = 0.0f;
    // Both limits start at 0, so enabling the limit alone holds body B at translation 0.
    float m_upperTranslation = 0.0f;
    bool m_enableMotor = false;
    float m_maxMotorForce = 0.0f;
    float m_motorSpeed = 0.0f;
};

#endif // BOX2DPRISMATICJOINT_H

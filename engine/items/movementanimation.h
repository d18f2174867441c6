#ifndef MOVEMENTANIMATION_H
#define MOVEMENTANIMATION_H

#include "ischedulable.h"
#include "motionsetting.h"
#include "movedproperty.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

class NimboScheduler;

// Moves one property of a target continuously, stepped by the engine's
// scheduler: each step integrates the acceleration into the velocity and the
// velocity into the value, within optional bounds on the velocity, on the
// change per step and on the value, optionally wrapping from one value bound
// to the other. A number property moves as a number ("x", "y", "rotation"),
// a point property per component ("pos").
//
// Velocities are units per second, accelerations units per second squared.
class MovementAnimation : public QQuickItem, public ISchedulable
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(QObject *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString property READ propertyName WRITE setPropertyName NOTIFY propertyChanged)
    Q_PROPERTY(QVariant velocity READ velocity WRITE setVelocity NOTIFY velocityChanged)
    Q_PROPERTY(QVariant acceleration READ acceleration WRITE setAcceleration NOTIFY accelerationChanged)
    Q_PROPERTY(QVariant maxVelocity READ maxVelocity WRITE setMaxVelocity NOTIFY maxVelocityChanged)
    Q_PROPERTY(QVariant minVelocity READ minVelocity WRITE setMinVelocity NOTIFY minVelocityChanged)
    Q_PROPERTY(QVariant maxPropertyValue READ maxPropertyValue WRITE setMaxPropertyValue NOTIFY maxPropertyValueChanged)
    Q_PROPERTY(QVariant minPropertyValue READ minPropertyValue WRITE setMinPropertyValue NOTIFY minPropertyValueChanged)
    Q_PROPERTY(QVariant maxPropertyValueDifference READ maxPropertyValueDifference WRITE setMaxPropertyValueDifference NOTIFY maxPropertyValueDifferenceChanged)
    Q_PROPERTY(bool wrapping READ wrapping WRITE setWrapping NOTIFY wrappingChanged)
    Q_PROPERTY(int updateInterval READ updateInterval WRITE setUpdateInterval NOTIFY updateIntervalChanged)

public:
    explicit MovementAnimation(QQuickItem *parent = nullptr);
    ~MovementAnimation() override;

    bool isRunning() const { return m_running; }
    void setRunning(bool running);

    // Takes effect at the next completion or start, which look the property up.
    QObject *target() const { return m_target; }
    void setTarget(QObject *target);
    QString propertyName() const { return m_propertyName; }
    void setPropertyName(const QString &propertyName);

    QVariant velocity() const { return m_velocity.variant(); }
    void setVelocity(const QVariant &velocity);
    QVariant acceleration() const { return m_acceleration.variant(); }
    void setAcceleration(const QVariant &acceleration);
    QVariant maxVelocity() const { return m_maxVelocity.variant(); }
    void setMaxVelocity(const QVariant &maxVelocity);
    QVariant minVelocity() const { return m_minVelocity.variant(); }
    void setMinVelocity(const QVariant &minVelocity);
    QVariant maxPropertyValue() const { return m_maxPropertyValue.variant(); }
    void setMaxPropertyValue(const QVariant &maxPropertyValue);
    QVariant minPropertyValue() const { return m_minPropertyValue.variant(); }
    void setMinPropertyValue(const QVariant &minPropertyValue);
    // Per component and by absolute value.
    QVariant maxPropertyValueDifference() const { return m_maxPropertyValueDifference.variant(); }
    void setMaxPropertyValueDifference(const QVariant &maxPropertyValueDifference);

    bool wrapping() const { return m_wrapping; }
    void setWrapping(bool wrapping);

    // Steps per second asked of the scheduler, > 0.
    int updateInterval() const { return m_updateInterval; }
    void setUpdateInterval(int updateInterval);

    // Seconds.
    void step(double dt) override;

public slots:
    void start() { setRunning(true); }
    void stop() { setRunning(false); }

signals:
    void started();
    void stopped();
    void runningChanged(bool running);
    // Part of the QML surface that handlers may name; the animation itself
    // has no pause (the game's pause stops the scheduler's clock).
    void pausedChanged(bool paused);
    void limitReached();
    void targetChanged();
    void velocityChanged();
    void accelerationChanged();
    void maxVelocityChanged();
    void minVelocityChanged();
    void maxPropertyValueChanged();
    void minPropertyValueChanged();
    void maxPropertyValueDifferenceChanged();
    void wrappingChanged();
    void propertyChanged();
    void updateIntervalChanged();

protected:
    void componentComplete() override;

private:
    // Looks the property up on the target and takes its current value.
    void findProperty();
    // Seconds per step, from updateInterval in single precision.
    double updateRate() const { return double(1.0f / float(m_updateInterval)); }
    void stepNumber(double dt);
    void stepPoint(double dt);
    double nextVelocity(MotionAxis axis, double dt) const;
    double nextValue(MotionAxis axis, double velocity, double value, double dt, bool *limitReached) const;

    bool m_running = false;
    QPointer<QObject> m_target;
    QString m_propertyName;
    MotionSetting m_velocity;
    MotionSetting m_acceleration;
    MotionSetting m_maxVelocity;
    MotionSetting m_minVelocity;
    MotionSetting m_maxPropertyValue;
    MotionSetting m_minPropertyValue;
    MotionSetting m_maxPropertyValueDifference;
    bool m_wrapping = false;
    int m_updateInterval = 60;

    MovedProperty m_moved;
    bool m_pointMode = false;
    // A point moved by name is read only when it starts; this is its value since.
    QPointF m_point;
    // The target and property that found nothing have been warned about.
    bool m_warnedNothingToDo = false;
    QPointer<NimboScheduler> m_scheduler;
};

#endif // MOVEMENTANIMATION_H

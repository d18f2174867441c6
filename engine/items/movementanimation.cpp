/*
 * Moves one property of a target by velocity and acceleration in steps of dt. findProperty() looks
 * the property up and fixes number or point mode, on completion and at each later start; with a
 * scheduler found, the element is registered there while it runs. step() computes the new
 * velocity, stores it back as the velocity setting, and derives the new value, which nextValue()
 * limits before it is written. The setters of the motion settings just store and signal, so the
 * next step picks up their values.
 */
#include "movementanimation.h"

#include "nimboscheduler.h"

#include <QtGlobal>

MovementAnimation::MovementAnimation(QQuickItem *parent)
    : QQuickItem(parent)
{
}

MovementAnimation::~MovementAnimation()
{
    // Taken out here so that the scheduler is not left with a pointer to a deleted element.
    if (m_scheduler && m_scheduler->containsSchedulable(this))
        m_scheduler->removeSchedulable(this);
}

void MovementAnimation::componentComplete()
{
    QQuickItem::componentComplete();
    findProperty();
    // Looked up even when not running, because setRunning() relies on it for a later start.
    m_scheduler = NimboScheduler::of(this, "MovementAnimation");
    if (!m_running)
        return;
    if (m_scheduler)
        m_scheduler->addSchedulable(this, updateRate());
    else
        qWarning("WARNING: No scheduler found! MovementAnimation will not work correctly!");
}

void MovementAnimation::findProperty()
{
    m_moved = MovedProperty(m_target, m_propertyName);
    if (!m_moved.isValid()) {
        if (!m_warnedNothingToDo)
            qWarning("WARNING: MovementAnimation: no property or target defined, nothing to do");
        // One warning per target and name: the setters of both clear the flag.
        m_warnedNothingToDo = true;
        return;
    }
    // The mode stays fixed until the next lookup. The point read here seeds stepPoint() for
    // properties accessed by name.
    m_pointMode = !m_moved.holdsNumber();
    if (m_pointMode)
        m_point = m_moved.point();
}

void MovementAnimation::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    if (running) {
        // Before completion only the flag counts; completion registers.
        if (isComponentComplete()) {
            findProperty();
            if (m_scheduler)
                m_scheduler->addSchedulable(this, updateRate());
            emit started();
        }
    } else {
        if (m_scheduler && m_scheduler->containsSchedulable(this))
            m_scheduler->removeSchedulable(this);
        emit stopped();
    }
    emit runningChanged(running);
}

void MovementAnimation::setTarget(QObject *target)
{
    if (m_target == target)
        return;
    // While running, step() goes on with the previous target until the next start looks the
    // property up again.
    m_target = target;
    m_warnedNothingToDo = false;
    emit targetChanged();
}

void MovementAnimation::setPropertyName(const QString &propertyName)
{
    if (m_propertyName == propertyName)
        return;
    m_propertyName = propertyName;
    m_warnedNothingToDo = false;
    emit propertyChanged();
}

void MovementAnimation::setVelocity(const QVariant &velocity)
{
    if (m_velocity.assign(velocity))
        emit velocityChanged();
}

void MovementAnimation::setAcceleration(const QVariant &acceleration)
{
    if (m_acceleration.assign(acceleration))
        emit accelerationChanged();
}

void MovementAnimation::setMaxVelocity(const QVariant &maxVelocity)
{
    if (m_maxVelocity.assign(maxVelocity))
        emit maxVelocityChanged();
}

void MovementAnimation::setMinVelocity(const QVariant &minVelocity)
{
    if (m_minVelocity.assign(minVelocity))
        emit minVelocityChanged();
}

void MovementAnimation::setMaxPropertyValue(const QVariant &maxPropertyValue)
{
    if (m_maxPropertyValue.assign(maxPropertyValue))
        emit maxPropertyValueChanged();
}

void MovementAnimation::setMinPropertyValue(const QVariant &minPropertyValue)
{
    if (m_minPropertyValue.assign(minPropertyValue))
        emit minPropertyValueChanged();
}

void MovementAnimation::setMaxPropertyValueDifference(const QVariant &maxPropertyValueDifference)
{
    if (m_maxPropertyValueDifference.assign(maxPropertyValueDifference))
        emit maxPropertyValueDifferenceChanged();
}

void MovementAnimation::setWrapping(bool wrapping)
{
    if (m_wrapping == wrapping)
        return;
    m_wrapping = wrapping;
    emit wrappingChanged();
}

void MovementAnimation::setUpdateInterval(int updateInterval)
{
    if (m_updateInterval == updateInterval)
        return;
    // A rate of 1/0 or below would leave the element without fixed steps.
    if (updateInterval <= 0) {
        qWarning("MovementAnimation: updateInterval must be > 0, the previous value is kept");
        return;
    }
    m_updateInterval = updateInterval;
    // An element that is not registered needs nothing: the rate is passed along when it is added.
    if (m_scheduler && m_scheduler->containsSchedulable(this))
        m_scheduler->setSchedulableUpdateRate(this, updateRate());
    emit updateIntervalChanged();
}

void MovementAnimation::step(double dt)
{
    // A destroyed target makes isValid() false, so steps do nothing from then on.
    if (!m_running || !m_moved.isValid())
        return;
    if (m_pointMode)
        stepPoint(dt);
    else
        stepNumber(dt);
}

void MovementAnimation::stepNumber(double dt)
{
    // The new velocity already drives this step: velocity 100 with acceleration 50 and dt 0.1
    // gives 105 and a move of 10.5.
    const double velocity = nextVelocity(MotionAxis::Number, dt);
    if (m_velocity.stepTo(velocity))
        emit velocityChanged();

    if (m_moved.isByName())
        qWarning("WARNING: MovementAnimation: reading this property value is slow!");
    // This local hides the signal of the same name, which is why that is emitted through this. It
    // goes out after the write, so handlers find the limited value.
    bool limitReached = false;
    m_moved.setNumber(nextValue(MotionAxis::Number, velocity, m_moved.number(), dt, &limitReached));
    if (limitReached)
        emit this->limitReached();
}

void MovementAnimation::stepPoint(double dt)
{
    const QPointF velocity(nextVelocity(MotionAxis::X, dt), nextVelocity(MotionAxis::Y, dt));
    if (m_velocity.stepTo(velocity))
        emit velocityChanged();

    // A point accessed by name continues from the last one computed, so changes made elsewhere are
    // overwritten; an item's position is read afresh.
    const QPointF value = m_moved.isByName() ? m_point : m_moved.point();
    bool limitReached = false;
    m_point = QPointF(nextValue(MotionAxis::X, velocity.x(), value.x(), dt, &limitReached),
                      nextValue(MotionAxis::Y, velocity.y(), value.y(), dt, &limitReached));
    m_moved.setPoint(m_point);
    if (limitReached)
        emit this->limitReached();
}

double MovementAnimation::nextVelocity(MotionAxis axis, double dt) const
{
    double velocity = m_velocity.along(axis) + m_acceleration.along(axis) * dt;
    if (m_minVelocity.isSet())
        velocity = qMax(velocity, m_minVelocity.along(axis));
    // Applied last, so the maximum wins if the bounds cross.
    if (m_maxVelocity.isSet())
        velocity = qMin(velocity, m_maxVelocity.along(axis));
    return velocity;
}

double MovementAnimation::nextValue(MotionAxis axis, double velocity, double value, double dt,
                                    bool *limitReached) const
{
    double delta = velocity * dt;
    if (m_maxPropertyValueDifference.isSet() && delta != 0) {
        const double bound = m_maxPropertyValueDifference.along(axis);
        // The sign is kept: a delta of -30 with a bound of 10 becomes -10.
        if (qAbs(delta) > bound)
            delta = delta < 0 ? -bound : bound;
    }
    value += delta;

    const bool hasMin = m_minPropertyValue.isSet();
    const bool hasMax = m_maxPropertyValue.isSet();
    // The comparisons are strict: landing exactly on a bound is no limit, but pushing on against
    // it reports one in each step.
    if (hasMin && value < m_minPropertyValue.along(axis)) {
        value = m_wrapping && hasMax ? m_maxPropertyValue.along(axis) : m_minPropertyValue.along(axis);
        *limitReached = true;
    }
    if (hasMax && value > m_maxPropertyValue.along(axis)) {
        // Wrapping needs both bounds and lands on the opposite one, dropping the excess: with 0 to
        // 100, 103 becomes 0, not 3. Otherwise the value is held at the maximum.
        value = m_wrapping && hasMin ? m_minPropertyValue.along(axis) : m_maxPropertyValue.along(axis);
        *limitReached = true;
    }
    return value;
}

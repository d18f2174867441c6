/*
 * Steers an owning item towards a target item or point by publishing two axis outputs; it does not
 * move the owner itself. A timer calls update(), which feeds the owner's position and rotation and
 * the target's position to the geometry helper, then turns the result into a forward or backward
 * value and a turning value. A target item takes precedence over a target point. reset() forgets
 * the point and zeroes both outputs.
 */
#include "steertopointbehavior.h"

#include <QTimer>

SteerToPointBehavior::SteerToPointBehavior(QQuickItem *parent)
    : QQuickItem(parent)
    , m_timer(new QTimer(this))
{
    // Milliseconds, so about 60 updates a second.
    m_timer->setInterval(16);
    connect(m_timer, &QTimer::timeout, this, &SteerToPointBehavior::update);
    connect(this, &QQuickItem::enabledChanged, this, &SteerToPointBehavior::enabledHasChanged);
}

void SteerToPointBehavior::componentComplete()
{
    QQuickItem::componentComplete();
    // The parent is only a fallback, taken once the properties are set, so an explicit owner wins.
    if (!m_owningEntity)
        m_owningEntity = parentItem();
    if (!m_owningEntity) {
        qWarning("WARNING: SteerToPointBehavior: no owningEntity was set, but an owner is required "
                 "for retrieving the position! Thus it will not be activated!");
        return;
    }
    if (isEnabled())
        m_timer->start();
}

void SteerToPointBehavior::enabledHasChanged()
{
    // Stopping the timer leaves both outputs at their last values.
    if (!isEnabled())
        m_timer->stop();
    else if (canRun())
        m_timer->start();
}

void SteerToPointBehavior::setTargetObject(QObject *targetObject)
{
    if (m_targetObject == targetObject)
        return;
    m_targetObject = targetObject;
    // A new target is not reached yet, even where the last one was.
    m_targetReached = false;
    // An object that is not a QQuickItem casts to null, which clears the current target item.
    setTargetItem(qobject_cast<QQuickItem *>(targetObject));
    emit targetObjectChanged();
}

void SteerToPointBehavior::setTargetItem(QQuickItem *item)
{
    if (m_targetItem == item)
        return;
    // Otherwise the end of a former target would clear the new one.
    if (m_targetItem)
        disconnect(m_targetItem, &QObject::destroyed, this, &SteerToPointBehavior::targetItemDestroyed);
    if (item)
        connect(item, &QObject::destroyed, this, &SteerToPointBehavior::targetItemDestroyed);
    m_targetItem = item;
    // This also drops a target point set earlier, so set the point after clearing the item.
    if (!item)
        reset();
    emit targetItemChanged();
}

void SteerToPointBehavior::targetItemDestroyed()
{
    // The guarded pointers are already null; the target object was the item.
    m_targetItem = nullptr;
    m_targetObject = nullptr;
    reset();
    emit targetItemChanged();
    emit targetObjectChanged();
}

void SteerToPointBehavior::setTargetPoint(const QPointF &targetPoint)
{
    // The same point again counts after reset(), which forgot it.
    if (m_targetPoint == targetPoint && m_hasTargetPoint)
        return;
    // Taken before the assignment: the same point given again after reset() re-arms the behavior
    // but emits no change signal.
    const bool changed = m_targetPoint != targetPoint;
    m_targetReached = false;
    m_hasTargetPoint = true;
    m_targetPoint = targetPoint;
    m_distanceToTarget = 0;
    if (changed)
        emit targetPointChanged();
}

void SteerToPointBehavior::setRotationThreshold(qreal rotationThreshold)
{
    if (m_rotationThreshold == rotationThreshold)
        return;
    m_rotationThreshold = rotationThreshold;
    emit rotationThresholdChanged();
}

int SteerToPointBehavior::updateInterval() const
{
    return m_timer->interval();
}

void SteerToPointBehavior::setUpdateInterval(int updateInterval)
{
    m_timer->setInterval(updateInterval);
}

void SteerToPointBehavior::setOutputXAxis(qreal value)
{
    if (m_outputXAxis == value)
        return;
    m_outputXAxis = value;
    emit outputXAxisChanged();
}

void SteerToPointBehavior::setOutputYAxis(qreal value)
{
    if (m_outputYAxis == value)
        return;
    m_outputYAxis = value;
    emit outputYAxisChanged();
}

void SteerToPointBehavior::reset()
{
    m_targetReached = false;
    m_distanceToTarget = 0;
    setOutputXAxis(0);
    setOutputYAxis(0);
    m_hasTargetPoint = false;
}

void SteerToPointBehavior::update()
{
    if (!isEnabled() || !m_owningEntity)
        return;

    QPointF target;
    if (m_targetItem) {
        // Item positions are relative to the parent, so owner and target need parents with the
        // same coordinate system.
        target = m_targetItem->position();
    } else if (m_hasTargetPoint) {
        target = m_targetPoint;
    } else {
        m_targetReached = false;
        m_distanceToTarget = 0;
        return;
    }

    // Kept from the last tick, so the change signals below fire only when a value differs.
    const float previousAngle = m_absoluteRotationDifference;
    const float previousDistance = float(m_distanceToTarget);
    m_geometry.update(float(m_owningEntity->x()), float(m_owningEntity->y()),
                      float(m_owningEntity->rotation()), float(target.x()), float(target.y()));
    m_distanceToTarget = m_geometry.distance();
    m_absoluteRotationDifference = m_geometry.angle();

    // The limit itself is outside: with a threshold of 10, a distance of 10 is not yet reached.
    if (m_distanceToTarget < m_distanceToTargetThreshold) {
        // Reached once: staying near, or leaving and coming back, says nothing more.
        if (!m_targetReached) {
            // Set before the signal, so a handler that picks a new target can clear the flag and
            // have that last.
            m_targetReached = true;
            setOutputYAxis(0);
            emit targetReached();
        }
    } else {
        // A target exactly sideways counts as behind: from (0, 0) at rotation 0, a target at (0,
        // 10) gives -1 if steering backward is allowed. If the direction is not allowed and the
        // stop flag is off, the output keeps its previous value.
        const bool allowed = m_geometry.targetBehind() ? m_allowSteerBackward : m_allowSteerForward;
        if (allowed)
            setOutputYAxis(m_geometry.targetBehind() ? -1 : 1);
        else if (m_stopForwardMovementAtDifferentDirections)
            setOutputYAxis(0);
    }
    if (float(m_distanceToTarget) != previousDistance)
        emit distanceToTargetChanged();

    // Turning is decided even within the reach distance. From (0, 0) at rotation 0, a target at
    // (10, 10) is 45 degrees off and clockwise, giving 1 for a threshold below 45. A target
    // straight behind at (-10, 0) is on neither side and gives -1.
    if (m_absoluteRotationDifference > m_rotationThreshold)
        setOutputXAxis(m_geometry.targetClockwise() ? 1 : -1);
    else
        setOutputXAxis(0);
    if (m_absoluteRotationDifference != previousAngle)
        emit absoluteRotationDifferenceChanged();
}

#ifndef STEERTOPOINTBEHAVIOR_H
#define STEERTOPOINTBEHAVIOR_H

#include "steeringgeometry.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

class QTimer;

// Tells an owning entity how to steer towards a target item or point, in the
// style of a two-axis controller: outputXAxis +1 turn clockwise, -1 turn
// counter-clockwise, 0 aimed well enough; outputYAxis +1 forward, -1
// backward, 0 stop. Moves nothing itself; games bind the outputs to a
// movement. Updated on a timer of its own, a child, so that pausing the game
// below this item pauses it too.
class SteerToPointBehavior : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *targetObject READ targetObject WRITE setTargetObject NOTIFY targetObjectChanged)
    Q_PROPERTY(QPointF targetPoint READ targetPoint WRITE setTargetPoint NOTIFY targetPointChanged)
    Q_PROPERTY(QQuickItem *owningEntity READ owningEntity WRITE setOwningEntity)
    Q_PROPERTY(bool allowSteerForward READ allowSteerForward WRITE setAllowSteerForward)
    Q_PROPERTY(bool allowSteerBackward READ allowSteerBackward WRITE setAllowSteerBackward)
    Q_PROPERTY(bool stopForwardMovementAtDifferentDirections READ stopForwardMovementAtDifferentDirections WRITE setStopForwardMovementAtDifferentDirections)
    Q_PROPERTY(qreal rotationThreshold READ rotationThreshold WRITE setRotationThreshold NOTIFY rotationThresholdChanged)
    Q_PROPERTY(qreal distanceToTargetThreshold READ distanceToTargetThreshold WRITE setDistanceToTargetThreshold)
    Q_PROPERTY(qreal distanceToTarget READ distanceToTarget NOTIFY distanceToTargetChanged)
    Q_PROPERTY(float absoluteRotationDifference READ absoluteRotationDifference NOTIFY absoluteRotationDifferenceChanged)
    Q_PROPERTY(qreal outputXAxis READ outputXAxis NOTIFY outputXAxisChanged)
    Q_PROPERTY(qreal outputYAxis READ outputYAxis NOTIFY outputYAxisChanged)
    Q_PROPERTY(int updateInterval READ updateInterval WRITE setUpdateInterval)

public:
    explicit SteerToPointBehavior(QQuickItem *parent = nullptr);

    // An item target takes precedence over targetPoint; another object is no target.
    QObject *targetObject() const { return m_targetObject; }
    void setTargetObject(QObject *targetObject);
    // In the owner's parent coordinates, pixels.
    QPointF targetPoint() const { return m_targetPoint; }
    void setTargetPoint(const QPointF &targetPoint);

    // The item whose position and rotation steer; the parent item by default.
    QQuickItem *owningEntity() const { return m_owningEntity; }
    void setOwningEntity(QQuickItem *owningEntity) { m_owningEntity = owningEntity; }

    bool allowSteerForward() const { return m_allowSteerForward; }
    void setAllowSteerForward(bool allow) { m_allowSteerForward = allow; }
    bool allowSteerBackward() const { return m_allowSteerBackward; }
    void setAllowSteerBackward(bool allow) { m_allowSteerBackward = allow; }
    // Output 0 on the y axis where the allowed direction does not apply.
    bool stopForwardMovementAtDifferentDirections() const { return m_stopForwardMovementAtDifferentDirections; }
    void setStopForwardMovementAtDifferentDirections(bool stop) { m_stopForwardMovementAtDifferentDirections = stop; }

    // Degrees within which the owner counts as aimed (exclusive).
    qreal rotationThreshold() const { return m_rotationThreshold; }
    void setRotationThreshold(qreal rotationThreshold);
    // Pixels below which the target counts as reached.
    qreal distanceToTargetThreshold() const { return m_distanceToTargetThreshold; }
    void setDistanceToTargetThreshold(qreal threshold) { m_distanceToTargetThreshold = threshold; }

    // Pixels, as last computed.
    qreal distanceToTarget() const { return m_distanceToTarget; }
    // Degrees, 0 to 180, as last computed.
    float absoluteRotationDifference() const { return m_absoluteRotationDifference; }
    qreal outputXAxis() const { return m_outputXAxis; }
    qreal outputYAxis() const { return m_outputYAxis; }

    // Milliseconds between updates.
    int updateInterval() const;
    void setUpdateInterval(int updateInterval);

public slots:
    // Hides QQuickItem::update(): this item draws nothing, its update is the steering's.
    void update();
    void reset();

signals:
    void targetItemChanged();
    void targetObjectChanged();
    void targetPointChanged();
    void outputXAxisChanged();
    void outputYAxisChanged();
    void targetReached();
    void absoluteRotationDifferenceChanged();
    void distanceToTargetChanged();
    void rotationThresholdChanged();

protected:
    void componentComplete() override;

private slots:
    void enabledHasChanged();
    void targetItemDestroyed();

private:
    void setTargetItem(QQuickItem *item);
    void setOutputXAxis(qreal value);
    void setOutputYAxis(qreal value);
    bool canRun() const { return isComponentComplete() && m_owningEntity; }

    QPointer<QObject> m_targetObject;
    QPointer<QQuickItem> m_targetItem;
    QPointF m_targetPoint;
    bool m_hasTargetPoint = false;
    bool m_targetReached = false;
    QPointer<QQuickItem> m_owningEntity;
    bool m_allowSteerForward = true;
    bool m_allowSteerBackward = true;
    bool m_stopForwardMovementAtDifferentDirections = false;
    qreal m_rotationThreshold = 5;
    qreal m_distanceToTargetThreshold = 20;
    qreal m_distanceToTarget = 0;
    float m_absoluteRotationDifference = 0;
    qreal m_outputXAxis = 0;
    qreal m_outputYAxis = 0;
    QTimer *m_timer;
    SteeringGeometry m_geometry;
};

#endif // STEERTOPOINTBEHAVIOR_H

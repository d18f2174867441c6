#ifndef MOVEDPROPERTY_H
#define MOVEDPROPERTY_H

#include <QMetaProperty>
#include <QPointF>
#include <QPointer>
#include <QString>

class QQuickItem;

// The property a movement animation moves, looked up once when it starts:
// an item's "x", "y", "rotation" and "pos" go through the item's own
// accessors, any other property through its meta-property. A name the
// target does not declare (or cannot write) finds nothing, so that moving
// it never creates a dynamic property. A destroyed target is simply gone.
class MovedProperty
{
public:
    MovedProperty() = default;
    MovedProperty(QObject *target, const QString &name);

    // Found, and its target still alive.
    bool isValid() const { return m_access != Access::None && m_target; }
    // Read and written by name through the meta-object: the slow path.
    bool isByName() const { return m_access == Access::ByName; }
    // Whether the current value converts to a number; a point otherwise.
    bool holdsNumber() const;

    // 0 and a null point once the target is gone; writes are then dropped.
    double number() const;
    QPointF point() const;
    void setNumber(double value);
    void setPoint(const QPointF &value);

private:
    enum class Access { None, ItemX, ItemY, ItemRotation, ItemPosition, ByName };

    QPointer<QObject> m_target;
    QQuickItem *m_item = nullptr; // the target as an item; used while m_target is alive
    QMetaProperty m_property;
    Access m_access = Access::None;
};

#endif // MOVEDPROPERTY_H

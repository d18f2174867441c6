/*
 * Resolves a property name to an access kind once, in the constructor, so that later reads and
 * writes just switch on that kind. Numbers and points have separate accessors; a call of the wrong
 * form for an item property reads as zero and writes nothing, so callers ask holdsNumber() first.
 * The reads and writes check the guarded target before the plain item pointer, which is valid just
 * as long.
 */
#include "movedproperty.h"

#include <QQuickItem>

MovedProperty::MovedProperty(QObject *target, const QString &name)
    : m_target(target)
    , m_item(qobject_cast<QQuickItem *>(target))
{
    if (!target || name.isEmpty())
        return;
    if (m_item) {
        if (name == QLatin1String("x"))
            m_access = Access::ItemX;
        else if (name == QLatin1String("y"))
            m_access = Access::ItemY;
        else if (name == QLatin1String("rotation"))
            m_access = Access::ItemRotation;
        else if (name == QLatin1String("pos"))
            m_access = Access::ItemPosition;
        // Other names of an item, such as width, go on to the meta-property, as does x on an
        // object that is no item.
        if (m_access != Access::None)
            return;
    }
    const QMetaObject *metaObject = target->metaObject();
    const int index = metaObject->indexOfProperty(name.toUtf8().constData());
    // The index is -1 for a name the class does not declare; the access then stays None and
    // isValid() is false.
    if (index < 0 || !metaObject->property(index).isWritable())
        return;
    m_property = metaObject->property(index);
    m_access = Access::ByName;
}

bool MovedProperty::holdsNumber() const
{
    switch (m_access) {
    case Access::ItemX:
    case Access::ItemY:
    case Access::ItemRotation:
        return true;
    case Access::ByName: {
        bool isNumber = false;
        // Decided by the conversion, not the declared type, so a string "12" counts as a number
        // too.
        if (m_target)
            m_property.read(m_target).toDouble(&isNumber);
        return isNumber;
    }
    case Access::ItemPosition:
    case Access::None:
        break;
    }
    return false;
}

double MovedProperty::number() const
{
    if (!m_target)
        return 0;
    switch (m_access) {
    case Access::ItemX:
        return m_item->x();
    case Access::ItemY:
        return m_item->y();
    case Access::ItemRotation:
        return m_item->rotation();
    case Access::ByName:
        return m_property.read(m_target).toDouble();
    case Access::ItemPosition:
    case Access::None:
        break;
    }
    return 0;
}

QPointF MovedProperty::point() const
{
    if (!m_target)
        return QPointF();
    if (m_access == Access::ItemPosition)
        return m_item->position();
    if (m_access == Access::ByName)
        return m_property.read(m_target).toPointF();
    return QPointF();
}

void MovedProperty::setNumber(double value)
{
    if (!m_target)
        return;
    switch (m_access) {
    case Access::ItemX:
        m_item->setX(value);
        break;
    case Access::ItemY:
        m_item->setY(value);
        break;
    case Access::ItemRotation:
        m_item->setRotation(value);
        break;
    case Access::ByName:
        // The meta-property converts the value to its own type, so an int property stores a whole
        // number.
        m_property.write(m_target, value);
        break;
    case Access::ItemPosition:
    case Access::None:
        break;
    }
}

void MovedProperty::setPoint(const QPointF &value)
{
    if (!m_target)
        return;
    if (m_access == Access::ItemPosition) {
        // x first, then y: each with its own change signal, like two writes from QML.
        m_item->setX(value.x());
        m_item->setY(value.y());
    } else if (m_access == Access::ByName) {
        m_property.write(m_target, value);
    }
}

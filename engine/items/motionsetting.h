#ifndef MOTIONSETTING_H
#define MOTIONSETTING_H

#include <QPointF>
#include <QVariant>

// Which form of a setting a step works with: the number, or one component
// of the point.
enum class MotionAxis { Number, X, Y };

// One of a movement animation's variant settings (a velocity, an acceleration
// or a bound) as QML gave it, with both forms a step may need: its number and
// its point conversion. Unset, or null, it disables its bound and counts as 0.
class MotionSetting
{
public:
    const QVariant &variant() const { return m_variant; }
    bool isSet() const { return m_set; }
    double along(MotionAxis axis) const
    {
        return axis == MotionAxis::Number ? m_number : axis == MotionAxis::X ? m_point.x() : m_point.y();
    }

    // False when `value` equals the stored one.
    bool assign(const QVariant &value)
    {
        if (m_variant == value)
            return false;
        m_variant = value;
        convert();
        return true;
    }

    // A value the step computed; false when it equals the stored one. It is
    // written into the stored variant in place, so that a velocity changing
    // every step allocates nothing.
    bool stepTo(double value)
    {
        if (m_set && m_number == value)
            return false;
        m_variant.setValue(value);
        // What convert() would find, without the variant's conversions.
        m_set = true;
        m_number = value;
        m_point = QPointF();
        return true;
    }
    bool stepTo(const QPointF &value)
    {
        if (m_set && m_variant.userType() == QMetaType::QPointF && m_point == value)
            return false;
        m_variant.setValue(value);
        m_set = true;
        m_number = 0;
        m_point = value;
        return true;
    }

private:
    void convert()
    {
        m_set = m_variant.isValid() && m_variant.userType() != QMetaType::Nullptr;
        m_number = m_set ? m_variant.toDouble() : 0.0;
        m_point = m_set ? m_variant.toPointF() : QPointF();
    }

    QVariant m_variant;
    bool m_set = false;
    double m_number = 0;
    QPointF m_point;
};

#endif // MOTIONSETTING_H

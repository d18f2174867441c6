#ifndef BOX2DINPUT_P_H
#define BOX2DINPUT_P_H

#include <box2d/box2d.h>

#include <QDebug>
#include <QPointF>

#include <cmath>

// Numbers from QML on their way into Box2D. The system's Box2D stops the
// process on a number it cannot use (its assertions are on), so each one is
// checked where it enters: a refused number logs a warning naming the type
// and property ("Box: width ..."), and the property keeps its value.
namespace Box2DInput {

// Box2D computes in single precision: a double beyond a float's range is as
// unusable as an infinite one.
inline bool isFinite(double value)
{
    return std::isfinite(float(value));
}

inline bool isFinite(const QPointF &point)
{
    return isFinite(point.x()) && isFinite(point.y());
}

inline bool isFinite(const b2Vec2 &vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y);
}

template <typename Value>
bool acceptFinite(const char *type, const char *property, const Value &value)
{
    if (isFinite(value))
        return true;
    qWarning().nospace() << type << ": " << property << " must be a finite number, not " << value;
    return false;
}

inline bool acceptNotNegative(const char *type, const char *property, double value)
{
    if (!acceptFinite(type, property, value))
        return false;
    if (value >= 0.0)
        return true;
    qWarning().nospace() << type << ": " << property << " must be 0 or more, not " << value;
    return false;
}

// Shapes are built again whenever the world's scale changes; at an extreme
// scale finite pixels can still make meters that Box2D cannot use.
inline bool acceptShape(const char *type, bool finite, float pixelsPerMeter)
{
    if (finite)
        return true;
    qWarning().nospace() << type << ": the shape is out of Box2D's range at " << pixelsPerMeter
                         << " pixels per meter";
    return false;
}

} // namespace Box2DInput

#endif // BOX2DINPUT_P_H

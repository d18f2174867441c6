#ifndef BOX2DRAYCAST_H
#define BOX2DRAYCAST_H

#include <box2d/box2d.h>

#include <QObject>
#include <QPointF>

class Box2DFixture;

// Receives the fixtures a world's ray crosses, in broad-phase order. Writing
// maxFraction inside the handler steers the cast as Box2D's return value
// does (-1 skip, 0 stop, a fraction clips, 1 goes on).
class Box2DRayCast : public QObject, public b2RayCastCallback
{
    Q_OBJECT
    Q_PROPERTY(float maxFraction READ maxFraction WRITE setMaxFraction)

public:
    explicit Box2DRayCast(QObject *parent = nullptr);

    // Fraction of the ray from point1 to point2; also where the cast starts.
    float maxFraction() const { return m_maxFraction; }
    void setMaxFraction(float maxFraction);

    float ReportFixture(b2Fixture *fixture, const b2Vec2 &point, const b2Vec2 &normal,
                        float fraction) override;

signals:
    // Point in pixels; normal pixels-per-meter long, y down.
    void fixtureReported(Box2DFixture *fixture, const QPointF &point, const QPointF &normal,
                         double fraction);

private:
    float m_maxFraction = 1.0f;
};

#endif // BOX2DRAYCAST_H

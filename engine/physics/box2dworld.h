#ifndef BOX2DWORLD_H
#define BOX2DWORLD_H

#include "ischedulable.h"

#include <box2d/box2d.h>

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <vector>

class Box2DBody;
class Box2DContact;
class Box2DProfile;
class Box2DFixture;
class Box2DRayCast;
class ContactListener;
class NimboScheduler;

// Owns one Box2D world and advances it once per scheduler step: pushes moved
// items into their bodies, steps, copies the bodies back into their items and
// turns the queued contact callbacks into signals on the fixtures.
//
// QML works in pixels, y down, degrees clockwise; Box2D in meters, y up,
// radians counter-clockwise. The conversion helpers below are the only place
// where that rule is written down.
class Box2DWorld : public QQuickItem, public b2DestructionListener, public ISchedulable
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(float timeStep READ timeStep WRITE setTimeStep NOTIFY timeStepChanged)
    Q_PROPERTY(int velocityIterations READ velocityIterations WRITE setVelocityIterations NOTIFY velocityIterationsChanged)
    Q_PROPERTY(int positionIterations READ positionIterations WRITE setPositionIterations NOTIFY positionIterationsChanged)
    Q_PROPERTY(QPointF gravity READ gravity WRITE setGravity NOTIFY gravityChanged)
    Q_PROPERTY(bool autoClearForces READ autoClearForces WRITE setAutoClearForces NOTIFY autoClearForcesChanged)
    Q_PROPERTY(Box2DProfile *profile READ profile NOTIFY stepped)
    Q_PROPERTY(float pixelsPerMeter READ pixelsPerMeter WRITE setPixelsPerMeter NOTIFY pixelsPerMeterChanged)
    Q_PROPERTY(bool enableContactEvents READ enableContactEvents WRITE setEnableContactEvents NOTIFY enableContactEventsChanged)

public:
    explicit Box2DWorld(QQuickItem *parent = nullptr);
    // `running` false makes the never-stepped start-up world.
    Box2DWorld(QQuickItem *parent, bool running);
    ~Box2DWorld() override;

    // The current world: the one bodies join when they are not told theirs.
    // Never null; the start-up world when no other world is current.
    static Box2DWorld *defaultWorld();
    // Null makes the start-up world current again.
    static void setDefaultWorld(Box2DWorld *world);
    static Box2DWorld *startupWorld();

    bool isRunning() const { return m_running; }
    void setRunning(bool running);

    // Seconds; also the update rate given to the scheduler.
    float timeStep() const { return m_timeStep; }
    void setTimeStep(float timeStep);

    int velocityIterations() const { return m_velocityIterations; }
    void setVelocityIterations(int iterations);

    int positionIterations() const { return m_positionIterations; }
    void setPositionIterations(int iterations);

    // Meters per second squared, y down.
    QPointF gravity() const;
    void setGravity(const QPointF &gravity);

    bool autoClearForces() const;
    void setAutoClearForces(bool autoClearForces);

    Box2DProfile *profile() const { return m_profile; }

    // Pixels per meter, > 0.
    float pixelsPerMeter() const { return m_pixelsPerMeter; }
    void setPixelsPerMeter(float pixelsPerMeter);

    bool enableContactEvents() const { return m_enableContactEvents; }
    void setEnableContactEvents(bool enable);

    b2World &world() { return m_world; }

    // Box2D locks its world while it steps, and preSolve and postSolve
    // handlers run inside the step. A change that creates, destroys or
    // retypes Box2D objects then waits: `change` runs right after the step,
    // in the order the changes were made, unless `owner` is gone by then.
    // Returns false, and keeps nothing, when the world is not locked.
    bool deferWhileLocked(QObject *owner, std::function<void()> change);

    // Pixels (y down) to meters (y up). Forces and impulses scale the same.
    b2Vec2 toMeters(const QPointF &pixels) const
    {
        return b2Vec2(float(pixels.x() * double(1.0f / m_pixelsPerMeter)),
                      float(pixels.y() * double(-1.0f / m_pixelsPerMeter)));
    }
    // Meters (y up) to pixels (y down).
    QPointF toPixels(const b2Vec2 &meters) const
    {
        return QPointF(meters.x * m_pixelsPerMeter, -(meters.y * m_pixelsPerMeter));
    }
    // A single length (or force) in pixels to meters.
    float toMeters(double pixels) const { return float(pixels * double(1.0f / m_pixelsPerMeter)); }
    // A single length in meters to pixels.
    float toPixels(float meters) const { return meters * m_pixelsPerMeter; }
    // Degrees clockwise to radians counter-clockwise.
    static float toRadians(double degrees) { return float(degrees) * -b2_pi / 180.0f; }
    // Radians counter-clockwise to degrees clockwise.
    static float toDegrees(float radians) { return radians * -180.0f / b2_pi; }
    // Directions and normals only flip y.
    static QPointF toQmlDirection(const b2Vec2 &v) { return QPointF(v.x, -v.y); }
    static b2Vec2 toBox2DDirection(const QPointF &v) { return b2Vec2(float(v.x()), float(-v.y())); }
    // A torque or angular impulse, clockwise in pixel units (N m x ppm^2), to
    // Box2D's counter-clockwise N m, and back.
    float toBox2DTorque(double torque) const
    {
        return float(-torque / (m_pixelsPerMeter * m_pixelsPerMeter));
    }
    float toQmlTorque(float torque) const { return -(m_pixelsPerMeter * torque * m_pixelsPerMeter); }
    // A torque limit has no direction: only its scale changes.
    float toBox2DMaxTorque(float torque) const { return torque / (m_pixelsPerMeter * m_pixelsPerMeter); }
    // Kilograms per square pixel to kilograms per square meter, and back.
    float toBox2DDensity(float density) const { return density * (m_pixelsPerMeter * m_pixelsPerMeter); }
    float toQmlDensity(float density) const { return density / (m_pixelsPerMeter * m_pixelsPerMeter); }

    // Seconds.
    Q_INVOKABLE void step(float dt);
    void step(double dt) override { step(float(dt)); }
    Q_INVOKABLE void clearForces();
    // Points in pixels; hits go to `rayCast`, starting with its maxFraction.
    Q_INVOKABLE void rayCast(Box2DRayCast *rayCast, const QPointF &point1, const QPointF &point2);
    // Point in pixels.
    Q_INVOKABLE Box2DBody *bodyAt(const QPointF &point);

    // A fixture object that goes away takes its queued contact events along,
    // so that no signal names it afterwards.
    void removeContactEventsOf(Box2DFixture *fixture);

    void SayGoodbye(b2Joint *joint) override;
    void SayGoodbye(b2Fixture *fixture) override;

    // Box2D solves thousands of contacts per step; emitting preSolve and
    // postSolve for each is skipped while nobody listens.
    bool hasPreSolveReceivers() const { return m_preSolveReceivers > 0; }
    bool hasPostSolveReceivers() const { return m_postSolveReceivers > 0; }

signals:
    void runningChanged();
    void timeStepChanged();
    void velocityIterationsChanged();
    void positionIterationsChanged();
    void gravityChanged();
    void autoClearForcesChanged();
    void pixelsPerMeterChanged();
    void enableContactEventsChanged();
    void stepped();
    // Inside Box2D's step: handlers may only read or adjust the contact.
    void preSolve(Box2DContact *contact);
    void postSolve(Box2DContact *contact);

protected:
    void componentComplete() override;
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    void completeSetup();
    void applyDeferredChanges();
    void setupContactListener();
    void emitContactSignals();
    void emitContactChanged();

    b2World m_world;
    std::unique_ptr<ContactListener> m_contactListener;
    struct DeferredChange
    {
        QPointer<QObject> owner;
        std::function<void()> change;
    };
    std::vector<DeferredChange> m_deferredChanges;
    Box2DProfile *m_profile = nullptr;
    float m_timeStep = 1.0f / 60.0f;
    int m_velocityIterations = 8;
    int m_positionIterations = 3;
    bool m_running = true;
    bool m_enableContactEvents = true;
    float m_pixelsPerMeter = 32.0f;
    QPointer<NimboScheduler> m_scheduler;
    // Counted through connectNotify/disconnectNotify (asking Qt there would
    // deadlock); an invalid method leaves a count high, never low.
    int m_preSolveReceivers = 0;
    int m_postSolveReceivers = 0;
};

#endif // BOX2DWORLD_H

#ifndef BOX2DBODY_H
#define BOX2DBODY_H

#include <box2d/box2d.h>

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QQuickItem>

class Box2DFixture;
class Box2DWorld;

// Couples one Box2D body to one item, its target: QML moves lead the body at
// the next world step, and after each step the item follows the body.
class Box2DBody : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Box2DWorld *world READ world WRITE setWorld NOTIFY worldChanged)
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(float linearDamping READ linearDamping WRITE setLinearDamping NOTIFY linearDampingChanged)
    Q_PROPERTY(float angularDamping READ angularDamping WRITE setAngularDamping NOTIFY angularDampingChanged)
    Q_PROPERTY(BodyType bodyType READ bodyType WRITE setBodyType NOTIFY bodyTypeChanged)
    Q_PROPERTY(bool bullet READ isBullet WRITE setBullet NOTIFY bulletChanged)
    Q_PROPERTY(bool sleepingAllowed READ sleepingAllowed WRITE setSleepingAllowed NOTIFY sleepingAllowedChanged)
    Q_PROPERTY(bool fixedRotation READ fixedRotation WRITE setFixedRotation NOTIFY fixedRotationChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive)
    Q_PROPERTY(bool awake READ isAwake WRITE setAwake)
    Q_PROPERTY(QPointF linearVelocity READ linearVelocity WRITE setLinearVelocity NOTIFY linearVelocityChanged)
    Q_PROPERTY(float angularVelocity READ angularVelocity WRITE setAngularVelocity NOTIFY angularVelocityChanged)
    Q_PROPERTY(QQmlListProperty<Box2DFixture> fixtures READ fixtures)
    Q_PROPERTY(float gravityScale READ gravityScale WRITE setGravityScale NOTIFY gravityScaleChanged)
    Q_PROPERTY(QPointF force READ force WRITE setForce NOTIFY forceChanged)
    Q_PROPERTY(float torque READ torque WRITE setTorque NOTIFY torqueChanged)
    Q_PROPERTY(bool collisionTestingOnlyMode READ collisionTestingOnlyMode WRITE setCollisionTestingOnlyMode NOTIFY collisionTestingOnlyModeChanged)
    Q_CLASSINFO("DefaultProperty", "fixtures")

public:
    enum BodyType {
        Static = b2_staticBody,
        Kinematic = b2_kinematicBody,
        Dynamic = b2_dynamicBody
    };
    Q_ENUM(BodyType)

    explicit Box2DBody(QObject *parent = nullptr);
    ~Box2DBody() override;

    Box2DWorld *world() const { return m_world; }
    void setWorld(Box2DWorld *world);

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);

    float linearDamping() const { return m_bodyDef.linearDamping; }
    void setLinearDamping(float damping);

    float angularDamping() const { return m_bodyDef.angularDamping; }
    void setAngularDamping(float damping);

    BodyType bodyType() const { return static_cast<BodyType>(m_bodyDef.type); }
    void setBodyType(BodyType type);

    bool isBullet() const { return m_bodyDef.bullet; }
    void setBullet(bool bullet);

    bool sleepingAllowed() const { return m_bodyDef.allowSleep; }
    void setSleepingAllowed(bool allowed);

    bool fixedRotation() const { return m_bodyDef.fixedRotation; }
    void setFixedRotation(bool fixedRotation);

    // Box2D 2.4 calls this flag "enabled".
    bool isActive() const { return m_bodyDef.enabled; }
    void setActive(bool active);

    bool isAwake() const;
    void setAwake(bool awake);

    // Pixels per second, y down.
    QPointF linearVelocity() const;
    void setLinearVelocity(const QPointF &velocity);

    // Degrees per second, clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float velocity);

    QQmlListProperty<Box2DFixture> fixtures();
    QList<Box2DFixture *> fixtureList() const { return m_fixtures; }

    float gravityScale() const { return m_bodyDef.gravityScale; }
    void setGravityScale(float scale);

    // Constant force in the body's own frame, pixel units, applied every step.
    QPointF force() const { return m_force; }
    void setForce(const QPointF &force);

    // Constant torque, pixel units, applied every step.
    float torque() const { return float(m_torque); }
    void setTorque(float torque);

    bool collisionTestingOnlyMode() const { return m_collisionTestingOnlyMode; }
    void setCollisionTestingOnlyMode(bool enabled);

    // Points and forces in pixels; torques and impulses in pixel units.
    Q_INVOKABLE void applyForce(const QPointF &force, const QPointF &point);
    Q_INVOKABLE void applyForceToCenter(const QPointF &force);
    Q_INVOKABLE void applyTorque(double torque);
    Q_INVOKABLE void applyLinearImpulse(const QPointF &impulse, const QPointF &point);
    Q_INVOKABLE void applyAngularImpulse(double impulse);
    Q_INVOKABLE QPointF getWorldCenter() const;
    Q_INVOKABLE QPointF getLocalCenter() const;
    // Box2D units (kilograms; kg m^2).
    Q_INVOKABLE float getMass() const;
    Q_INVOKABLE void resetMassData();
    Q_INVOKABLE float getInertia() const;
    Q_INVOKABLE QPointF toWorldPoint(const QPointF &localPoint) const;
    Q_INVOKABLE QPointF toWorldVector(const QPointF &localVector) const;
    Q_INVOKABLE QPointF toLocalPoint(const QPointF &worldPoint) const;
    Q_INVOKABLE QPointF toLocalVector(const QPointF &worldVector) const;
    Q_INVOKABLE QPointF getLinearVelocityFromWorldPoint(const QPointF &point) const;
    Q_INVOKABLE QPointF getLinearVelocityFromLocalPoint(const QPointF &point) const;
    Q_INVOKABLE void addFixture(Box2DFixture *fixture);

    void classBegin() override {}
    void componentComplete() override;

    b2Body *body() const { return m_body; }
    // The object whose Box2D body this is; null for a null body and for
    // helper bodies that have none.
    static Box2DBody *fromBody(b2Body *body);
    // A step walks a thousand bodies scattered over the heap: asking for the
    // memory of the bodies after `body`, and of the next one's item, while
    // `body` is worked on hides most of the wait.
    static void prefetchAfter(const b2Body *body)
    {
        const b2Body *next = body->GetNext();
        if (!next)
            return;
        if (const Box2DBody *nextBody = fromBody(const_cast<b2Body *>(next))) {
            if (nextBody->m_target)
                __builtin_prefetch(nextBody->m_target);
        }
        const b2Body *afterNext = next->GetNext();
        if (const Box2DBody *later = afterNext ? fromBody(const_cast<b2Body *>(afterNext)) : nullptr) {
            const char *bytes = reinterpret_cast<const char *>(later);
            for (size_t offset = 0; offset < sizeof(Box2DBody); offset += 64)
                __builtin_prefetch(bytes + offset);
        }
    }
    // Whether QML moved or turned the target since the body last took or
    // gave its transform; a target set through `target` is checked here.
    bool transformDirty();

    // Used by the world's step.
    void pushItemTransform();
    void synchronize();
    // The world goes away and takes the Box2D body with it.
    void detachFromWorld();
    // After Box2D recomputed the mass: a dynamic body without mass gets 1 kg.
    void ensureDynamicMass();

signals:
    void worldChanged();
    void targetChanged();
    void linearDampingChanged();
    void angularDampingChanged();
    void bodyTypeChanged();
    void bulletChanged();
    void sleepingAllowedChanged();
    void fixedRotationChanged();
    void linearVelocityChanged();
    void angularVelocityChanged();
    void gravityScaleChanged();
    void forceChanged();
    void torqueChanged();
    void collisionTestingOnlyModeChanged();
    void bodyCreated();
    void positionChanged();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private slots:
    void onWorldPixelsPerMeterChanged();
    void forgetTarget();
    void readTransformOrigin();

private:
    void markTransformDirty();
    bool targetMoved() const;
    // Stores the target and clears it again when the item goes away.
    void followTarget(QQuickItem *target);
    // Remembers the target's x, y and rotation as they are now.
    void rememberTargetGeometry();
    void countReceivers(const QMetaMethod &signal, int change);
    void createBody();
    // Hand the declared type and `active` to the Box2D body.
    void applyBodyType();
    void applyActive();
    void destroyBody();
    // Whether the target's transform can go to Box2D (a warning if not).
    bool acceptTargetTransform();
    // Pixels: the item's top-left corner as seen on screen.
    QPointF visualTopLeft() const;
    // Pixels: how far turning about the item's transform origin moves its
    // top-left corner; (0, 0) for the TopLeft origin.
    QPointF originShift() const;

    // The fixture moves to another body's list.
    void releaseFixture(Box2DFixture *fixture);
    static void appendFixture(QQmlListProperty<Box2DFixture> *list, Box2DFixture *fixture);
    static int fixtureCount(QQmlListProperty<Box2DFixture> *list);
    static Box2DFixture *fixtureAt(QQmlListProperty<Box2DFixture> *list, int index);

    // What every step reads comes first, so that a body's step data spans
    // as few cache lines as it can.
    QPointer<Box2DWorld> m_world;
    // Not a QPointer: a step reads every target twice, and the pointer's
    // shared reference block would cost a cache miss each time.
    QQuickItem *m_target = nullptr;
    b2Body *m_body = nullptr;
    // Pixels and degrees: the target's x, y and rotation when the body last
    // took or gave its transform. Only a change of these (QML's x, y and
    // rotation signals) can make the transform dirty, so a step compares
    // them first and runs the full comparison only for the targets that QML
    // moved.
    qreal m_targetX = 0.0;
    qreal m_targetY = 0.0;
    qreal m_targetRotation = 0.0;
    // Box2D units: the values last reported by the change signals.
    b2Vec2 m_lastLinearVelocity{0.0f, 0.0f};
    float m_lastAngularVelocity = 0.0f;
    bool m_transformDirty = false;
    // Only a target set through `target` leads the body.
    bool m_watchTarget = false;
    // Whether the target turns about its top-left corner, the case in which
    // its position needs no correction; followed through its signal.
    bool m_topLeftOrigin = false;
    bool m_collisionTestingOnlyMode = false;
    // Synchronising a thousand bodies emits these thousands of times per
    // step; emissions nobody hears are skipped. Receivers counted through
    // connectNotify/disconnectNotify (asking Qt there would deadlock).
    int m_positionChangedReceivers = 0;
    int m_linearVelocityChangedReceivers = 0;
    int m_angularVelocityChangedReceivers = 0;
    double m_torque = 0.0;
    QPointF m_force;
    b2BodyDef m_bodyDef;
    bool m_componentComplete = false;
    bool m_createPending = false;
    // Whether the target's transform was last refused (its warning given).
    bool m_targetTransformRefused = false;
    QList<Box2DFixture *> m_fixtures;
    // Pixels per second: the declared linear velocity, converted with the
    // world's scale when the Box2D body is created.
    QPointF m_linearVelocity;
};

#endif // BOX2DBODY_H

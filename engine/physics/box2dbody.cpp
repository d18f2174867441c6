/*
 * Keeps a Box2D body and a QML item in step, and holds the declared settings while there is no
 * Box2D body. Setters write the body definition and pass the value on to a live body; createBody()
 * builds from that definition once the component is complete and a world is known. From then on
 * the item's transform goes in through pushItemTransform() and the simulated one comes out through
 * synchronize(). The definition's position and angle double as the last transform exchanged, which
 * both directions compare against. Changes that Box2D forbids during a step are handed to the
 * world to run afterwards.
 */
#include "box2dbody.h"

#include "box2dfixture.h"
#include "box2dinput_p.h"
#include "box2djoint.h"
#include "box2dworld.h"

#include <QMetaMethod>
#include <QtMath>

Box2DBody::Box2DBody(QObject *parent)
    : QObject(parent)
{
    // Box2D copies this pointer into the body, and fromBody() casts it straight back. It must be
    // stored as a Box2DBody pointer: this class has two bases, and a pointer to the second one
    // would have another address.
    m_bodyDef.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Creates nothing yet: before completion createBody() only notes that a body is wanted.
    setWorld(Box2DWorld::defaultWorld());
}

Box2DBody::~Box2DBody()
{
    // Goes first, while the fixture objects can still be told that their Box2D fixtures are gone;
    // only then do they lose their holder.
    destroyBody();
    for (Box2DFixture *fixture : qAsConst(m_fixtures))
        fixture->forgetBody();
}

void Box2DBody::setWorld(Box2DWorld *world)
{
    // The Box2D body leaves its world as a whole, after that world's step.
    if (m_body && m_world) {
        // The new world may be deleted before the step ends, which turns `next` null. `toNone`
        // tells that apart from a wish for no world: in the first case the body stays where it is.
        const QPointer<Box2DWorld> next(world);
        const bool toNone = !world;
        if (m_world->deferWhileLocked(this, [this, next, toNone] {
                if (next || toNone)
                    setWorld(next);
            })) {
            return;
        }
    }
    if (m_world == world)
        return;
    if (m_world)
        disconnect(m_world, &Box2DWorld::pixelsPerMeterChanged, this, &Box2DBody::onWorldPixelsPerMeterChanged);
    if (world)
        connect(world, &Box2DWorld::pixelsPerMeterChanged, this, &Box2DBody::onWorldPixelsPerMeterChanged);
    // Has to run before m_world changes, since the body must be destroyed by the world that made
    // it; createBody() then uses the new one.
    destroyBody();
    m_world = world;
    createBody();
    emit worldChanged();
}

void Box2DBody::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    followTarget(target);
    // A new target leads at once: marked dirty, it gives its transform to the body instead of
    // being moved to where the body is.
    m_transformDirty = target != nullptr;
    // The target is compared with the body at each step rather than watched
    // through its change signals: with a thousand bodies the connections
    // alone doubled the cost of writing the simulation back into the items.
    m_watchTarget = target != nullptr;
    emit targetChanged();
}

// The definition is what the getter reads and what a later Box2D body starts from, so the value is
// stored there even when a live body takes it too. The other setters that write the definition
// work the same way.
void Box2DBody::setLinearDamping(float damping)
{
    if (!Box2DInput::acceptNotNegative("Body", "linearDamping", damping))
        return;
    if (m_bodyDef.linearDamping == damping)
        return;
    m_bodyDef.linearDamping = damping;
    if (m_body)
        m_body->SetLinearDamping(damping);
    emit linearDampingChanged();
}

void Box2DBody::setAngularDamping(float damping)
{
    if (!Box2DInput::acceptNotNegative("Body", "angularDamping", damping))
        return;
    if (m_bodyDef.angularDamping == damping)
        return;
    m_bodyDef.angularDamping = damping;
    if (m_body)
        m_body->SetAngularDamping(damping);
    emit angularDampingChanged();
}

void Box2DBody::setBodyType(BodyType type)
{
    if (bodyType() == type)
        return;
    m_bodyDef.type = static_cast<b2BodyType>(type);
    applyBodyType();
    emit bodyTypeChanged();
}

void Box2DBody::applyBodyType()
{
    // The test for a body comes first because m_world may be null without one. A postponed call
    // runs this method again and reads the definition then, so of several changes during a step
    // the last one counts.
    if (!m_body || m_world->deferWhileLocked(this, [this] { applyBodyType(); }))
        return;
    m_body->SetType(m_bodyDef.type);
    // SetType() recomputes the mass from the fixtures, which can leave a body that just became
    // dynamic with none.
    ensureDynamicMass();
}

void Box2DBody::setBullet(bool bullet)
{
    if (m_bodyDef.bullet == bullet)
        return;
    m_bodyDef.bullet = bullet;
    if (m_body)
        m_body->SetBullet(bullet);
    emit bulletChanged();
}

void Box2DBody::setSleepingAllowed(bool allowed)
{
    if (m_bodyDef.allowSleep == allowed)
        return;
    m_bodyDef.allowSleep = allowed;
    if (m_body)
        m_body->SetSleepingAllowed(allowed);
    emit sleepingAllowedChanged();
}

void Box2DBody::setFixedRotation(bool fixedRotation)
{
    if (m_bodyDef.fixedRotation == fixedRotation)
        return;
    m_bodyDef.fixedRotation = fixedRotation;
    if (m_body)
        m_body->SetFixedRotation(fixedRotation);
    emit fixedRotationChanged();
}

void Box2DBody::setActive(bool active)
{
    if (m_bodyDef.enabled == active)
        return;
    m_bodyDef.enabled = active;
    applyActive();
}

void Box2DBody::applyActive()
{
    // Postponed for the same reason as the type: enabling or disabling a body adds or removes its
    // contacts' proxies, which Box2D refuses during a step.
    if (!m_body || m_world->deferWhileLocked(this, [this] { applyActive(); }))
        return;
    m_body->SetEnabled(m_bodyDef.enabled);
}

bool Box2DBody::isAwake() const
{
    return m_body ? m_body->IsAwake() : m_bodyDef.awake;
}

void Box2DBody::setAwake(bool awake)
{
    // Not compared: writing false again puts a woken body back to sleep.
    m_bodyDef.awake = awake;
    if (m_body)
        m_body->SetAwake(awake);
}

QPointF Box2DBody::linearVelocity() const
{
    // A live body answers with its simulated velocity, which changes as it moves; only without one
    // is the declared value returned.
    return m_body ? m_world->toPixels(m_body->GetLinearVelocity()) : m_linearVelocity;
}

void Box2DBody::setLinearVelocity(const QPointF &velocity)
{
    if (!Box2DInput::acceptFinite("Body", "linearVelocity", velocity))
        return;
    // Compared with the current velocity, not the last one written: after 100 was written and the
    // body slowed to 60, writing 100 again takes effect.
    const QPointF current = linearVelocity();
    if (qAbs(current.x() - velocity.x()) < 1e-12 && qAbs(current.y() - velocity.y()) < 1e-12)
        return;
    // Kept in pixels for the next createBody(), so a body that changes worlds starts with the
    // velocity last written, not the one it had reached.
    m_linearVelocity = velocity;
    if (m_body && m_body->GetType() != b2_staticBody)
        m_body->SetLinearVelocity(m_world->toMeters(velocity));
    emit linearVelocityChanged();
}

float Box2DBody::angularVelocity() const
{
    return Box2DWorld::toDegrees(m_body ? m_body->GetAngularVelocity() : m_bodyDef.angularVelocity);
}

void Box2DBody::setAngularVelocity(float velocity)
{
    if (!Box2DInput::acceptFinite("Body", "angularVelocity", velocity))
        return;
    if (angularVelocity() == velocity)
        return;
    // The definition holds radians while the property speaks degrees; angularVelocity() converts
    // back.
    m_bodyDef.angularVelocity = Box2DWorld::toRadians(velocity);
    if (m_body && m_body->GetType() != b2_staticBody)
        m_body->SetAngularVelocity(m_bodyDef.angularVelocity);
    emit angularVelocityChanged();
}

QQmlListProperty<Box2DFixture> Box2DBody::fixtures()
{
    return QQmlListProperty<Box2DFixture>(this, nullptr, &Box2DBody::appendFixture,
                                          &Box2DBody::fixtureCount, &Box2DBody::fixtureAt, nullptr);
}

void Box2DBody::appendFixture(QQmlListProperty<Box2DFixture> *list, Box2DFixture *fixture)
{
    static_cast<Box2DBody *>(list->object)->addFixture(fixture);
}

int Box2DBody::fixtureCount(QQmlListProperty<Box2DFixture> *list)
{
    return static_cast<Box2DBody *>(list->object)->m_fixtures.size();
}

Box2DFixture *Box2DBody::fixtureAt(QQmlListProperty<Box2DFixture> *list, int index)
{
    // value() gives null for an index outside the list, where at() would assert.
    return static_cast<Box2DBody *>(list->object)->m_fixtures.value(index);
}

void Box2DBody::addFixture(Box2DFixture *fixture)
{
    if (!fixture || m_fixtures.contains(fixture))
        return;
    // One body at a time: the previous one lets go of it, which takes its
    // Box2D fixture off a world that must not be stepping.
    if (Box2DBody *previous = fixture->holder()) {
        // The fixture may be deleted before the step ends, so the postponed call checks it first.
        // It then starts this method afresh and looks up the holder again.
        QPointer<Box2DFixture> moving(fixture);
        if (previous->m_body && previous->m_world->deferWhileLocked(this, [this, moving] {
                if (moving)
                    addFixture(moving);
            })) {
            return;
        }
        previous->releaseFixture(fixture);
    }
    fixture->setHolder(this);
    m_fixtures.append(fixture);
    // A fixture object that goes first leaves the list, so no walk meets it.
    connect(fixture, &QObject::destroyed, this, [this, fixture] { m_fixtures.removeAll(fixture); });
    // Without a Box2D body the fixture just waits in the list, and createBody() makes its Box2D
    // fixture later.
    if (m_body)
        fixture->createFixture(this);
}

void Box2DBody::releaseFixture(Box2DFixture *fixture)
{
    m_fixtures.removeAll(fixture);
    // Without this the old body would still react to the deletion of a fixture that now belongs to
    // another one.
    disconnect(fixture, &QObject::destroyed, this, nullptr);
    fixture->leaveBody();
}

void Box2DBody::setGravityScale(float scale)
{
    if (!Box2DInput::acceptFinite("Body", "gravityScale", scale))
        return;
    if (m_bodyDef.gravityScale == scale)
        return;
    m_bodyDef.gravityScale = scale;
    if (m_body)
        m_body->SetGravityScale(scale);
    emit gravityScaleChanged();
}

void Box2DBody::setForce(const QPointF &force)
{
    if (!Box2DInput::acceptFinite("Body", "force", force))
        return;
    if (qAbs(m_force.x() - force.x()) < 1e-12 && qAbs(m_force.y() - force.y()) < 1e-12)
        return;
    // Only stored here; synchronize() applies it on each pass, turned into the world's frame.
    m_force = force;
    emit forceChanged();
}

void Box2DBody::setTorque(float torque)
{
    if (!Box2DInput::acceptFinite("Body", "torque", torque))
        return;
    // m_torque only ever receives floats, which a double holds exactly, so the plain comparison is
    // reliable.
    if (m_torque == double(torque))
        return;
    m_torque = torque;
    emit torqueChanged();
}

void Box2DBody::setCollisionTestingOnlyMode(bool enabled)
{
    if (m_collisionTestingOnlyMode == enabled)
        return;
    m_collisionTestingOnlyMode = enabled;
    emit collisionTestingOnlyModeChanged();
}

void Box2DBody::applyForce(const QPointF &force, const QPointF &point)
{
    if (!Box2DInput::acceptFinite("Body", "applyForce", force) || !Box2DInput::acceptFinite("Body", "applyForce", point))
        return;
    // Both the force and the point are in world coordinates, and the last argument wakes a
    // sleeping body. Without a Box2D body the call is dropped, not remembered; the other apply
    // methods do the same.
    if (m_body)
        m_body->ApplyForce(m_world->toMeters(force), m_world->toMeters(point), true);
}

void Box2DBody::applyForceToCenter(const QPointF &force)
{
    if (!Box2DInput::acceptFinite("Body", "applyForceToCenter", force))
        return;
    if (m_body)
        m_body->ApplyForceToCenter(m_world->toMeters(force), true);
}

void Box2DBody::applyTorque(double torque)
{
    if (!Box2DInput::acceptFinite("Body", "applyTorque", torque))
        return;
    if (m_body)
        m_body->ApplyTorque(m_world->toBox2DTorque(torque), true);
}

void Box2DBody::applyLinearImpulse(const QPointF &impulse, const QPointF &point)
{
    if (!Box2DInput::acceptFinite("Body", "applyLinearImpulse", impulse)
        || !Box2DInput::acceptFinite("Body", "applyLinearImpulse", point)) {
        return;
    }
    if (m_body)
        m_body->ApplyLinearImpulse(m_world->toMeters(impulse), m_world->toMeters(point), true);
}

void Box2DBody::applyAngularImpulse(double impulse)
{
    if (!Box2DInput::acceptFinite("Body", "applyAngularImpulse", impulse))
        return;
    if (m_body)
        m_body->ApplyAngularImpulse(m_world->toBox2DTorque(impulse), true);
}

QPointF Box2DBody::getWorldCenter() const
{
    // The origin stands for "no body" here and in the conversions below, so a caller cannot tell
    // it from a real (0, 0).
    return m_body ? m_world->toPixels(m_body->GetWorldCenter()) : QPointF();
}

QPointF Box2DBody::getLocalCenter() const
{
    return m_body ? m_world->toPixels(m_body->GetLocalCenter()) : QPointF();
}

float Box2DBody::getMass() const
{
    return m_body ? m_body->GetMass() : 0.0f;
}

void Box2DBody::resetMassData()
{
    if (!m_body || m_world->deferWhileLocked(this, [this] { resetMassData(); }))
        return;
    // Recomputes the mass from the fixtures' densities and thereby discards the substitute mass,
    // so ensureDynamicMass() has to follow.
    m_body->ResetMassData();
    ensureDynamicMass();
}

void Box2DBody::ensureDynamicMass()
{
    // Box2D 2.3 gave every dynamic body a positive mass; 2.4 leaves one whose
    // fixtures have no density at 0 kg, where gravity no longer moves it.
    if (m_body->GetType() != b2_dynamicBody || m_body->GetMass() > 0.0f)
        return;
    // The body may be destroyed before the postponed call runs, hence the check inside; type and
    // mass are then judged anew.
    if (m_world->deferWhileLocked(this, [this] {
            if (m_body)
                ensureDynamicMass();
        })) {
        return;
    }
    b2MassData massData;
    // Read first so that the centre of mass and the inertia go back unchanged and only the mass is
    // replaced.
    m_body->GetMassData(&massData);
    massData.mass = 1.0f;
    m_body->SetMassData(&massData);
}

float Box2DBody::getInertia() const
{
    return m_body ? m_body->GetInertia() : 0.0f;
}

QPointF Box2DBody::toWorldPoint(const QPointF &localPoint) const
{
    return m_body ? m_world->toPixels(m_body->GetWorldPoint(m_world->toMeters(localPoint))) : QPointF();
}

QPointF Box2DBody::toWorldVector(const QPointF &localVector) const
{
    // A vector is only turned with the body, while toWorldPoint() also adds the body's position.
    // The same holds for the two conversions the other way.
    return m_body ? m_world->toPixels(m_body->GetWorldVector(m_world->toMeters(localVector))) : QPointF();
}

QPointF Box2DBody::toLocalPoint(const QPointF &worldPoint) const
{
    return m_body ? m_world->toPixels(m_body->GetLocalPoint(m_world->toMeters(worldPoint))) : QPointF();
}

QPointF Box2DBody::toLocalVector(const QPointF &worldVector) const
{
    return m_body ? m_world->toPixels(m_body->GetLocalVector(m_world->toMeters(worldVector))) : QPointF();
}

QPointF Box2DBody::getLinearVelocityFromWorldPoint(const QPointF &point) const
{
    return m_body ? m_world->toPixels(m_body->GetLinearVelocityFromWorldPoint(m_world->toMeters(point)))
                  : QPointF();
}

QPointF Box2DBody::getLinearVelocityFromLocalPoint(const QPointF &point) const
{
    return m_body ? m_world->toPixels(m_body->GetLinearVelocityFromLocalPoint(m_world->toMeters(point)))
                  : QPointF();
}

Box2DBody *Box2DBody::fromBody(b2Body *body)
{
    return body ? reinterpret_cast<Box2DBody *>(body->GetUserData().pointer) : nullptr;
}

void Box2DBody::componentComplete()
{
    // A body still in the startup world moves to the current default one. This comes before the
    // completion flag is set, so that setWorld() merely leaves a request and the body is created
    // once, below.
    if (m_world == Box2DWorld::startupWorld())
        setWorld(Box2DWorld::defaultWorld());
    m_componentComplete = true;
    if (m_createPending)
        createBody();
}

void Box2DBody::createBody()
{
    // Reached from completion, from a change of world and from a postponed call; it ends with a
    // body, a pending request or nothing to do.
    if (!m_world)
        return;
    if (!m_componentComplete) {
        m_createPending = true;
        return;
    }
    // Made inside a preSolve or postSolve handler: the body comes after the
    // step, and once only, however often it was asked for.
    if (m_body || m_world->deferWhileLocked(this, [this] { createBody(); }))
        return;
    if (!m_target) {
        // Taken silently and not watched: only a target set from QML leads.
        followTarget(qobject_cast<QQuickItem *>(parent()));
    }
    // With an unusable transform the body is still created, at the position and angle the
    // definition already holds.
    if (m_target && acceptTargetTransform()) {
        m_bodyDef.angle = Box2DWorld::toRadians(m_target->rotation());
        m_bodyDef.position = m_world->toMeters(visualTopLeft());
    }
    // Declared in pixels: the scale is the one of the world the body joins.
    m_bodyDef.linearVelocity = m_world->toMeters(m_linearVelocity);
    m_body = m_world->world().CreateBody(&m_bodyDef);
    // The body has just taken the item's transform, so there is nothing left to push; the
    // remembered geometry below becomes the base for the next comparison.
    m_transformDirty = false;
    if (m_target)
        rememberTargetGeometry();
    m_createPending = false;
    // The loop walks its own copy, so a change to m_fixtures while fixtures are being created
    // cannot upset it.
    const QList<Box2DFixture *> fixtures = m_fixtures;
    for (Box2DFixture *fixture : fixtures)
        fixture->createFixture(this);
    // Only now, as the mass comes from the fixtures.
    ensureDynamicMass();
    emit bodyCreated();
}

void Box2DBody::destroyBody()
{
    if (!m_body || !m_world)
        return;
    // Box2D says goodbye to each fixture, which forgets its Box2D fixture,
    // and to each joint, whose object goes as well. Gear joints that couple
    // those joints go first, as Box2D requires.
    Box2DJoint::releaseGearJointsOf(m_body);
    // The pointer is cleared after this call, not before: while Box2D reports the fixtures and
    // joints it removes, body() still answers with the old body.
    m_world->world().DestroyBody(m_body);
    m_body = nullptr;
}

void Box2DBody::detachFromWorld()
{
    // Nothing is destroyed here, because the Box2D body goes with its world; the pointers to it
    // are only dropped. The definition and the fixture list stay, so setWorld() can build the body
    // again elsewhere.
    for (Box2DFixture *fixture : qAsConst(m_fixtures))
        fixture->forgetFixture();
    m_body = nullptr;
    if (m_world)
        disconnect(m_world, nullptr, this, nullptr);
    m_world = nullptr;
}

QPointF Box2DBody::visualTopLeft() const
{
    // The body's position is this corner, not the item's x and y, which ignore rotation. Needs a
    // target, as does originShift().
    return m_target->position() + originShift();
}

QPointF Box2DBody::originShift() const
{
    if (m_topLeftOrigin)
        return QPointF();
    // Turning keeps the origin in place and swings the corner around it. A 100 by 40 item turned
    // by 90 degrees about its centre (50, 20) has the rotated origin (-20, 50), so its corner
    // appears shifted by (70, -30).
    const QPointF origin = m_target->transformOriginPoint();
    const qreal angle = qDegreesToRadians(m_target->rotation());
    const qreal c = qCos(angle);
    const qreal s = qSin(angle);
    const QPointF rotatedOrigin(origin.x() * c - origin.y() * s, origin.x() * s + origin.y() * c);
    return origin - rotatedOrigin;
}

void Box2DBody::connectNotify(const QMetaMethod &signal)
{
    countReceivers(signal, 1);
}

void Box2DBody::disconnectNotify(const QMetaMethod &signal)
{
    // An invalid method (several signals at once) leaves the counts high,
    // which costs an unheard emission at worst.
    countReceivers(signal, -1);
}

void Box2DBody::countReceivers(const QMetaMethod &signal, int change)
{
    int *count = nullptr;
    // Only the three signals that synchronize() emits are counted; for others `count` stays null
    // and nothing happens.
    if (signal == QMetaMethod::fromSignal(&Box2DBody::positionChanged))
        count = &m_positionChangedReceivers;
    else if (signal == QMetaMethod::fromSignal(&Box2DBody::linearVelocityChanged))
        count = &m_linearVelocityChangedReceivers;
    else if (signal == QMetaMethod::fromSignal(&Box2DBody::angularVelocityChanged))
        count = &m_angularVelocityChangedReceivers;
    if (count)
        *count = qMax(0, *count + change);
}

bool Box2DBody::transformDirty()
{
    // A target that went away has nothing to push.
    QQuickItem *target = m_target;
    if (!target)
        return false;
    // A dirty flag stays until the transform is exchanged, so it needs no new comparison. A target
    // that was merely taken from the parent is not compared at all.
    if (m_transformDirty || !m_watchTarget)
        return m_transformDirty;
    const QPointF position = target->position();
    // Exact comparison is enough here, because the body stores the very values it gives to the
    // item; an item that nobody else moved matches them.
    if (position.x() == m_targetX && position.y() == m_targetY && target->rotation() == m_targetRotation)
        return false;
    m_transformDirty = targetMoved();
    // A move within the comparison's tolerance is not compared again.
    if (!m_transformDirty)
        rememberTargetGeometry();
    return m_transformDirty;
}

void Box2DBody::followTarget(QQuickItem *target)
{
    // Cuts both connections made below, so that an earlier target, when deleted or given another
    // origin, no longer changes this body's state.
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = target;
    if (!target)
        return;
    connect(target, &QObject::destroyed, this, &Box2DBody::forgetTarget);
    connect(target, &QQuickItem::transformOriginChanged, this, &Box2DBody::readTransformOrigin);
    // The signal tells only of later changes, so the present origin is read at once.
    readTransformOrigin();
}

void Box2DBody::readTransformOrigin()
{
    m_topLeftOrigin = m_target->transformOrigin() == QQuickItem::TopLeft;
}

void Box2DBody::forgetTarget()
{
    // By the time destroyed() is emitted the QQuickItem part of the object is already gone, so the
    // pointer may be cleared but not used.
    m_target = nullptr;
}

void Box2DBody::rememberTargetGeometry()
{
    m_targetX = m_target->x();
    m_targetY = m_target->y();
    m_targetRotation = m_target->rotation();
}

void Box2DBody::markTransformDirty()
{
    if (!m_transformDirty && targetMoved())
        m_transformDirty = true;
}

bool Box2DBody::targetMoved() const
{
    if (!m_target || !m_world)
        return false;
    // Compared with the transform last exchanged, not with the live body: the question is whether
    // QML moved the item, and the body's own movement must not count.
    const QPointF topLeft = visualTopLeft();
    const QPointF bodyTopLeft = m_world->toPixels(m_bodyDef.position);
    // Rotations written back by synchronize() went through single precision.
    return !qFuzzyCompare(float(topLeft.x()), float(bodyTopLeft.x()))
        || !qFuzzyCompare(float(topLeft.y()), float(bodyTopLeft.y()))
        || !qFuzzyCompare(float(m_target->rotation()), Box2DWorld::toDegrees(m_bodyDef.angle));
}

void Box2DBody::onWorldPixelsPerMeterChanged()
{
    if (!m_body)
        return;
    // Shapes are built in metres from the scale, so they are made again, and afterwards the item's
    // unchanged pixel position is converted anew for the body.
    for (Box2DFixture *fixture : qAsConst(m_fixtures))
        fixture->recreateFixture();
    markTransformDirty();
    if (m_target)
        pushItemTransform();
}

bool Box2DBody::acceptTargetTransform()
{
    // The position is tested after its conversion, in the form that Box2D would receive.
    const bool finite = Box2DInput::isFinite(m_world->toMeters(visualTopLeft()))
        && Box2DInput::isFinite(m_target->rotation());
    // Once per spell of unusable values, not at every step.
    if (!finite && !m_targetTransformRefused) {
        qWarning().nospace() << "Body: the target's position and rotation must be finite numbers, not "
                             << m_target->position() << ", " << m_target->rotation();
    }
    // A usable transform clears the flag, so the next bad one warns again.
    m_targetTransformRefused = !finite;
    return finite;
}

void Box2DBody::pushItemTransform()
{
    // The body goes on as it was, and the item takes its place from it.
    if (!acceptTargetTransform()) {
        // The bad values are remembered as seen, so the same ones do not make the transform dirty
        // again through the quick comparison.
        m_transformDirty = false;
        rememberTargetGeometry();
        return;
    }
    // Stored in the definition as well as given to Box2D, so that synchronize() sees only what the
    // simulation changes from here on.
    m_bodyDef.angle = Box2DWorld::toRadians(m_target->rotation());
    m_bodyDef.position = m_world->toMeters(visualTopLeft());
    m_body->SetTransform(m_bodyDef.position, m_bodyDef.angle);
    m_transformDirty = false;
    rememberTargetGeometry();
}

// Needs both a Box2D body and a target, which it uses unchecked. It hands over the constant force
// and torque, then writes rotation, position and velocities back, each only if it differs from the
// last one reported.
void Box2DBody::synchronize()
{
    if (m_collisionTestingOnlyMode) {
        // In this mode the item leads the body on every pass, and nothing is written back: no
        // forces, no item movement, no change signals.
        m_body->SetTransform(m_world->toMeters(m_target->position()),
                             Box2DWorld::toRadians(m_target->rotation()));
        return;
    }
    // The force turns with the body: at a rotation of 90 degrees, (10, 0) pushes along (0, 10),
    // downwards on screen. A force that is not zero also keeps waking the body.
    if (!m_force.isNull())
        m_body->ApplyForceToCenter(m_body->GetWorldVector(m_world->toMeters(m_force)), true);
    if (m_torque != 0.0)
        m_body->ApplyTorque(m_world->toBox2DTorque(m_torque), true);

    QQuickItem *target = m_target;
    const float angle = m_body->GetAngle();
    bool turned = false;
    if (!qFuzzyCompare(m_bodyDef.angle, angle)) {
        m_bodyDef.angle = angle;
        // Remembered exactly as it is given to the item, or transformDirty() would take the body's
        // own change for a move by QML.
        m_targetRotation = Box2DWorld::toDegrees(angle);
        target->setRotation(m_targetRotation);
        turned = true;
    }
    const b2Vec2 &position = m_body->GetPosition();
    const bool moved = !qFuzzyCompare(m_bodyDef.position.x, position.x)
        || !qFuzzyCompare(m_bodyDef.position.y, position.y);
    // An item that turns about another point than its top-left corner must
    // be placed again even when the body turned on the spot; left alone it
    // would show the body elsewhere and lead it there at the next step.
    if (moved || turned) {
        // Has to follow setRotation(), because the shift depends on the item's new angle. It
        // undoes visualTopLeft(): a body at (70, -30) with the shift (70, -30) puts the item at
        // (0, 0).
        const QPointF shift = originShift();
        if (moved || !shift.isNull()) {
            m_bodyDef.position = position;
            const QPointF itemPosition = m_world->toPixels(position) - shift;
            m_targetX = itemPosition.x();
            m_targetY = itemPosition.y();
            target->setPosition(itemPosition);
            // A turn on the spot can move the item through its shift, but the body's position is
            // the same, so nothing is signalled.
            if (moved && m_positionChangedReceivers > 0)
                emit positionChanged();
        }
    }
    const b2Vec2 &velocity = m_body->GetLinearVelocity();
    if (!qFuzzyCompare(m_lastLinearVelocity.x, velocity.x) || !qFuzzyCompare(m_lastLinearVelocity.y, velocity.y)) {
        // Updated even when nobody listens, so that a receiver connected later hears of new
        // changes only.
        m_lastLinearVelocity = velocity;
        if (m_linearVelocityChangedReceivers > 0)
            emit linearVelocityChanged();
    }
    const float angularVelocity = m_body->GetAngularVelocity();
    if (m_lastAngularVelocity != angularVelocity) {
        m_lastAngularVelocity = angularVelocity;
        if (m_angularVelocityChangedReceivers > 0)
            emit angularVelocityChanged();
    }
}

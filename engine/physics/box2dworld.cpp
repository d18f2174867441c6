#include "box2dworld.h"

#include "box2dbody.h"
#include "box2dfixture.h"
#include "box2dinput_p.h"
#include "box2djoint.h"
#include "box2dprofile.h"
#include "box2draycast.h"
#include "contactlistener.h"
#include "nimboscheduler.h"
#include "twosidedchaincontact_p.h"

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QSet>

namespace {

// Null while the start-up world is current.
Box2DWorld *s_currentWorld = nullptr;

// Helper bodies without a Box2DBody, such as a mouse joint's ground, are
// skipped wherever the world walks its bodies.

// Box2D's own world ray cast always starts at a maximum fraction of 1; this
// walk of the broad phase starts at the ray cast object's maxFraction.
class RayCastWalker
{
public:
    RayCastWalker(const b2BroadPhase &broadPhase, b2RayCastCallback *callback)
        : m_broadPhase(broadPhase)
        , m_callback(callback)
    {
    }

    float RayCastCallback(const b2RayCastInput &input, int32 proxyId)
    {
        auto *proxy = static_cast<b2FixtureProxy *>(m_broadPhase.GetUserData(proxyId));
        b2Fixture *fixture = proxy->fixture;
        b2RayCastOutput output;
        if (!fixture->RayCast(&output, input, proxy->childIndex))
            return input.maxFraction;
        const float fraction = output.fraction;
        const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        return m_callback->ReportFixture(fixture, point, output.normal, fraction);
    }

private:
    const b2BroadPhase &m_broadPhase;
    b2RayCastCallback *m_callback;
};

} // namespace

Box2DWorld::Box2DWorld(QQuickItem *parent)
    : Box2DWorld(parent, true)
{
}

Box2DWorld::Box2DWorld(QQuickItem *parent, bool running)
    : QQuickItem(parent)
    , m_world(b2Vec2(0.0f, -10.0f))
    , m_running(running)
{
    m_profile = new Box2DProfile(&m_world, this);
    m_world.SetDestructionListener(this);
    TwoSidedChainContact::install();
    // The start-up world (the only one made not running) is never current by
    // this rule and, as QML never completes it, finishes its set-up here.
    if (running) {
        if (!s_currentWorld)
            s_currentWorld = this;
    } else {
        completeSetup();
    }
}

Box2DWorld::~Box2DWorld()
{
    // Bodies survive their world in QML, detached.
    for (b2Body *body = m_world.GetBodyList(); body; body = body->GetNext()) {
        if (Box2DBody *box2dBody = Box2DBody::fromBody(body))
            box2dBody->detachFromWorld();
    }
    // So do joints; the Box2D joints go with the Box2D world.
    for (b2Joint *joint = m_world.GetJointList(); joint; joint = joint->GetNext()) {
        if (Box2DJoint *box2dJoint = Box2DJoint::fromJoint(joint))
            box2dJoint->forgetJoint();
    }
    m_world.SetContactListener(nullptr);
    m_contactListener.reset();
    if (s_currentWorld == this)
        s_currentWorld = nullptr;
    // A world that never ran was never registered.
    if (m_scheduler && m_scheduler->containsSchedulable(this))
        m_scheduler->removeSchedulable(this);
}

Box2DWorld *Box2DWorld::startupWorld()
{
    static Box2DWorld world(nullptr, false);
    return &world;
}

Box2DWorld *Box2DWorld::defaultWorld()
{
    return s_currentWorld ? s_currentWorld : startupWorld();
}

void Box2DWorld::setDefaultWorld(Box2DWorld *world)
{
    s_currentWorld = (world == startupWorld()) ? nullptr : world;
}

void Box2DWorld::componentComplete()
{
    QQuickItem::componentComplete();
    completeSetup();
}

void Box2DWorld::completeSetup()
{
    setupContactListener();
    m_scheduler = NimboScheduler::of(this, "Box2DWorld", NimboScheduler::WithoutContext::Silent);
    if (m_running && m_scheduler)
        m_scheduler->addSchedulable(this, m_timeStep);
}

void Box2DWorld::setupContactListener()
{
    // A handler inside the step runs from within the listener itself.
    if (deferWhileLocked(this, [this] { setupContactListener(); }))
        return;
    if (m_enableContactEvents) {
        if (!m_contactListener)
            m_contactListener = std::make_unique<ContactListener>(this);
        m_world.SetContactListener(m_contactListener.get());
    } else {
        m_world.SetContactListener(nullptr);
        m_contactListener.reset();
    }
}

bool Box2DWorld::deferWhileLocked(QObject *owner, std::function<void()> change)
{
    if (!m_world.IsLocked())
        return false;
    m_deferredChanges.push_back({owner, std::move(change)});
    return true;
}

void Box2DWorld::applyDeferredChanges()
{
    // The world is unlocked again, so whatever these changes set off acts at
    // once instead of waiting for another step.
    std::vector<DeferredChange> changes;
    changes.swap(m_deferredChanges);
    for (const DeferredChange &deferred : changes) {
        if (deferred.owner)
            deferred.change();
    }
}

void Box2DWorld::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    // A world that never ran is not in the scheduler; asking the scheduler
    // to pause or re-time it would only log that it is missing.
    if (m_scheduler) {
        const bool scheduled = m_scheduler->containsSchedulable(this);
        if (scheduled)
            m_scheduler->setSchedulablePaused(this, !running);
        else if (running)
            m_scheduler->addSchedulable(this, m_timeStep);
    }
    emit runningChanged();
}

void Box2DWorld::setTimeStep(float timeStep)
{
    if (!Box2DInput::acceptFinite("World", "timeStep", timeStep))
        return;
    if (m_timeStep == timeStep)
        return;
    m_timeStep = timeStep;
    if (m_scheduler && m_scheduler->containsSchedulable(this))
        m_scheduler->setSchedulableUpdateRate(this, timeStep);
    emit timeStepChanged();
}

void Box2DWorld::setVelocityIterations(int iterations)
{
    if (m_velocityIterations == iterations)
        return;
    m_velocityIterations = iterations;
    emit velocityIterationsChanged();
}

void Box2DWorld::setPositionIterations(int iterations)
{
    if (m_positionIterations == iterations)
        return;
    m_positionIterations = iterations;
    emit positionIterationsChanged();
}

QPointF Box2DWorld::gravity() const
{
    return toQmlDirection(m_world.GetGravity());
}

void Box2DWorld::setGravity(const QPointF &gravity)
{
    if (!Box2DInput::acceptFinite("World", "gravity", gravity))
        return;
    const b2Vec2 value = toBox2DDirection(gravity);
    if (m_world.GetGravity() == value)
        return;
    m_world.SetGravity(value);
    emit gravityChanged();
}

bool Box2DWorld::autoClearForces() const
{
    return m_world.GetAutoClearForces();
}

void Box2DWorld::setAutoClearForces(bool autoClearForces)
{
    if (m_world.GetAutoClearForces() == autoClearForces)
        return;
    m_world.SetAutoClearForces(autoClearForces);
    emit autoClearForcesChanged();
}

void Box2DWorld::setPixelsPerMeter(float pixelsPerMeter)
{
    if (!Box2DInput::acceptFinite("World", "pixelsPerMeter", pixelsPerMeter))
        return;
    if (pixelsPerMeter <= 0.0f) {
        qWarning("World: pixelsPerMeter must be > 0.0f");
        return;
    }
    // Every body rebuilds its fixtures at the new scale: after the step.
    if (deferWhileLocked(this, [this, pixelsPerMeter] { setPixelsPerMeter(pixelsPerMeter); }))
        return;
    if (m_pixelsPerMeter == pixelsPerMeter)
        return;
    m_pixelsPerMeter = pixelsPerMeter;
    emit pixelsPerMeterChanged();
}

void Box2DWorld::setEnableContactEvents(bool enable)
{
    if (m_enableContactEvents == enable)
        return;
    m_enableContactEvents = enable;
    setupContactListener();
    emit enableContactEventsChanged();
}

void Box2DWorld::step(float dt)
{
    if (!Box2DInput::acceptFinite("World", "step", dt))
        return;
    for (b2Body *body = m_world.GetBodyList(); body; body = body->GetNext()) {
        Box2DBody *box2dBody = Box2DBody::fromBody(body);
        Box2DBody::prefetchAfter(body);
        if (box2dBody && box2dBody->isActive() && box2dBody->transformDirty())
            box2dBody->pushItemTransform();
    }

    m_world.Step(dt, m_velocityIterations, m_positionIterations);
    applyDeferredChanges();

    QElapsedTimer timer;
    timer.start();
    for (b2Body *body = m_world.GetBodyList(); body; body = body->GetNext()) {
        Box2DBody *box2dBody = Box2DBody::fromBody(body);
        Box2DBody::prefetchAfter(body);
        if (box2dBody && box2dBody->isActive() && box2dBody->bodyType() != Box2DBody::Static && box2dBody->target())
            box2dBody->synchronize();
    }
    m_profile->setSynchronize(timer.nsecsElapsed() / 1e6f);

    timer.restart();
    emitContactSignals();
    m_profile->setEmitSignals(timer.nsecsElapsed() / 1e6f);
    emitContactChanged();
    emit stepped();
}

void Box2DWorld::emitContactSignals()
{
    if (!m_contactListener)
        return;
    if (m_enableContactEvents) {
        // Handlers may append (never reported) or mark records removed, and
        // one that switches contact events off takes the queue with it.
        const int count = m_contactListener->events().size();
        for (int i = 0; i < count && m_contactListener && i < m_contactListener->events().size(); ++i) {
            const ContactListener::Event event = m_contactListener->events().at(i);
            if (!event.fixtureA || !event.fixtureB)
                continue;
            if (event.type == ContactListener::Event::Begin) {
                const QPointF normal = toQmlDirection(b2Vec2(event.normalX, event.normalY));
                emit event.fixtureA->beginContact(event.fixtureB, normal);
                emit event.fixtureB->beginContact(event.fixtureA, -normal);
            } else {
                emit event.fixtureA->endContact(event.fixtureB);
                emit event.fixtureB->endContact(event.fixtureA);
            }
        }
    }
    // A handler may have switched contact events off and deleted the queue.
    if (m_contactListener)
        m_contactListener->events().clear();
}

void Box2DWorld::emitContactChanged()
{
    if (!Box2DFixture::anyContactChangedReceivers())
        return;
    // A chain may touch a fixture with several segments; the pair hears of
    // it once.
    QSet<QPair<Box2DFixture *, Box2DFixture *>> chainPairs;
    for (b2Contact *contact = m_world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching())
            continue;
        Box2DFixture *fixtureA = Box2DFixture::fromFixture(contact->GetFixtureA());
        Box2DFixture *fixtureB = Box2DFixture::fromFixture(contact->GetFixtureB());
        if (contact->GetFixtureA()->GetType() == b2Shape::e_chain) {
            const QPair<Box2DFixture *, Box2DFixture *> pair(fixtureA, fixtureB);
            if (chainPairs.contains(pair))
                continue;
            chainPairs.insert(pair);
        }
        if (fixtureA->hasContactChangedReceivers())
            emit fixtureA->contactChanged(fixtureB);
        if (fixtureB->hasContactChangedReceivers())
            emit fixtureB->contactChanged(fixtureA);
    }
}

void Box2DWorld::clearForces()
{
    m_world.ClearForces();
}

void Box2DWorld::rayCast(Box2DRayCast *rayCast, const QPointF &point1, const QPointF &point2)
{
    if (!rayCast || !Box2DInput::acceptFinite("World", "rayCast", point1)
        || !Box2DInput::acceptFinite("World", "rayCast", point2)) {
        return;
    }
    b2RayCastInput input;
    input.p1 = toMeters(point1);
    input.p2 = toMeters(point2);
    input.maxFraction = rayCast->maxFraction();
    // Box2D (in a debug build) stops the process on a ray without length;
    // such a ray hits nothing.
    if (input.p1 == input.p2 || !Box2DInput::isFinite(input.p1) || !Box2DInput::isFinite(input.p2))
        return;
    const b2BroadPhase &broadPhase = m_world.GetContactManager().m_broadPhase;
    RayCastWalker walker(broadPhase, rayCast);
    broadPhase.RayCast(&walker, input);
}

Box2DBody *Box2DWorld::bodyAt(const QPointF &point)
{
    const b2Vec2 p = toMeters(point);
    // Box2D's point tests take a point of no place for one inside.
    if (!Box2DInput::isFinite(p))
        return nullptr;
    for (b2Body *body = m_world.GetBodyList(); body; body = body->GetNext()) {
        if (!body->IsEnabled() || !Box2DBody::fromBody(body))
            continue;
        for (b2Fixture *fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (fixture->TestPoint(p))
                return Box2DBody::fromBody(body);
        }
    }
    return nullptr;
}

void Box2DWorld::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&Box2DWorld::preSolve))
        ++m_preSolveReceivers;
    else if (signal == QMetaMethod::fromSignal(&Box2DWorld::postSolve))
        ++m_postSolveReceivers;
}

void Box2DWorld::disconnectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&Box2DWorld::preSolve))
        m_preSolveReceivers = qMax(0, m_preSolveReceivers - 1);
    else if (signal == QMetaMethod::fromSignal(&Box2DWorld::postSolve))
        m_postSolveReceivers = qMax(0, m_postSolveReceivers - 1);
}

void Box2DWorld::removeContactEventsOf(Box2DFixture *fixture)
{
    if (m_contactListener)
        m_contactListener->removeEventsOf(fixture);
}

void Box2DWorld::SayGoodbye(b2Joint *joint)
{
    // Box2D destroys the joints of a body it destroys. The object goes
    // later: Box2D is still walking the body's joint list, and a mouse
    // joint's own ground body must not be destroyed in the middle of that.
    if (Box2DJoint *box2dJoint = Box2DJoint::fromJoint(joint)) {
        box2dJoint->forgetJoint();
        box2dJoint->deleteLater();
    }
}

void Box2DWorld::SayGoodbye(b2Fixture *fixture)
{
    Box2DFixture *box2dFixture = Box2DFixture::fromFixture(fixture);
    if (m_enableContactEvents)
        removeContactEventsOf(box2dFixture);
    box2dFixture->forgetFixture();
}

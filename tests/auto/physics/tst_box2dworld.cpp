/*
 * Exercises Box2DWorld with small QML scenes: defaults and unit conversion, registration with the
 * scheduler, contact signals, point and ray queries, and the life of bodies after their world. A
 * scene is built from a string, its objects are fetched by objectName, and the world is stepped by
 * hand or through the scheduler's update(). Contact signals are delivered after a step, so the
 * contact tests step first and count afterwards. The slots share one engine and its scheduler; the
 * scenes and worlds belong to the slot that makes them and go at its end.
 */
#include "physicstest.h"

#include "box2draycast.h"
#include "messagelog.h"
#include "nimboscheduler.h"

#include <QQmlContext>
#include <QScopedPointer>

class tst_Box2DWorld : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void gravityPullsDownTheScreen();
    void pixelsPerMeterRefusesNonPositive_data();
    void pixelsPerMeterRefusesNonPositive();
    void schedulerRegistrationFollowsRunning();
    void stepWhileNotRunning();
    void beginContactAfterStepWithOppositeNormals();
    void destroyedBodyGetsNoEndContact();
    void contactChangedWithContactEventsOff();
    void contactChangedReachesEveryKindOfReceiver();
    void bodyAt();
    void rayCastStartsAtMaxFraction();
    void rayCastSteeredFromHandler();
    void bodiesSurviveTheirWorld();

private:
    // Takes the scheduler from the engine's root context. The cast gives null when the property is
    // absent or holds another type, so callers must check the result.
    NimboScheduler *scheduler()
    {
        return qobject_cast<NimboScheduler *>(
            m_physics.engine()->rootContext()->contextProperty("nimboScheduler").value<QObject *>());
    }

    TestEngine m_physics;
};

// Two dynamic boxes, one above a static ground box; `extra` goes inside the world item.
static QByteArray fallingScene(const QByteArray &worldProperties = QByteArray())
{
    // The ball's lower edge is at 240 + 40 = 280 and the ground's top at 300. The 20 px gap is
    // 0.625 m at 32 px/m, which gravity of 10 closes in about 21 steps of 1/60 s. The step limits
    // in the contact tests rest on this. worldProperties is pasted in as QML source, so it must be
    // a valid binding or empty.
    return "World { id: world; objectName: 'world'; " + worldProperties + "\n"
           "  Item { id: ground; y: 300; width: 400; height: 20\n"
           "    Body { objectName: 'groundBody'; target: ground\n"
           "      Box { objectName: 'groundBox'; width: 400; height: 20 } } }\n"
           "  Item { id: ball; objectName: 'ball'; x: 100; y: 240; width: 40; height: 40\n"
           "    Body { objectName: 'ballBody'; target: ball; bodyType: Body.Dynamic\n"
           "      Box { objectName: 'ballBox'; width: 40; height: 40; density: 1 } } }\n"
           "}\n";
}

void tst_Box2DWorld::defaults()
{
    QScopedPointer<QObject> root(m_physics.create("World {}"));
    auto *world = qobject_cast<Box2DWorld *>(root.data());
    QVERIFY(world);
    // The distances and step counts worked out for the other scenes depend on this gravity and on
    // the 32 pixels per metre below.
    QCOMPARE(world->gravity(), QPointF(0, 10));
    QCOMPARE(world->timeStep(), 1.0f / 60.0f);
    QCOMPARE(world->velocityIterations(), 8);
    QCOMPARE(world->positionIterations(), 3);
    QCOMPARE(world->pixelsPerMeter(), 32.0f);
    QVERIFY(world->isRunning());
    QVERIFY(world->enableContactEvents());
    QVERIFY(world->autoClearForces());
}

void tst_Box2DWorld::gravityPullsDownTheScreen()
{
    QScopedPointer<QObject> root(m_physics.create(
        "World { gravity: Qt.point(0, 9.81)\n"
        "  Item { id: item; objectName: 'item'; y: 10\n"
        "    Body { target: item; bodyType: Body.Dynamic; Circle { radius: 5; density: 1 } } } }"));
    auto *world = qobject_cast<Box2DWorld *>(root.data());
    // QML's y axis points down and Box2D's points up, so the sign flips on the way in.
    QCOMPARE(world->world().GetGravity().y, -9.81f);
    auto *item = findNamed<QQuickItem>(root.data(), "item");
    // Box2D updates velocity before position, so 30 steps of 1/60 s cover 465 * 9.81 / 3600 =
    // 1.267 m, about 40.5 px. That is slightly more than the exact 39.2 px, hence a range and not
    // one value.
    stepWorld(world, 30);
    // Half a second of free fall: 0.5 * 9.81 * 0.25 m at 32 px/m, nearly.
    QVERIFY2(item->y() > 10 + 30 && item->y() < 10 + 45, qPrintable(QString::number(item->y())));
}

void tst_Box2DWorld::pixelsPerMeterRefusesNonPositive_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("zero") << 0.0f;
    QTest::newRow("negative") << -5.0f;
}

void tst_Box2DWorld::pixelsPerMeterRefusesNonPositive()
{
    QFETCH(float, value);
    Box2DWorld world;
    QSignalSpy spy(&world, &Box2DWorld::pixelsPerMeterChanged);
    // Has to be announced before the setter runs. The test also fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, "World: pixelsPerMeter must be > 0.0f");
    world.setPixelsPerMeter(value);
    // A refused value leaves the old scale in place and emits no change signal.
    QCOMPARE(world.pixelsPerMeter(), 32.0f);
    QCOMPARE(spy.count(), 0);
}

void tst_Box2DWorld::schedulerRegistrationFollowsRunning()
{
    NimboScheduler *nimboScheduler = scheduler();
    QVERIFY(nimboScheduler);

    // Another world keeps the scheduler non-empty, where a missing element
    // would be reported.
    QScopedPointer<QObject> other(m_physics.create("World {}"));
    QScopedPointer<QObject> root(m_physics.create("World { running: false; timeStep: 0.5 }"));
    auto *world = qobject_cast<Box2DWorld *>(root.data());
    QVERIFY(!nimboScheduler->containsSchedulable(world));
    // Re-timing or pausing a world that never ran is not the scheduler's
    // business and logs nothing.
    {
        MessageLog log;
        world->setTimeStep(0.25f);
        world->setRunning(true);
        world->setRunning(false);
        world->setTimeStep(0.5f);
        QCOMPARE(log.warnings(), QStringList());
    }
    world->setRunning(true);
    world->setRunning(false);
    // Pausing keeps the registration; only destruction is expected to end it.
    QVERIFY(nimboScheduler->containsSchedulable(world));
    // The new scene is created before reset() deletes the old one. The world pointer then refers
    // to a deleted object until the next line fetches it again.
    root.reset(m_physics.create("World { running: false; timeStep: 0.5 }"));
    world = qobject_cast<Box2DWorld *>(root.data());

    QSignalSpy stepped(world, &Box2DWorld::stepped);
    world->setRunning(true);
    QVERIFY(nimboScheduler->containsSchedulable(world));
    // One update is expected to give one step while the world runs and none while it is paused. A
    // second registration would show up as an extra step in the last count.
    nimboScheduler->update(0.05);
    QCOMPARE(stepped.count(), 1);

    // Paused, not removed: running again does not register a second time.
    world->setRunning(false);
    nimboScheduler->update(0.05);
    QCOMPARE(stepped.count(), 1);
    world->setRunning(true);
    nimboScheduler->update(0.05);
    QCOMPARE(stepped.count(), 2);

    root.reset();
    QVERIFY(!nimboScheduler->containsSchedulable(world));

    // A world that never ran goes without a word from the scheduler.
    root.reset(m_physics.create("World { running: false }"));
    {
        MessageLog log;
        root.reset();
        QCOMPARE(log.warnings(), QStringList());
    }
}

void tst_Box2DWorld::stepWhileNotRunning()
{
    // With gravity off only the velocity moves the item: 64 px/s for 0.5 s gives 32 px. That is 1
    // m, below Box2D's default limit of 2 m of movement per step, so a single long step is not cut
    // short.
    QScopedPointer<QObject> root(m_physics.create(
        "World { running: false; gravity: Qt.point(0, 0)\n"
        "  function halfASecond() { step(0.5) }\n"
        "  Item { id: item; objectName: 'item'\n"
        "    Body { target: item; bodyType: Body.Dynamic; linearVelocity: Qt.point(64, 0)\n"
        "      Circle { radius: 5; density: 1 } } } }"));
    // The string form is needed because root is a plain QObject pointer, whose static type has no
    // stepped signal.
    QSignalSpy stepped(root.data(), SIGNAL(stepped()));
    QMetaObject::invokeMethod(root.data(), "halfASecond");
    QCOMPARE(stepped.count(), 1);
    QCOMPARE(findNamed<QQuickItem>(root.data(), "item")->x(), 32.0);
}

void tst_Box2DWorld::beginContactAfterStepWithOppositeNormals()
{
    QScopedPointer<QObject> root(m_physics.create(fallingScene()));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *groundBox = findNamed<Box2DFixture>(root.data(), "groundBox");
    auto *ballBox = findNamed<Box2DFixture>(root.data(), "ballBox");
    QSignalSpy groundBegin(groundBox, &Box2DFixture::beginContact);
    QSignalSpy ballBegin(ballBox, &Box2DFixture::beginContact);

    // Signals come after the step: none may arrive from inside Box2D.
    QObject::connect(groundBox, &Box2DFixture::beginContact, world, [world] {
        // IsLocked() is true while b2World is stepping, its contact callbacks included. A failing
        // QVERIFY returns from the lambda only, but it is still recorded as a failure of the
        // running test.
        QVERIFY(!world->world().IsLocked());
    });
    // Stops at the first step that reports a contact, so a bounce or a second landing cannot raise
    // the counts. The 120 steps are only an upper limit that keeps a missing signal from looping
    // forever.
    for (int i = 0; i < 120 && groundBegin.isEmpty(); ++i)
        world->step(1.0f / 60.0f);
    QCOMPARE(groundBegin.count(), 1);
    QCOMPARE(ballBegin.count(), 1);
    // The first argument is the other fixture, so each box must name its partner and not itself.
    QCOMPARE(groundBegin.at(0).at(0).value<Box2DFixture *>(), ballBox);
    QCOMPARE(ballBegin.at(0).at(0).value<Box2DFixture *>(), groundBox);
    const QPointF groundNormal = groundBegin.at(0).at(1).toPointF();
    const QPointF ballNormal = ballBegin.at(0).at(1).toPointF();
    // From the ground up to the ball, y down; from the ball down to the ground.
    QCOMPARE(groundNormal, QPointF(0, -1));
    QCOMPARE(ballNormal, QPointF(0, 1));
}

void tst_Box2DWorld::destroyedBodyGetsNoEndContact()
{
    QScopedPointer<QObject> root(m_physics.create(fallingScene()));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *groundBox = findNamed<Box2DFixture>(root.data(), "groundBox");
    QSignalSpy begin(groundBox, &Box2DFixture::beginContact);
    QSignalSpy end(groundBox, &Box2DFixture::endContact);
    for (int i = 0; i < 120 && begin.isEmpty(); ++i)
        world->step(1.0f / 60.0f);
    QCOMPARE(begin.count(), 1);

    // The boxes are touching here, so removing the body also ends a contact in Box2D. The steps
    // that follow give a queued endContact the chance to be delivered before the count is checked.
    delete findNamed<Box2DBody>(root.data(), "ballBody");
    stepWorld(world, 2);
    QCOMPARE(end.count(), 0);
}

void tst_Box2DWorld::contactChangedWithContactEventsOff()
{
    QScopedPointer<QObject> root(m_physics.create(fallingScene("enableContactEvents: false")));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *ballBox = findNamed<Box2DFixture>(root.data(), "ballBox");
    QSignalSpy begin(ballBox, &Box2DFixture::beginContact);
    QSignalSpy changed(ballBox, &Box2DFixture::contactChanged);
    stepWorld(world, 120);
    QCOMPARE(begin.count(), 0);
    // Resting on the ground from some step on, reported on every later step.
    QVERIFY(changed.count() > 60);
    // The landing step is known only roughly, so the check above is loose. Counting from here,
    // with the ball at rest, pins the rate to exactly one report per step.
    const int before = changed.count();
    stepWorld(world, 5);
    QCOMPARE(changed.count(), before + 5);
    QCOMPARE(changed.last().at(0).value<Box2DFixture *>(), findNamed<Box2DFixture>(root.data(), "groundBox"));

    // Switching events on again brings begin and end signals back.
    world->setEnableContactEvents(true);
    QSignalSpy end(ballBox, &Box2DFixture::endContact);
    // Negative y is up. At 600 px/s the ball rises about 10 px per step, and gravity takes only
    // some 53 px/s off that in ten steps. It therefore leaves the ground once and cannot land
    // again within the count.
    findNamed<Box2DBody>(root.data(), "ballBody")->setLinearVelocity(QPointF(0, -600));
    stepWorld(world, 10);
    QCOMPARE(end.count(), 1);
}

void tst_Box2DWorld::contactChangedReachesEveryKindOfReceiver()
{
    // The world skips fixtures nobody listens to; a QML handler, a C++
    // connection and one left after another receiver went must all count.
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'; property int handled: 0\n"
        "  Item { id: ground; y: 300; Body { target: ground\n"
        "    Box { objectName: 'groundBox'; width: 400; height: 20; onContactChanged: ++handled } } }\n"
        "  Item { id: ball; x: 100; y: 275\n"
        "    Body { target: ball; bodyType: Body.Dynamic\n"
        "      Box { objectName: 'ballBox'; width: 20; height: 20; density: 1 } } } }"));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *ballBox = findNamed<Box2DFixture>(root.data(), "ballBox");
    // The ball's lower edge starts at 295, 5 px above the ground, and lands after about 11 steps.
    // That leaves the QML handler well over ten steps of contact to count.
    stepWorld(world, 30);
    QVERIFY(root->property("handled").toInt() > 0);

    QObject first;
    QObject second;
    int heardBySecond = 0;
    connect(ballBox, &Box2DFixture::contactChanged, &first, [] {});
    connect(ballBox, &Box2DFixture::contactChanged, &second, [&] { ++heardBySecond; });
    // Drops the connections from ballBox to first only. The one to second must keep the fixture on
    // the list of those being listened to.
    disconnect(ballBox, nullptr, &first, nullptr);
    stepWorld(world, 3);
    // The ball already rests on the ground, so each of the three steps brings one report.
    QCOMPARE(heardBySecond, 3);
}

void tst_Box2DWorld::bodyAt()
{
    // Made one after the other, so that "created last" is known.
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'\n"
        "  property var first: firstBody.createObject(this)\n"
        "  property var second: secondBody.createObject(this)\n"
        "  property var inactive: inactiveBody.createObject(this)\n"
        "  Component { id: firstBody; Body { Box { width: 100; height: 100 } } }\n"
        "  Component { id: secondBody; Body { Box { x: 50; width: 100; height: 100 } } }\n"
        "  Component { id: inactiveBody; Body { active: false; Box { x: 200; width: 100; height: 100 } } }\n"
        "}"));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *first = root->property("first").value<Box2DBody *>();
    auto *second = root->property("second").value<Box2DBody *>();
    // The inactive body is checked too, so that finding nothing at x = 250 means it was skipped
    // and not that its creation failed.
    QVERIFY(first && second && root->property("inactive").value<Box2DBody *>());
    // The first box spans x 0 to 100 and the second 50 to 150. Thus 10 hits only the first, 75
    // lies in both and goes to the body created last, and 120 hits only the second. 250 is inside
    // the inactive body alone, and 500 is outside them all.
    QCOMPARE(world->bodyAt(QPointF(10, 10)), first);
    QCOMPARE(world->bodyAt(QPointF(75, 50)), second);
    QCOMPARE(world->bodyAt(QPointF(120, 50)), second);
    QCOMPARE(world->bodyAt(QPointF(250, 50)), nullptr);
    QCOMPARE(world->bodyAt(QPointF(500, 500)), nullptr);
}

// Three boxes on the x axis at 100, 200 and 300 px; the ray runs along them.
static const QByteArray rayScene =
    "World { objectName: 'world'\n"
    "  Body { Box { objectName: 'near'; x: 100; y: -10; width: 20; height: 20 } }\n"
    "  Body { Box { objectName: 'middle'; x: 200; y: -10; width: 20; height: 20 } }\n"
    "  Body { Box { objectName: 'far'; x: 300; y: -10; width: 20; height: 20 } }\n"
    "}";

void tst_Box2DWorld::rayCastStartsAtMaxFraction()
{
    QScopedPointer<QObject> root(m_physics.create(rayScene));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    Box2DRayCast rayCast;
    QSignalSpy reported(&rayCast, &Box2DRayCast::fixtureReported);

    world->rayCast(&rayCast, QPointF(0, 0), QPointF(400, 0));
    // Box2D reports hits in no fixed order, so the test counts them and does not compare a
    // sequence.
    QCOMPARE(reported.count(), 3);

    // The initial maximum fraction clips the ray before the far box.
    reported.clear();
    // On a 400 px ray, 0.6 ends at 240 px. The left faces lie at 100, 200 and 300 px, fractions
    // 0.25, 0.5 and 0.75, so near and middle are reported and far is not.
    rayCast.setMaxFraction(0.6f);
    world->rayCast(&rayCast, QPointF(0, 0), QPointF(400, 0));
    QCOMPARE(reported.count(), 2);
    for (const QList<QVariant> &report : qAsConst(reported)) {
        QVERIFY(report.at(3).toDouble() < 0.6);
        QVERIFY(report.at(0).value<Box2DFixture *>() != findNamed<Box2DFixture>(root.data(), "far"));
    }
}

void tst_Box2DWorld::rayCastSteeredFromHandler()
{
    QScopedPointer<QObject> root(m_physics.create(rayScene));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    Box2DRayCast rayCast;
    QList<Box2DFixture *> hits;
    QPointF nearPoint;
    QPointF nearNormal;
    // The ray cast is its own receiver here, which gives the later disconnect something to name
    // when it removes the lambda.
    connect(&rayCast, &Box2DRayCast::fixtureReported, &rayCast,
            [&](Box2DFixture *fixture, const QPointF &point, const QPointF &normal, double fraction) {
                hits.append(fixture);
                nearPoint = point;
                nearNormal = normal;
                // Clipping the ray at each hit leaves only nearer fixtures to be reported. If
                // middle comes first at 0.5, far at 0.75 is cut off and near at 0.25 still
                // follows. The number of hits depends on the order, but the last one is always the
                // closest.
                rayCast.setMaxFraction(float(fraction));
            });
    world->rayCast(&rayCast, QPointF(0, 0), QPointF(400, 0));
    QVERIFY(!hits.isEmpty());
    QCOMPARE(hits.last(), findNamed<Box2DFixture>(root.data(), "near"));
    QCOMPARE(nearPoint, QPointF(100, 0));
    // The left face's normal, pixelsPerMeter long.
    QCOMPARE(nearNormal, QPointF(-32, 0));

    // Zero in the first report ends the cast there.
    hits.clear();
    // Without this the first lambda would still run next to the new one and append each hit a
    // second time.
    disconnect(&rayCast, nullptr, &rayCast, nullptr);
    // Restores the full length, so that the clipping done by the first handler cannot carry over
    // into this cast.
    rayCast.setMaxFraction(1.0f);
    connect(&rayCast, &Box2DRayCast::fixtureReported, &rayCast, [&](Box2DFixture *fixture) {
        hits.append(fixture);
        rayCast.setMaxFraction(0.0f);
    });
    world->rayCast(&rayCast, QPointF(0, 0), QPointF(400, 0));
    QCOMPARE(hits.size(), 1);
}

void tst_Box2DWorld::bodiesSurviveTheirWorld()
{
    QScopedPointer<QObject> root(m_physics.create(
        "Item { World { objectName: 'world' }\n"
        "  Item { id: item; Body { objectName: 'body'; target: item; bodyType: Body.Dynamic\n"
        "    linearDamping: 0.5; Box { objectName: 'box'; width: 10; height: 10 } } } }"));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    auto *body = findNamed<Box2DBody>(root.data(), "body");
    auto *box = findNamed<Box2DFixture>(root.data(), "box");
    // The body is not inside the World element but beside it. It joins this world because it is
    // the current one, and it is not deleted along with it as a child would be.
    QCOMPARE(body->world(), world);
    QVERIFY(body->body());
    QVERIFY(box->fixture());
    // Set up before the world goes, so the final count covers both losing the old world and
    // joining the new one: a single signal for the two together.
    QSignalSpy worldChanged(body, &Box2DBody::worldChanged);

    // A deleted QObject removes itself from its parent, so root does not delete the world a second
    // time at the end of the test.
    delete world;
    QCOMPARE(body->world(), nullptr);
    QCOMPARE(body->body(), nullptr);
    QCOMPARE(box->fixture(), nullptr);
    // The damping set in QML can still be read without a Box2D body behind it, while the mass
    // falls to zero.
    QCOMPARE(body->linearDamping(), 0.5f);
    QCOMPARE(body->getMass(), 0.0f);

    // A new world takes the body in again.
    Box2DWorld other;
    body->setWorld(&other);
    QVERIFY(body->body());
    QVERIFY(box->fixture());
    QCOMPARE(worldChanged.count(), 1);
    // The local world is declared after root and so is destroyed before it. Taking the body out
    // first means it no longer belongs to that world when the world goes.
    body->setWorld(nullptr);
}

QTEST_MAIN(tst_Box2DWorld)
#include "tst_box2dworld.moc"

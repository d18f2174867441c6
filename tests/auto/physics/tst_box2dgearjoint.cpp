#include "jointscene.h"

#include "box2dgearjoint.h"
#include "box2drevolutejoint.h"

#include <QPointer>
#include <QScopedPointer>
#include <QtMath>

// A gear joint refers to the Box2D joints it couples, and Box2D wants it
// gone before them. Each case ends with steps, which would touch a dead
// joint (and fail under AddressSanitizer) if the gear kept one.
class tst_Box2DGearJoint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void couplesTwoRevoluteJoints();
    void followsRecreatedJoint();
    void coupledJointDeleted();
    void groundOfCoupledJointDeleted();
    void ownBodyDeleted();
    void waitsForCoupledJoints();

private:
    template <typename T = Box2DJoint>
    T *joint(const char *name) { return findNamed<T>(m_root.data(), name); }
    Box2DBody *body(const char *name) { return findNamed<Box2DBody>(m_root.data(), name); }
    b2GearJoint *gear() { return static_cast<b2GearJoint *>(joint("gear")->joint()); }
    void step() { stepWorld(m_world, 10); }

    TestEngine m_physics;
    QScopedPointer<QObject> m_root;
    Box2DWorld *m_world = nullptr;
};

// Two wheels on revolute joints to a static ground, geared 2:1.
void tst_Box2DGearJoint::init()
{
    m_root.reset(m_physics.create(
        "World { objectName: 'world'; gravity: Qt.point(0, 0)\n"
        "  Body { id: ground; objectName: 'ground'; Box { width: 10; height: 10 } }\n"
        "  Body { id: other; objectName: 'other'; Box { x: 200; width: 10; height: 10 } }\n"
        "  Item { id: i1; x: 50; width: 20; height: 20\n"
        "    Body { id: w1; objectName: 'w1'; target: i1; bodyType: Body.Dynamic\n"
        "      Circle { radius: 10; density: 1 } } }\n"
        "  Item { id: i2; x: 100; width: 20; height: 20\n"
        "    Body { id: w2; objectName: 'w2'; target: i2; bodyType: Body.Dynamic\n"
        "      Circle { radius: 10; density: 1 } } }\n"
        "  RevoluteJoint { id: r1; objectName: 'r1'; bodyA: ground; bodyB: w1; localAnchorA: Qt.point(60, 10) }\n"
        "  RevoluteJoint { id: r2; objectName: 'r2'; bodyA: ground; bodyB: w2; localAnchorA: Qt.point(110, 10) }\n"
        "  GearJoint { objectName: 'gear'; bodyA: w1; bodyB: w2; joint1: r1; joint2: r2; ratio: 2 }\n"
        "}"));
    QVERIFY(m_root);
    m_world = findNamed<Box2DWorld>(m_root.data(), "world");
    QVERIFY(gear());
}

void tst_Box2DGearJoint::cleanup()
{
    m_root.reset();
}

void tst_Box2DGearJoint::couplesTwoRevoluteJoints()
{
    QCOMPARE(gear()->GetJoint1(), joint("r1")->joint());
    QCOMPARE(gear()->GetJoint2(), joint("r2")->joint());
    body("w1")->setAngularVelocity(180);
    step();
    // angle1 + ratio * angle2 stays constant.
    const float w1 = body("w1")->body()->GetAngularVelocity();
    const float w2 = body("w2")->body()->GetAngularVelocity();
    QVERIFY(qAbs(w1) > 0.1f);
    QVERIFY2(near(w1 + 2 * w2, 0.0f, 1e-3f), qPrintable(QString("%1 %2").arg(w1).arg(w2)));

    joint("gear")->setProperty("ratio", 4);
    QCOMPARE(gear()->GetRatio(), 4.0f);
}

void tst_Box2DGearJoint::followsRecreatedJoint()
{
    joint("r1")->setBodyA(body("other"));
    QVERIFY(gear());
    QCOMPARE(gear()->GetJoint1(), joint("r1")->joint());
    QCOMPARE(m_world->world().GetJointCount(), 3);
    step();
}

void tst_Box2DGearJoint::coupledJointDeleted()
{
    delete joint("r1");
    QVERIFY(!joint("gear")->joint());
    QVERIFY(!joint<Box2DGearJoint>("gear")->joint1());
    QCOMPARE(m_world->world().GetJointCount(), 1);
    step();
}

void tst_Box2DGearJoint::groundOfCoupledJointDeleted()
{
    // Box2D destroys both revolute joints with the ground, but not the gear,
    // which hangs on the two wheels.
    QPointer<Box2DJoint> gearObject = joint("gear");
    delete body("ground");
    QVERIFY(!gearObject->joint());
    QCOMPARE(m_world->world().GetJointCount(), 0);
    step();
    QTRY_VERIFY(!joint("r1"));
    QVERIFY(gearObject);
    step();
}

void tst_Box2DGearJoint::ownBodyDeleted()
{
    // Wheel 1 carries both the gear and revolute joint 1 in Box2D.
    QPointer<Box2DJoint> gearObject = joint("gear");
    delete body("w1");
    QCOMPARE(m_world->world().GetJointCount(), 1);
    step();
    QTRY_VERIFY(gearObject.isNull());
    QVERIFY(joint("r2")->joint());
    step();
}

void tst_Box2DGearJoint::waitsForCoupledJoints()
{
    QScopedPointer<Box2DRevoluteJoint> late(new Box2DRevoluteJoint);
    auto *gearObject = joint<Box2DGearJoint>("gear");
    gearObject->setJoint1(late.data());
    QVERIFY(!gearObject->joint());
    late->setBodyA(body("other"));
    late->setBodyB(body("w1"));
    late->componentComplete();
    QVERIFY(gearObject->joint());
    QCOMPARE(gear()->GetJoint1(), late->joint());
    step();
    // Deleting the joint it couples takes the gear down first.
    late.reset();
    QVERIFY(!gearObject->joint());
    step();
}

QTEST_MAIN(tst_Box2DGearJoint)
#include "tst_box2dgearjoint.moc"

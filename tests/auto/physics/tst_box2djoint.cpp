/*
 * Follows joints of the various QML kinds from their declared defaults through creation, live
 * writes, refusals and re-creation to their end. Most cases load two bodies, a and b, with one or
 * more joints, then compare the QML properties with the Box2D joint that joint() returns. The QML
 * side uses pixels, degrees clockwise and y down; Box2D uses metres, radians counterclockwise and
 * y up. At 32 px per metre, forces are divided by 32 and torques by 1024. A pointer from joint()
 * holds just until the joint is rebuilt or destroyed, so it is fetched again after such a change.
 */
#include "jointscene.h"

#include "box2dmousejoint.h"
#include "box2drevolutejoint.h"

#include <QPointer>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QtMath>

// What every kind shares: its declared defaults, creation from the bodies,
// refusals, re-creation and the end of a joint with its bodies or world.
class tst_Box2DJoint : public QObject
{
    Q_OBJECT

private slots:
    void declaredDefaults_data();
    void declaredDefaults();
    void computedDefaultsAtCreation();
    void writtenAnchorSwitchesOffDefault();
    void liveUpdates();
    void springsFollowFrequencyAndDamping();
    void refusals_data();
    void refusals();
    void recreatedWhenBodiesChange();
    void jointAngleFollowsScreenRotation();
    void reactionForceHoldsAHangingBody_data();
    void reactionForceHoldsAHangingBody();
    void mouseJointMakesItsOwnGround();
    void deletedWithItsBody();
    void survivesItsWorld();
    void uncreatableBase();

private:
    // The joint a case is about carries the objectName 'joint'; others in the same scene are
    // looked up by their own names.
    Box2DJoint *joint(QObject *root) { return findNamed<Box2DJoint>(root, "joint"); }
    // Goes straight to the Box2D body, so the named body must exist in the scene.
    b2Body *body(QObject *root, const char *name) { return findNamed<Box2DBody>(root, name)->body(); }

    // Shared by the cases; the scene roots are locals of the test functions and are gone before
    // it.
    TestEngine m_physics;
};

void tst_Box2DJoint::declaredDefaults_data()
{
    // Each row gives a type, its jointType and the property values to check. A property left out
    // of the map is not checked, except collideConnected, which is then expected to be false.
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("jointType");
    QTest::addColumn<QVariantMap>("values");

    const QPointF origin(0, 0);
    // The length of 1 is a declared value. As long as it is not changed, the joint is built with
    // the distance between the bodies instead, as computedDefaultsAtCreation() shows.
    QTest::newRow("distance") << QByteArray("DistanceJoint") << int(Box2DJoint::DistanceJoint)
        << QVariantMap{{"collideConnected", false}, {"localAnchorA", origin}, {"localAnchorB", origin},
                       {"length", 1.0}, {"frequencyHz", 0.0}, {"dampingRatio", 0.0}};
    QTest::newRow("prismatic") << QByteArray("PrismaticJoint") << int(Box2DJoint::PrismaticJoint)
        << QVariantMap{{"localAxisA", QPointF(1, 0)}, {"referenceAngle", 0.0}, {"enableLimit", false},
                       {"lowerTranslation", 0.0}, {"upperTranslation", 0.0}, {"enableMotor", false},
                       {"maxMotorForce", 0.0}, {"motorSpeed", 0.0}};
    QTest::newRow("revolute") << QByteArray("RevoluteJoint") << int(Box2DJoint::RevoluteJoint)
        << QVariantMap{{"referenceAngle", 0.0}, {"enableLimit", false}, {"lowerAngle", 0.0},
                       {"upperAngle", 0.0}, {"enableMotor", false}, {"motorSpeed", 0.0},
                       {"maxMotorTorque", 0.0}};
    QTest::newRow("motor") << QByteArray("MotorJoint") << int(Box2DJoint::MotorJoint)
        << QVariantMap{{"linearOffset", origin}, {"angularOffset", 0.0}, {"maxForce", 1.0},
                       {"maxTorque", 1.0}, {"correctionFactor", 0.3}};
    QTest::newRow("weld") << QByteArray("WeldJoint") << int(Box2DJoint::WeldJoint)
        << QVariantMap{{"referenceAngle", 0.0}, {"frequencyHz", 0.0}, {"dampingRatio", 0.0}};
    // The one row that expects collideConnected to be true, as in Box2D's own pulley definition.
    QTest::newRow("pulley") << QByteArray("PulleyJoint") << int(Box2DJoint::PulleyJoint)
        << QVariantMap{{"collideConnected", true}, {"groundAnchorA", origin}, {"groundAnchorB", origin},
                       {"lengthA", 0.0}, {"lengthB", 0.0}, {"ratio", 1.0}};
    QTest::newRow("friction") << QByteArray("FrictionJoint") << int(Box2DJoint::FrictionJoint)
        << QVariantMap{{"maxForce", 0.0}, {"maxTorque", 0.0}};
    // The declared axis is (0, 0), which is no direction; a joint built without a written axis
    // gets (1, 0).
    QTest::newRow("wheel") << QByteArray("WheelJoint") << int(Box2DJoint::WheelJoint)
        << QVariantMap{{"localAxisA", origin}, {"enableMotor", false}, {"maxMotorTorque", 0.0},
                       {"motorSpeed", 0.0}, {"frequencyHz", 2.0}, {"dampingRatio", 0.7}};
    QTest::newRow("mouse") << QByteArray("MouseJoint") << int(Box2DJoint::MouseJoint)
        << QVariantMap{{"target", origin}, {"maxForce", 0.0}, {"frequencyHz", 5.0}, {"dampingRatio", 0.7}};
    QTest::newRow("gear") << QByteArray("GearJoint") << int(Box2DJoint::GearJoint)
        << QVariantMap{{"ratio", 1.0}};
    // jointType stays RopeJoint although the joint is made as a distance joint in Box2D.
    QTest::newRow("rope") << QByteArray("RopeJoint") << int(Box2DJoint::RopeJoint)
        << QVariantMap{{"maxLength", 0.0}};
}

void tst_Box2DJoint::declaredDefaults()
{
    QFETCH(QByteArray, type);
    QFETCH(int, jointType);
    QFETCH(QVariantMap, values);
    // Without bodies no Box2D joint can be built, so what is read here is the declared state
    // alone.
    QScopedPointer<QObject> joint(m_physics.create(type + " {}"));
    QVERIFY(joint);
    QCOMPARE(joint->property("jointType").toInt(), jointType);
    if (!values.contains("collideConnected"))
        QCOMPARE(joint->property("collideConnected").toBool(), false);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QVariant actual = joint->property(it.key().toLatin1());
        // The properties hold floats, the table doubles: 0.7f widened to a double is not equal to
        // 0.7. Numbers are therefore compared as floats with a tolerance, and booleans and points
        // exactly.
        if (it.value().type() == QVariant::Double)
            QVERIFY2(near(actual.toFloat(), it.value().toFloat()), qPrintable(it.key()));
        else
            QVERIFY2(actual == it.value(), qPrintable(it.key()));
    }
}

// Unwritten anchors, lengths, offsets and angles come from the bodies as
// they stand when the joint is built. Body b is turned 30 degrees clockwise.
void tst_Box2DJoint::computedDefaultsAtCreation()
{
    // The joints share the same two bodies and nothing is stepped, so they cannot disturb each
    // other's starting values.
    const QByteArray joints =
        "RevoluteJoint { objectName: 'revolute'; bodyA: a; bodyB: b }\n"
        "DistanceJoint { objectName: 'distance'; bodyA: a; bodyB: b }\n"
        "PulleyJoint { objectName: 'pulley'; bodyA: a; bodyB: b;"
        "  groundAnchorA: Qt.point(10, -100); groundAnchorB: Qt.point(110, -100) }\n"
        "MotorJoint { objectName: 'motor'; bodyA: a; bodyB: b }\n"
        "WheelJoint { objectName: 'wheel'; bodyA: a; bodyB: b }\n"
        "RopeJoint { objectName: 'rope'; bodyA: a; bodyB: b; maxLength: 320 }\n";
    // The turn is patched into the text of the scene. If that text no longer contained "x: 100; y:
    // 40;", body b would stay upright and the checks for -pi/6 would fail.
    QScopedPointer<QObject> root(m_physics.create(
        twoBodies(joints).replace("x: 100; y: 40;", "x: 100; y: 40; rotation: 30;")));
    QVERIFY(root);
    b2Body *a = body(root.data(), "a");
    b2Body *b = body(root.data(), "b");
    // Returns the base pointer. The static_casts that follow are unchecked, so the name must
    // belong to a joint of the type cast to.
    const auto b2 = [&](const char *name) { return findNamed<Box2DJoint>(root.data(), name)->joint(); };

    auto *revolute = static_cast<b2RevoluteJoint *>(b2("revolute"));
    QVERIFY(revolute);
    // Both anchors end up on the centre of body a: unless told otherwise, the bodies turn about
    // that point.
    QVERIFY(near(revolute->GetAnchorA(), a->GetWorldCenter()));
    QVERIFY(near(revolute->GetAnchorB(), a->GetWorldCenter()));
    QVERIFY(near(revolute->GetReferenceAngle(), b->GetAngle() - a->GetAngle()));
    // 30 degrees clockwise on screen is -30 degrees, or -pi/6, in Box2D.
    QVERIFY(near(revolute->GetReferenceAngle(), float(-M_PI / 6)));

    auto *distance = static_cast<b2DistanceJoint *>(b2("distance"));
    // Measured between the centres of mass, in place of the declared length of 1 px.
    QVERIFY(near(distance->GetLength(), (b->GetWorldCenter() - a->GetWorldCenter()).Length()));
    // Rigid without a frequency: Box2D 2.4 holds it as a range of one length.
    QCOMPARE(distance->GetMinLength(), distance->GetMaxLength());
    QCOMPARE(distance->GetStiffness(), 0.0f);

    auto *pulley = static_cast<b2PulleyJoint *>(b2("pulley"));
    QVERIFY(pulley);
    // The ground anchor (10, -100) px is (10 / 32, 100 / 32) in metres. The centre of body a is at
    // (10, 10) px, so the rope on this side is 110 px, or 3.4375 m, long.
    QVERIFY(near(pulley->GetLengthA(), (a->GetWorldCenter() - b2Vec2(10 / 32.0f, 100 / 32.0f)).Length()));
    QVERIFY(near(pulley->GetLengthB(), (b->GetWorldCenter() - b2Vec2(110 / 32.0f, 100 / 32.0f)).Length()));
    QVERIFY(pulley->GetCollideConnected());

    auto *motor = static_cast<b2MotorJoint *>(b2("motor"));
    // The offset is the origin of body b seen from body a, not the distance between their centres.
    QVERIFY(near(motor->GetLinearOffset(), a->GetLocalPoint(b->GetPosition())));
    QVERIFY(near(motor->GetAngularOffset(), float(-M_PI / 6)));

    auto *wheel = static_cast<b2WheelJoint *>(b2("wheel"));
    QVERIFY(near(wheel->GetLocalAxisA(), b2Vec2(1, 0)));
    // No frequency is written here, so the stiffness comes from the declared 2 Hz.
    QVERIFY(wheel->GetStiffness() > 0.0f);

    // Box2D 2.4 has no rope: a distance joint that only stops stretching.
    auto *rope = static_cast<b2DistanceJoint *>(b2("rope"));
    QCOMPARE(rope->GetType(), e_distanceJoint);
    QCOMPARE(findNamed<Box2DJoint>(root.data(), "rope")->jointType(), Box2DJoint::RopeJoint);
    // 320 px / 32 = 10 m. With a minimum near zero and no stiffness, the bodies can move freely
    // inside that length.
    QVERIFY(near(rope->GetMaxLength(), 10.0f));
    QVERIFY(rope->GetMinLength() < 0.01f);
    QCOMPARE(rope->GetStiffness(), 0.0f);
}

void tst_Box2DJoint::writtenAnchorSwitchesOffDefault()
{
    // (0, 0) is also the stored default; writing it still means "this point".
    // The distance joint's length is the exception: only a new value counts.
    QScopedPointer<QObject> root(m_physics.create(twoBodies(
        "WeldJoint { objectName: 'joint'; bodyA: a; bodyB: b; localAnchorA: Qt.point(0, 0) }\n"
        "WeldJoint { objectName: 'unwritten'; bodyA: a; bodyB: b }\n"
        "DistanceJoint { objectName: 'sameLength'; bodyA: a; bodyB: b; length: 1 }\n"
        "DistanceJoint { objectName: 'newLength'; bodyA: a; bodyB: b; length: 64 }")));
    auto *written = static_cast<b2WeldJoint *>(joint(root.data())->joint());
    auto *unwritten = static_cast<b2WeldJoint *>(findNamed<Box2DJoint>(root.data(), "unwritten")->joint());
    // (0, 0) is the body's origin, the top left corner of its item, while the unwritten anchor
    // below is the centre of the 20 px box: (10 / 32, -10 / 32).
    QVERIFY(near(written->GetLocalAnchorA(), b2Vec2(0, 0)));
    QVERIFY(near(unwritten->GetLocalAnchorA(), b2Vec2(10 / 32.0f, -10 / 32.0f)));

    // Fetches the distance joint by name and returns its length in metres.
    const auto length = [&](const char *name) {
        return static_cast<b2DistanceJoint *>(findNamed<Box2DJoint>(root.data(), name)->joint())->GetLength();
    };
    const b2Vec2 centres = body(root.data(), "b")->GetWorldCenter() - body(root.data(), "a")->GetWorldCenter();
    // Writing 1 does not change the stored value, so the joint still takes the distance between
    // the centres.
    QVERIFY(near(length("sameLength"), centres.Length()));
    // 64 px / 32 = 2 m.
    QVERIFY(near(length("newLength"), 2.0f));
}

// A write to a created joint reaches Box2D at once, converted.
void tst_Box2DJoint::liveUpdates()
{
    QScopedPointer<QObject> root(m_physics.create(twoBodies(
        "RevoluteJoint { objectName: 'revolute'; bodyA: a; bodyB: b }\n"
        "PrismaticJoint { objectName: 'prismatic'; bodyA: a; bodyB: b }\n"
        "DistanceJoint { objectName: 'distance'; bodyA: a; bodyB: b }\n"
        "MotorJoint { objectName: 'motor'; bodyA: a; bodyB: b }\n"
        "FrictionJoint { objectName: 'friction'; bodyA: a; bodyB: b }\n"
        "WheelJoint { objectName: 'wheel'; bodyA: a; bodyB: b }\n"
        "MouseJoint { objectName: 'mouse'; bodyB: b }\n"
        "RopeJoint { objectName: 'rope'; bodyA: a; bodyB: b; maxLength: 200 }")));
    QVERIFY(root);
    // Returns the QML object. Its joint() is fetched once per kind below, which works because
    // these writes change the Box2D joint in place instead of replacing it.
    const auto object = [&](const char *name) { return findNamed<Box2DJoint>(root.data(), name); };
    const float pi = float(M_PI);

    Box2DJoint *revoluteObject = object("revolute");
    auto *revolute = static_cast<b2RevoluteJoint *>(revoluteObject->joint());
    // Written through the property system, as QML would do it.
    revoluteObject->setProperty("enableLimit", true);
    revoluteObject->setProperty("lowerAngle", -30);
    revoluteObject->setProperty("upperAngle", 30);
    QVERIFY(revolute->IsLimitEnabled());
    // Each limit flips its sign by itself; Box2D gets the range in order.
    QVERIFY(near(revolute->GetLowerLimit(), -pi / 6));
    QVERIFY(near(revolute->GetUpperLimit(), pi / 6));
    // A screen range of 0 to 45 degrees clockwise is -45 to 0 in Box2D. The upper value becomes
    // the lower limit, so the two have to change places as well as signs.
    revoluteObject->setProperty("lowerAngle", 0);
    revoluteObject->setProperty("upperAngle", 45);
    QVERIFY(near(revolute->GetLowerLimit(), -pi / 4));
    QVERIFY(near(revolute->GetUpperLimit(), 0));
    // The swap stays on the Box2D side; the declared limits keep their own order, sign and unit.
    QCOMPARE(revoluteObject->property("upperAngle").toFloat(), 45.0f);
    revoluteObject->setProperty("enableMotor", true);
    revoluteObject->setProperty("motorSpeed", 90);
    revoluteObject->setProperty("maxMotorTorque", 2048);
    QVERIFY(revolute->IsMotorEnabled());
    // 90 degrees per second clockwise is -pi/2 radians per second.
    QVERIFY(near(revolute->GetMotorSpeed(), -pi / 2));
    // Torque holds a length squared: 2048 / (32 * 32) = 2.
    QVERIFY(near(revolute->GetMaxMotorTorque(), 2.0f));

    Box2DJoint *prismaticObject = object("prismatic");
    auto *prismatic = static_cast<b2PrismaticJoint *>(prismaticObject->joint());
    // Written one after the other, the limits pass through a reversed range.
    prismaticObject->setProperty("lowerTranslation", 96);
    QVERIFY(near(prismatic->GetLowerLimit(), 0.0f));
    QVERIFY(near(prismatic->GetUpperLimit(), 3.0f));
    // The upper limit is still 0 at this point, so the range is -32 to 0 px until the next line
    // widens it to 64 px.
    prismaticObject->setProperty("lowerTranslation", -32);
    prismaticObject->setProperty("upperTranslation", 64);
    prismaticObject->setProperty("maxMotorForce", 64);
    prismaticObject->setProperty("motorSpeed", 180);
    // -32 / 32 = -1 m and 64 / 32 = 2 m. Distances along the axis keep their sign, unlike angles.
    QVERIFY(near(prismatic->GetLowerLimit(), -1.0f));
    QVERIFY(near(prismatic->GetUpperLimit(), 2.0f));
    QVERIFY(near(prismatic->GetMaxMotorForce(), 2.0f));
    QVERIFY(near(prismatic->GetMotorSpeed(), -pi));

    Box2DJoint *distanceObject = object("distance");
    auto *distance = static_cast<b2DistanceJoint *>(distanceObject->joint());
    // A rigid distance joint has equal minimum and maximum lengths, so both have to follow. This
    // write shortens the joint, from about 108 px between the centres to 64.
    distanceObject->setProperty("length", 64);
    QVERIFY(near(distance->GetLength(), 2.0f));
    QVERIFY(near(distance->GetMinLength(), 2.0f));
    QVERIFY(near(distance->GetMaxLength(), 2.0f));
    // Now the joint grows, from 2 m to 10 m. Box2D clamps the minimum to the current maximum and
    // the maximum to the current minimum, so raising the minimum first would leave it at 2.
    // Shrinking needs the opposite order, hence both directions are tried.
    distanceObject->setProperty("length", 320);
    QVERIFY(near(distance->GetMinLength(), 10.0f));
    QVERIFY(near(distance->GetMaxLength(), 10.0f));

    Box2DJoint *motorObject = object("motor");
    auto *motor = static_cast<b2MotorJoint *>(motorObject->joint());
    motorObject->setProperty("linearOffset", QPointF(32, 64));
    motorObject->setProperty("angularOffset", -90);
    motorObject->setProperty("maxForce", 320);
    motorObject->setProperty("maxTorque", 1024);
    motorObject->setProperty("correctionFactor", 0.5);
    // (32, 64) px is one metre to the right and two down, and down is negative in Box2D.
    QVERIFY(near(motor->GetLinearOffset(), b2Vec2(1, -2)));
    // Anticlockwise on screen, -90, is positive in Box2D.
    QVERIFY(near(motor->GetAngularOffset(), pi / 2));
    QVERIFY(near(motor->GetMaxForce(), 10.0f));
    QVERIFY(near(motor->GetMaxTorque(), 1.0f));
    // The correction factor has no unit and is passed on as it is.
    QVERIFY(near(motor->GetCorrectionFactor(), 0.5f));

    Box2DJoint *frictionObject = object("friction");
    auto *friction = static_cast<b2FrictionJoint *>(frictionObject->joint());
    frictionObject->setProperty("maxForce", 96);
    frictionObject->setProperty("maxTorque", 3072);
    // Force is divided by 32 (96 / 32 = 3), torque by 32 * 32 (3072 / 1024 = 3).
    QVERIFY(near(friction->GetMaxForce(), 3.0f));
    QVERIFY(near(friction->GetMaxTorque(), 3.0f));

    Box2DJoint *wheelObject = object("wheel");
    auto *wheel = static_cast<b2WheelJoint *>(wheelObject->joint());
    wheelObject->setProperty("enableMotor", true);
    wheelObject->setProperty("motorSpeed", -180);
    wheelObject->setProperty("maxMotorTorque", 4096);
    QVERIFY(wheel->IsMotorEnabled());
    // The negative speed checks the sign from the other side: -180 degrees per second becomes +pi.
    QVERIFY(near(wheel->GetMotorSpeed(), pi));
    QVERIFY(near(wheel->GetMaxMotorTorque(), 4.0f));

    Box2DJoint *mouseObject = object("mouse");
    auto *mouse = static_cast<b2MouseJoint *>(mouseObject->joint());
    mouseObject->setProperty("target", QPointF(64, 32));
    mouseObject->setProperty("maxForce", 640);
    // A point in the world, so it is scaled and y is turned around: (64, 32) px is (2, -1) m.
    QVERIFY(near(mouse->GetTarget(), b2Vec2(2, -1)));
    QVERIFY(near(mouse->GetMaxForce(), 20.0f));

    Box2DJoint *ropeObject = object("rope");
    auto *rope = static_cast<b2DistanceJoint *>(ropeObject->joint());
    // 200 px / 32 = 6.25 m, the length the joint was created with.
    QVERIFY(near(rope->GetMaxLength(), 6.25f));
    ropeObject->setProperty("maxLength", 96);
    QVERIFY(near(rope->GetMaxLength(), 3.0f));
    // 0.1 px is about 0.003 m, less than Box2D's linear slop of 0.005 m. The write is reported,
    // yet the limit still shrinks to under 0.01 m.
    QTest::ignoreMessage(QtWarningMsg, "RopeJoint: maxLength too small");
    ropeObject->setProperty("maxLength", 0.1);
    QVERIFY(rope->GetMaxLength() < 0.01f);
}

// Box2D 2.4 has stiffness and damping instead of a frequency and a damping
// ratio; they are computed from the bodies' masses on every change.
void tst_Box2DJoint::springsFollowFrequencyAndDamping()
{
    QScopedPointer<QObject> root(m_physics.create(twoBodies(
        "DistanceJoint { objectName: 'distance'; bodyA: a; bodyB: b }\n"
        "WeldJoint { objectName: 'weld'; bodyA: a; bodyB: b }\n"
        "WheelJoint { objectName: 'wheel'; bodyA: a; bodyB: b }\n"
        "MouseJoint { objectName: 'mouse'; bodyB: b }")));
    QVERIFY(root);
    b2Body *a = body(root.data(), "a");
    b2Body *b = body(root.data(), "b");
    const auto object = [&](const char *name) { return findNamed<Box2DJoint>(root.data(), name); };
    // Out parameters for Box2D's own helpers, which supply the expected values; they are
    // overwritten before each group of checks.
    float stiffness = 0.0f;
    float damping = 0.0f;

    Box2DJoint *distanceObject = object("distance");
    auto *distance = static_cast<b2DistanceJoint *>(distanceObject->joint());
    // Frequency and damping ratio arrive one at a time. The damping depends on both, so it has to
    // be right after the second write whichever came first.
    distanceObject->setProperty("frequencyHz", 4);
    distanceObject->setProperty("dampingRatio", 0.5);
    b2LinearStiffness(stiffness, damping, 4, 0.5, a, b);
    QVERIFY(stiffness > 0);
    // Stiffness can be a large number, so the tolerance is a fraction of the expected value
    // instead of a fixed amount.
    QVERIFY(near(distance->GetStiffness(), stiffness, stiffness * 1e-5f));
    QVERIFY(near(distance->GetDamping(), damping, damping * 1e-5f));
    // A spring is free to stretch; back at 0 Hz the joint is rigid again.
    QVERIFY(distance->GetMinLength() < distance->GetLength());
    QVERIFY(distance->GetMaxLength() > distance->GetLength());
    distanceObject->setProperty("frequencyHz", 0);
    QCOMPARE(distance->GetStiffness(), 0.0f);
    QCOMPARE(distance->GetMinLength(), distance->GetLength());
    QCOMPARE(distance->GetMaxLength(), distance->GetLength());

    Box2DJoint *weldObject = object("weld");
    auto *weld = static_cast<b2WeldJoint *>(weldObject->joint());
    // A weld is rigid at its declared 0 Hz.
    QCOMPARE(weld->GetStiffness(), 0.0f);
    weldObject->setProperty("frequencyHz", 3);
    weldObject->setProperty("dampingRatio", 0.2);
    // A weld is soft in rotation, so its spring comes from the moments of inertia through the
    // angular helper, not from the masses.
    b2AngularStiffness(stiffness, damping, 3, 0.2f, a, b);
    QVERIFY(near(weld->GetStiffness(), stiffness, stiffness * 1e-5f));
    QVERIFY(near(weld->GetDamping(), damping, damping * 1e-5f));

    Box2DJoint *wheelObject = object("wheel");
    auto *wheel = static_cast<b2WheelJoint *>(wheelObject->joint());
    // Nothing has been written to the wheel yet: 2 Hz and 0.7 are its declared defaults, used when
    // it was created.
    b2LinearStiffness(stiffness, damping, 2, 0.7f, a, b);
    QVERIFY(near(wheel->GetStiffness(), stiffness, stiffness * 1e-5f));
    // Changing the ratio alone has to recompute the damping with the frequency still at 2 Hz.
    wheelObject->setProperty("dampingRatio", 1);
    b2LinearStiffness(stiffness, damping, 2, 1, a, b);
    QVERIFY(near(wheel->GetDamping(), damping, damping * 1e-5f));

    Box2DJoint *mouseObject = object("mouse");
    auto *mouse = static_cast<b2MouseJoint *>(mouseObject->joint());
    mouseObject->setProperty("frequencyHz", 10);
    // The ground has no mass: the spring is body b's alone.
    b2LinearStiffness(stiffness, damping, 10, 0.7f, mouseObject->bodyA()->body(), b);
    QVERIFY(near(mouse->GetStiffness(), stiffness, stiffness * 1e-5f));
    // Checks the helper's result by hand: stiffness is mass * (2 * pi * f)^2, which at 10 Hz is
    // mass * 4 * pi^2 * 100.
    QVERIFY(near(stiffness, b->GetMass() * 4 * float(M_PI * M_PI) * 100, stiffness * 1e-4f));
}

void tst_Box2DJoint::refusals_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QString>("warning");
    // An empty property name means the whole joint is refused and no Box2D joint may exist.
    // Otherwise just one written value is refused, and 'kept' is what the property holds
    // afterwards; an invalid 'kept' stands for a null joint.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("kept");
    // How often the warning is expected while the scene loads.
    QTest::addColumn<int>("times");

    QTest::newRow("same body") << QByteArray("RevoluteJoint { objectName: 'joint'; bodyA: a; bodyB: a }")
        << "Joint: bodyA and bodyB cannot be the same body" << QByteArray() << QVariant() << 2;
    // Body c is the one placed in the second world; the joint itself sits in the first.
    QTest::newRow("two worlds")
        << QByteArray("RevoluteJoint { objectName: 'joint'; bodyA: a; bodyB: c }\n"
                      "World { id: other; Body { id: c; world: other; Box { width: 5; height: 5 } } }")
        << "Joint: bodyA and bodyB are not from the same world" << QByteArray() << QVariant() << 1;
    // The ground anchors lie exactly on the centres of the bodies, (10, 10) and (110, 50), which
    // makes both computed lengths zero.
    QTest::newRow("pulley at its ground anchors")
        << QByteArray("PulleyJoint { objectName: 'joint'; bodyA: a; bodyB: b;"
                      " groundAnchorA: Qt.point(10, 10); groundAnchorB: Qt.point(110, 50) }")
        << "PulleyJoint: the joint length cannot be zero" << QByteArray() << QVariant() << 1;
    // The refused write leaves the declared default of 0 in place.
    QTest::newRow("negative friction force")
        << QByteArray("FrictionJoint { objectName: 'joint'; bodyA: a; bodyB: b; maxForce: -1 }")
        << "FrictionJoint: Invalid maxForce: -1" << QByteArray("maxForce") << QVariant(0.0f) << 1;
    // In JavaScript 1 / 0 is Infinity, which arrives as a float and is printed as inf.
    QTest::newRow("infinite friction torque")
        << QByteArray("FrictionJoint { objectName: 'joint'; bodyA: a; bodyB: b; maxTorque: 1 / 0 }")
        << "FrictionJoint: Invalid maxTorque: inf" << QByteArray("maxTorque") << QVariant(0.0f) << 1;
    // Box2D can couple revolute and prismatic joints with a gear, nothing else. The refused
    // reference leaves joint1 null.
    QTest::newRow("gear on a weld")
        << QByteArray("GearJoint { objectName: 'joint'; bodyA: a; bodyB: b; joint1: weld }\n"
                      "WeldJoint { id: weld; bodyA: a; bodyB: b }")
        << "GearJoint.joint1: Invalid joint type" << QByteArray("joint1") << QVariant() << 1;
    QTest::newRow("gear on a distance joint")
        << QByteArray("GearJoint { objectName: 'joint'; bodyA: a; bodyB: b; joint2: distance }\n"
                      "DistanceJoint { id: distance; bodyA: a; bodyB: b }")
        << "GearJoint.joint2: Invalid joint type" << QByteArray("joint2") << QVariant() << 1;
    // The ratio stays at its default of 1.
    QTest::newRow("gear ratio not finite")
        << QByteArray("GearJoint { objectName: 'joint'; bodyA: a; bodyB: b; ratio: NaN }")
        << "GearJoint: Invalid ratio: nan" << QByteArray("ratio") << QVariant(1.0f) << 1;
}

void tst_Box2DJoint::refusals()
{
    QFETCH(QByteArray, qml);
    QFETCH(QString, warning);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, kept);
    QFETCH(int, times);
    // Each attempt to build the joint logs: here both bodies arrive late.
    for (int i = 0; i < times; ++i)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // The messages are announced before loading, because the joint is built, or refused, while the
    // scene is created.
    QScopedPointer<QObject> root(m_physics.create(twoBodies(qml)));
    QVERIFY(root);
    Box2DJoint *refused = joint(root.data());
    if (property.isEmpty()) {
        QVERIFY(!refused->joint());
        return;
    }
    // Here the case is about the value alone; whether the joint was built is not looked at.
    const QVariant actual = refused->property(property);
    if (kept.isValid())
        QCOMPARE(actual.toFloat(), kept.toFloat());
    else
        QVERIFY(!actual.value<Box2DJoint *>());
}

void tst_Box2DJoint::recreatedWhenBodiesChange()
{
    QScopedPointer<QObject> root(m_physics.create(twoBodies(
        "RevoluteJoint { objectName: 'joint'; bodyA: a; bodyB: b }",
        "Body { id: c; objectName: 'c'; bodyType: Body.Static; Box { width: 5; height: 5 } }")));
    Box2DJoint *revolute = joint(root.data());
    b2World &world = findNamed<Box2DWorld>(root.data(), "world")->world();
    // The spy is attached after loading, so the first creation is not counted and the numbers
    // below cover re-creations.
    QSignalSpy created(revolute, &Box2DJoint::created);
    QVERIFY(revolute->joint());
    QCOMPARE(world.GetJointCount(), 1);

    // A Box2D joint cannot change its bodies, so the old one is destroyed and a new one made. The
    // count of 1 shows that the old one is gone.
    revolute->setBodyA(findNamed<Box2DBody>(root.data(), "c"));
    QCOMPARE(created.count(), 1);
    QCOMPARE(world.GetJointCount(), 1);
    QCOMPARE(revolute->joint()->GetBodyA(), body(root.data(), "c"));

    // With one body missing the joint is taken down and nothing is created, so the signal count
    // stays where it was.
    revolute->setBodyB(nullptr);
    QVERIFY(!revolute->joint());
    QCOMPARE(world.GetJointCount(), 0);
    QCOMPARE(created.count(), 1);

    // A body that has no Box2D body yet is waited for.
    QScopedPointer<Box2DBody> late(new Box2DBody);
    revolute->setBodyB(late.data());
    QVERIFY(!revolute->joint());
    // Completing the body makes its Box2D body; the joint is then built without any further call
    // on it, which is the second re-creation.
    late->componentComplete();
    QVERIFY(revolute->joint());
    QCOMPARE(created.count(), 2);
}

void tst_Box2DJoint::jointAngleFollowsScreenRotation()
{
    QScopedPointer<QObject> root(m_physics.create(twoBodies(
        "RevoluteJoint { objectName: 'joint'; bodyA: a; bodyB: b }")));
    auto *revolute = qobject_cast<Box2DRevoluteJoint *>(joint(root.data()));
    QVERIFY(revolute);
    QCOMPARE(revolute->getJointAngle(), 0.0f);
    // 90 degrees clockwise on screen is -pi/2 in Box2D.
    b2Body *b = body(root.data(), "b");
    // The body is turned in Box2D directly and no step follows, so the joint cannot pull it back
    // before the angle is read.
    b->SetTransform(b->GetPosition(), float(-M_PI / 2));
    QVERIFY(near(revolute->getJointAngle(), 90.0f));
}

void tst_Box2DJoint::reactionForceHoldsAHangingBody_data()
{
    QTest::addColumn<QByteArray>("kind");
    // Both kinds hold the body at one point, so they should report the same force.
    QTest::newRow("revolute") << QByteArray("RevoluteJoint");
    QTest::newRow("weld") << QByteArray("WeldJoint");
}

// A body held at its centre by a joint to a static body: the joint pulls it
// up with its weight, in pixel units with y down.
void tst_Box2DJoint::reactionForceHoldsAHangingBody()
{
    // Both items lie at the same place, so the bodies overlap from the start. Jointed bodies do
    // not collide by default, which leaves the joint as the one thing carrying body b.
    QFETCH(QByteArray, kind);
    QScopedPointer<QObject> root(m_physics.create(
        "World { objectName: 'world'; gravity: Qt.point(0, 10); pixelsPerMeter: 32\n"
        "  Item { id: ia; width: 20; height: 20\n"
        "    Body { id: a; target: ia; bodyType: Body.Static; Box { width: 20; height: 20 } } }\n"
        "  Item { id: ib; width: 20; height: 20\n"
        "    Body { id: b; objectName: 'b'; target: ib; bodyType: Body.Dynamic\n"
        "      Box { width: 20; height: 20; density: 0.002 } } }\n"
        + kind + " { objectName: 'joint'; bodyA: a; bodyB: b; localAnchorA: Qt.point(10, 10) }\n}"));
    Box2DJoint *held = joint(root.data());
    QVERIFY(held->joint());
    // Gives the solver time to settle on a steady force.
    stepWorld(findNamed<Box2DWorld>(root.data(), "world"), 30);
    QPointF force;
    // The argument is the inverse time step: Box2D stores impulses, and 60 turns the impulse of a
    // 1/60 s step into a force.
    QVERIFY(QMetaObject::invokeMethod(held, "getReactionForce", Q_RETURN_ARG(QPointF, force), Q_ARG(float, 60.0f)));
    // The mass is 0.002 * 20 * 20 = 0.8 kg. Times 10 for gravity and 32 px per metre, the weight
    // is 256 in pixel units.
    const float weight = body(root.data(), "b")->GetMass() * 10.0f * 32.0f;
    // Up is negative on screen, so the expected y is minus the weight. Both components may be off
    // by one percent of it.
    QVERIFY2(near(float(force.x()), 0.0f, weight * 0.01f) && near(float(force.y()), -weight, weight * 0.01f),
             qPrintable(QString("force (%1, %2), weight %3").arg(force.x()).arg(force.y()).arg(weight)));
}

void tst_Box2DJoint::mouseJointMakesItsOwnGround()
{
    QScopedPointer<QObject> root(m_physics.create(twoBodies(
        "MouseJoint { objectName: 'joint'; bodyB: b; maxForce: 10000000; target: Qt.point(110, 50) }")));
    auto *mouse = qobject_cast<Box2DMouseJoint *>(joint(root.data()));
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    // bodyA is not written in the scene; the joint makes this body for itself. A mouse joint needs
    // a second body in Box2D although it pulls just body b.
    Box2DBody *ground = mouse->bodyA();
    QVERIFY(ground);
    // As a child of the joint, the ground is deleted along with it.
    QCOMPARE(ground->parent(), mouse);
    QCOMPARE(ground->bodyType(), Box2DBody::Static);
    QCOMPARE(ground->world(), world);
    // At the origin, so the ground adds no offset of its own.
    QVERIFY(near(ground->body()->GetPosition(), b2Vec2(0, 0)));
    QVERIFY(mouse->joint());

    // Moving the target drags body b's centre there.
    mouse->setTarget(QPointF(200, 150));
    // The joint is a damped spring, so body b needs some time to arrive and come to rest.
    stepWorld(world, 120);
    const b2Vec2 centre = body(root.data(), "b")->GetWorldCenter();
    // The tolerance of 0.1 m is 3.2 px on screen; the message prints the centre in pixels with y
    // down.
    QVERIFY2(near(centre, b2Vec2(200 / 32.0f, -150 / 32.0f), 0.1f),
             qPrintable(QString("%1 %2").arg(centre.x * 32).arg(centre.y * -32)));

    // The ground goes with the joint.
    QPointer<Box2DBody> guard(ground);
    // The raw pointer must not be used after this; the guard tells whether the ground was deleted
    // too.
    delete mouse;
    QVERIFY(guard.isNull());
    // Bodies a and b remain, without the ground.
    QCOMPARE(world->world().GetBodyCount(), 2);
}

void tst_Box2DJoint::deletedWithItsBody()
{
    QScopedPointer<QObject> root(m_physics.create(twoBodies(
        "DistanceJoint { objectName: 'joint'; bodyA: a; bodyB: b }\n"
        "MouseJoint { objectName: 'mouse'; bodyB: b; target: Qt.point(50, 50) }")));
    QPointer<Box2DJoint> distance = joint(root.data());
    QPointer<Box2DJoint> mouse = findNamed<Box2DJoint>(root.data(), "mouse");
    auto *world = findNamed<Box2DWorld>(root.data(), "world");
    QVERIFY(distance->joint());
    QVERIFY(mouse->joint());

    // Box2D destroys the joints on a body together with the body, so the wrappers have to let go
    // of their pointers at once.
    delete findNamed<Box2DBody>(root.data(), "b");
    // The two stages are checked apart: right after the deletion the joint object still exists but
    // is empty, and it goes away later in the event loop. QTRY_VERIFY runs that loop.
    QVERIFY(!distance.isNull() && !distance->joint());
    QTRY_VERIFY(distance.isNull());
    QTRY_VERIFY(mouse.isNull());
    QCOMPARE(world->world().GetJointCount(), 0);
    // Only body a is left; the mouse joint's ground went with it.
    QCOMPARE(world->world().GetBodyCount(), 1);
    // Steps the world once more, so a joint or body left half removed would be touched here.
    stepWorld(world, 2);
}

void tst_Box2DJoint::survivesItsWorld()
{
    QScopedPointer<QObject> root(m_physics.create(twoBodies(
        "PrismaticJoint { objectName: 'joint'; bodyA: a; bodyB: b; motorSpeed: 10 }")));
    // The joint gets its own owner and loses its parent, otherwise resetting root would delete it
    // with the scene.
    QScopedPointer<Box2DJoint> prismatic(joint(root.data()));
    prismatic->setParent(nullptr);
    QVERIFY(prismatic->joint());
    root.reset();
    // The Box2D joint went with its world, and the wrapper has to know that instead of keeping the
    // old pointer.
    QVERIFY(!prismatic->joint());
    // Live updates with no Box2D joint change only the declared value.
    prismatic->setProperty("motorSpeed", 20);
    QCOMPARE(prismatic->property("motorSpeed").toFloat(), 20.0f);
}

void tst_Box2DJoint::uncreatableBase()
{
    QQmlComponent component(m_physics.engine());
    // Written out in full because loading is meant to fail. The URL just names the text in
    // messages; the source is the string itself.
    component.setData("import Nimbo 2.0\nJoint {}", QUrl("qrc:/joint.qml"));
    QVERIFY(component.isError());
    // Looks for a part of the message, as errorString() also puts the URL and position in front of
    // it.
    QVERIFY2(component.errorString().contains("Base type for DistanceJoint, RevoluteJoint etc."),
             qPrintable(component.errorString()));
}

QTEST_MAIN(tst_Box2DJoint)
#include "tst_box2djoint.moc"

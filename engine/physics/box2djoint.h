#ifndef BOX2DJOINT_H
#define BOX2DJOINT_H

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QQmlParserStatus>

class b2Body;
class b2Joint;
struct b2JointDef;
struct b2Vec2;
class Box2DBody;
class Box2DWorld;

// Constrains two bodies. Each kind builds its Box2D joint in createJoint()
// once the object is complete and both bodies exist in one world; changing
// either body builds it again.
class Box2DJoint : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(JointType jointType READ jointType CONSTANT)
    Q_PROPERTY(bool collideConnected READ collideConnected WRITE setCollideConnected NOTIFY collideConnectedChanged)
    Q_PROPERTY(Box2DBody *bodyA READ bodyA WRITE setBodyA NOTIFY bodyAChanged)
    Q_PROPERTY(Box2DBody *bodyB READ bodyB WRITE setBodyB NOTIFY bodyBChanged)

public:
    // Box2D's numbering.
    enum JointType {
        UnknownJoint,
        RevoluteJoint,
        PrismaticJoint,
        DistanceJoint,
        PulleyJoint,
        MouseJoint,
        GearJoint,
        WheelJoint,
        WeldJoint,
        FrictionJoint,
        RopeJoint,
        MotorJoint
    };
    Q_ENUM(JointType)

    ~Box2DJoint() override;

    JointType jointType() const { return m_jointType; }

    bool collideConnected() const { return m_collideConnected; }
    void setCollideConnected(bool collideConnected);

    Box2DBody *bodyA() const;
    void setBodyA(Box2DBody *body);

    Box2DBody *bodyB() const;
    void setBodyB(Box2DBody *body);

    void classBegin() override {}
    void componentComplete() override;

    b2Joint *joint() const { return m_joint; }
    // Box2D destroyed the joint itself, or its world went away.
    void forgetJoint();

    static Box2DJoint *fromJoint(b2Joint *joint);
    // Box2D wants a gear joint gone before the joints it couples. A body
    // about to be destroyed calls this first, so that no gear joint outlives
    // a joint Box2D destroys along with the body.
    static void releaseGearJointsOf(b2Body *body);

signals:
    void collideConnectedChanged();
    void bodyAChanged();
    void bodyBChanged();
    void created();

protected:
    Box2DJoint(JointType type, QObject *parent);

    // The kind's Box2D joint built from its properties, or null.
    virtual b2Joint *createJoint() = 0;

    void initialize();
    // Fills what every definition shares and creates the joint in the world.
    b2Joint *createJointFrom(b2JointDef &def);

    Box2DWorld *world() const;
    b2Body *b2BodyA() const;
    b2Body *b2BodyB() const;

    // Pixels to meters and back, with the world of the joint.
    b2Vec2 toMeters(const QPointF &pixels) const;
    float toMeters(double pixels) const;
    QPointF toPixels(const b2Vec2 &meters) const;
    float toPixels(float meters) const;

    // Pixel units, y down; (0, 0) and 0 without a joint.
    QPointF reactionForce(float invDt) const;
    float reactionTorque(float invDt) const;

    // A torque limit in pixel units to Box2D's.
    float toBox2DMaxTorque(float torque) const;

    static bool samePoint(const QPointF &a, const QPointF &b);

    void destroyJoint();

private slots:
    void bodyACreated();
    void bodyBCreated();

private:
    static Box2DWorld *worldOf(Box2DBody *body);
    // Destroys the gear joints that couple this joint's Box2D joint.
    void releaseGearJoints();

    const JointType m_jointType;
    bool m_collideConnected = false;
    bool m_componentComplete = false;
    bool m_initializePending = false;
    QPointer<Box2DBody> m_bodyA;
    QPointer<Box2DBody> m_bodyB;
    QPointer<Box2DWorld> m_world;
    b2Joint *m_joint = nullptr;
};

#endif // BOX2DJOINT_H

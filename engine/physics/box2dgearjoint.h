#ifndef BOX2DGEARJOINT_H
#define BOX2DGEARJOINT_H

#include "box2djoint.h"

// Couples two revolute or prismatic joints: the motion of one drives the
// other, times `ratio`.
class Box2DGearJoint : public Box2DJoint
{
    Q_OBJECT
    Q_PROPERTY(Box2DJoint *joint1 READ joint1 WRITE setJoint1 NOTIFY joint1Changed)
    Q_PROPERTY(Box2DJoint *joint2 READ joint2 WRITE setJoint2 NOTIFY joint2Changed)
    Q_PROPERTY(float ratio READ ratio WRITE setRatio NOTIFY ratioChanged)

public:
    explicit Box2DGearJoint(QObject *parent = nullptr);

    Box2DJoint *joint1() const { return m_joint1; }
    void setJoint1(Box2DJoint *joint);

    Box2DJoint *joint2() const { return m_joint2; }
    void setJoint2(Box2DJoint *joint);

    // Finite.
    float ratio() const { return m_ratio; }
    void setRatio(float ratio);

    // One of the coupled Box2D joints is about to go: the gear joint goes
    // first and is built again when the coupled joint is.
    void releaseJoint();

signals:
    void joint1Changed();
    void joint2Changed();
    void ratioChanged();

protected:
    b2Joint *createJoint() override;

private slots:
    void joint1Created();
    void joint2Created();

private:
    // The stored joint, or null when its kind cannot be geared.
    static Box2DJoint *gearable(Box2DJoint *joint, const char *warning);

    QPointer<Box2DJoint> m_joint1;
    QPointer<Box2DJoint> m_joint2;
    float m_ratio = 1.0f;
};

#endif // BOX2DGEARJOINT_H

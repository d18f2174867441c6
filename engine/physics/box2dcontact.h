#ifndef BOX2DCONTACT_H
#define BOX2DCONTACT_H

#include <QObject>

class b2Contact;
class Box2DFixture;

// A Box2D contact as QML sees it in the world's preSolve and postSolve.
// Valid only during that signal: Box2D may destroy the contact afterwards.
// Values are Box2D's, unconverted.
class Box2DContact : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(Box2DFixture *fixtureA READ fixtureA)
    Q_PROPERTY(Box2DFixture *fixtureB READ fixtureB)
    Q_PROPERTY(int childIndexA READ childIndexA)
    Q_PROPERTY(int childIndexB READ childIndexB)
    Q_PROPERTY(double friction READ friction WRITE setFriction)
    Q_PROPERTY(double restitution READ restitution WRITE setRestitution)
    Q_PROPERTY(double tangentSpeed READ tangentSpeed WRITE setTangentSpeed)

public:
    explicit Box2DContact(QObject *parent = nullptr);

    // Set by the world's contact listener before each signal.
    void setContact(b2Contact *contact) { m_contact = contact; }

    bool isEnabled() const;
    void setEnabled(bool enabled);

    Box2DFixture *fixtureA() const;
    Box2DFixture *fixtureB() const;

    // The segment of a chain shape; 0 for other shapes.
    int childIndexA() const;
    int childIndexB() const;

    double friction() const;
    void setFriction(double friction);

    double restitution() const;
    void setRestitution(double restitution);

    // Meters per second, along the contact's tangent.
    double tangentSpeed() const;
    void setTangentSpeed(double speed);

    Q_INVOKABLE bool isTouching() const;
    // Back to the fixtures' own mix: the geometric mean of their frictions.
    Q_INVOKABLE void resetFriction();
    // Back to the larger of the fixtures' restitutions.
    Q_INVOKABLE void resetRestitution();

private:
    b2Contact *m_contact = nullptr;
};

#endif // BOX2DCONTACT_H

#ifndef BOX2DFIXTURE_H
#define BOX2DFIXTURE_H

#include <box2d/box2d.h>

#include <QObject>
#include <QPointF>

#include <memory>

class Box2DBody;
class Box2DWorld;

// The shape and surface of a body. Each kind builds its Box2D shape in
// createShape() from pixel properties in the body's frame.
class Box2DFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float density READ density WRITE setDensity NOTIFY densityChanged)
    Q_PROPERTY(float friction READ friction WRITE setFriction NOTIFY frictionChanged)
    Q_PROPERTY(float restitution READ restitution WRITE setRestitution NOTIFY restitutionChanged)
    Q_PROPERTY(bool sensor READ isSensor WRITE setSensor NOTIFY sensorChanged)
    // Bit sets of CategoryFlag values. Plain ints, because Qt 5.15's QML
    // compiler keeps only the last enumerator of an OR written for a
    // flags-typed property ("Category1 | Category3" would read as Category3).
    Q_PROPERTY(int categories READ categories WRITE setCategories NOTIFY categoriesChanged)
    Q_PROPERTY(int collidesWith READ collidesWith WRITE setCollidesWith NOTIFY collidesWithChanged)
    Q_PROPERTY(int groupIndex READ groupIndex WRITE setGroupIndex NOTIFY groupIndexChanged)

public:
    enum CategoryFlag {
        Category1 = 0x0001, Category2 = 0x0002, Category3 = 0x0004, Category4 = 0x0008,
        Category5 = 0x0010, Category6 = 0x0020, Category7 = 0x0040, Category8 = 0x0080,
        Category9 = 0x0100, Category10 = 0x0200, Category11 = 0x0400, Category12 = 0x0800,
        Category13 = 0x1000, Category14 = 0x2000, Category15 = 0x4000, Category16 = 0x8000,
        All = 0xFFFF, None = 0x0000
    };
    Q_ENUM(CategoryFlag)

    explicit Box2DFixture(QObject *parent = nullptr);
    ~Box2DFixture() override;

    // Kilograms per square pixel as QML sees it; held in kg/m^2 once the
    // fixture is on a body.
    float density() const;
    void setDensity(float density);

    float friction() const { return m_fixtureDef.friction; }
    void setFriction(float friction);

    float restitution() const { return m_fixtureDef.restitution; }
    void setRestitution(float restitution);

    bool isSensor() const { return m_fixtureDef.isSensor; }
    void setSensor(bool sensor);

    int categories() const { return m_fixtureDef.filter.categoryBits; }
    void setCategories(int categories);

    int collidesWith() const { return m_fixtureDef.filter.maskBits; }
    void setCollidesWith(int collidesWith);

    int groupIndex() const { return m_fixtureDef.filter.groupIndex; }
    void setGroupIndex(int groupIndex);

    Q_INVOKABLE Box2DBody *getBody() const { return m_body; }

    // The body whose fixture list holds this fixture, before and after the
    // fixture is created on it.
    Box2DBody *holder() const { return m_holder; }
    void setHolder(Box2DBody *body) { m_holder = body; }

    // Used by the body.
    void createFixture(Box2DBody *body);
    void recreateFixture();
    b2Fixture *fixture() const { return m_fixture; }
    // The object whose Box2D fixture this is; null for a null fixture.
    static Box2DFixture *fromFixture(b2Fixture *fixture);
    // Box2D destroyed the fixture on its own (body or world went away).
    void forgetFixture() { m_fixture = nullptr; }
    void forgetBody();
    // Moving to another body: the Box2D fixture on this one goes now, so that
    // Box2D keeps none with this object as its user data.
    void leaveBody();
    // The world emits contactChanged for every touching pair after every
    // step; it skips the emission for fixtures that nobody listens to.
    bool hasContactChangedReceivers() const { return m_contactChangedReceivers > 0; }
    // Whether any fixture of the process has one; otherwise the walk is skipped.
    static bool anyContactChangedReceivers() { return s_fixturesWithContactChangedReceivers > 0; }

signals:
    void densityChanged();
    void frictionChanged();
    void restitutionChanged();
    void sensorChanged();
    void categoriesChanged();
    void collidesWithChanged();
    void groupIndexChanged();
    void beginContact(Box2DFixture *other, const QPointF &contactNormal);
    void endContact(Box2DFixture *other);
    void contactChanged(Box2DFixture *other);

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;
    // A new shape in meters from the current properties, or null (after a
    // warning) when they describe none.
    virtual std::unique_ptr<b2Shape> createShape() = 0;
    // The world whose scale converts this fixture's pixels.
    Box2DWorld *world() const;
    void applyFilter();

private:
    void countContactChangedReceivers(int change);
    void destroyFixture();
    // Whether there was a Box2D fixture on a Box2D body to destroy.
    bool destroyOnBody();

    b2Fixture *m_fixture = nullptr;
    // kg/m^2 while on a body.
    b2FixtureDef m_fixtureDef;
    // Kilograms per square pixel, as declared before the fixture joined a
    // body, whose world's scale converts it then.
    float m_declaredDensity = 0.0f;
    Box2DBody *m_body = nullptr;
    Box2DBody *m_holder = nullptr;
    // Counted through connectNotify/disconnectNotify (asking Qt there would
    // deadlock); an invalid method leaves the count high, never low.
    int m_contactChangedReceivers = 0;
    static int s_fixturesWithContactChangedReceivers;
};

#endif // BOX2DFIXTURE_H

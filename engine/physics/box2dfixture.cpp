/*
 * Keeps a Box2D fixture in step with the properties of a QML object. Setters write to
 * m_fixtureDef, which outlasts any single b2Fixture, and pass the value to the live fixture if
 * there is one. The body attaches the object through createFixture(); recreateFixture() then
 * builds from the definition and the subclass's shape. Detaching clears the pointers but keeps the
 * surface values for the next body.
 */
#include "box2dfixture.h"

#include "box2dbody.h"
#include "box2dinput_p.h"
#include "box2dworld.h"

#include <QMetaMethod>

int Box2DFixture::s_fixturesWithContactChangedReceivers = 0;

Box2DFixture::Box2DFixture(QObject *parent)
    : QObject(parent)
{
    // Lets fromFixture() get from a b2Fixture back to this object; every fixture built from this
    // definition carries the pointer.
    m_fixtureDef.userData.pointer = reinterpret_cast<uintptr_t>(this);
}

Box2DFixture::~Box2DFixture()
{
    // A fixture that dies while still listened to must leave the shared total, or
    // anyContactChangedReceivers() would stay true.
    if (m_contactChangedReceivers > 0)
        --s_fixturesWithContactChangedReceivers;
    // The Box2D fixture goes with its object, so that no contact signal or
    // drawing reaches a fixture that no longer exists.
    if (destroyOnBody())
        m_body->world()->removeContactEventsOf(this);
}

bool Box2DFixture::destroyOnBody()
{
    if (!m_fixture || !m_body || !m_body->body())
        return false;
    destroyFixture();
    m_body->ensureDynamicMass();
    return true;
}

void Box2DFixture::leaveBody()
{
    // The order matters: destroying needs m_body, which forgetBody() clears.
    destroyOnBody();
    forgetBody();
}

Box2DWorld *Box2DFixture::world() const
{
    if (m_body && m_body->world())
        return m_body->world();
    return Box2DWorld::defaultWorld();
}

float Box2DFixture::density() const
{
    // Two units are in play: on a body the definition holds kg/m^2 and is converted back,
    // otherwise the declared pixel value is returned as it is.
    return m_body ? world()->toQmlDensity(m_fixtureDef.density) : m_declaredDensity;
}

void Box2DFixture::setDensity(float density)
{
    if (!Box2DInput::acceptNotNegative("Fixture", "density", density))
        return;
    if (!m_body) {
        if (m_declaredDensity == density)
            return;
        m_declaredDensity = density;
        emit densityChanged();
        return;
    }
    // At 10 pixels per meter a square meter is 100 square pixels, so 0.02 kg per square pixel is
    // stored as 2 kg/m^2. The comparison below is therefore made in Box2D's unit.
    const float stored = world()->toBox2DDensity(density);
    if (m_fixtureDef.density == stored)
        return;
    m_fixtureDef.density = stored;
    // The body's mass follows at its next resetMassData() or rebuild.
    if (m_fixture)
        m_fixture->SetDensity(stored);
    emit densityChanged();
}

void Box2DFixture::setFriction(float friction)
{
    if (!Box2DInput::acceptNotNegative("Fixture", "friction", friction))
        return;
    if (m_fixtureDef.friction == friction)
        return;
    m_fixtureDef.friction = friction;
    if (m_fixture)
        m_fixture->SetFriction(friction);
    emit frictionChanged();
}

void Box2DFixture::setRestitution(float restitution)
{
    if (!Box2DInput::acceptFinite("Fixture", "restitution", restitution))
        return;
    if (m_fixtureDef.restitution == restitution)
        return;
    m_fixtureDef.restitution = restitution;
    if (m_fixture)
        m_fixture->SetRestitution(restitution);
    emit restitutionChanged();
}

void Box2DFixture::setSensor(bool sensor)
{
    if (m_fixtureDef.isSensor == sensor)
        return;
    m_fixtureDef.isSensor = sensor;
    if (m_fixture)
        m_fixture->SetSensor(sensor);
    emit sensorChanged();
}

void Box2DFixture::setCategories(int categories)
{
    // Only the low 16 bits count: -1 becomes 0xFFFF, the same as All, and reads back as 65535.
    if (m_fixtureDef.filter.categoryBits == uint16(categories))
        return;
    m_fixtureDef.filter.categoryBits = uint16(categories);
    applyFilter();
    emit categoriesChanged();
}

void Box2DFixture::setCollidesWith(int collidesWith)
{
    if (m_fixtureDef.filter.maskBits == uint16(collidesWith))
        return;
    m_fixtureDef.filter.maskBits = uint16(collidesWith);
    applyFilter();
    emit collidesWithChanged();
}

void Box2DFixture::setGroupIndex(int groupIndex)
{
    if (m_fixtureDef.filter.groupIndex == groupIndex)
        return;
    m_fixtureDef.filter.groupIndex = int16(groupIndex);
    applyFilter();
    emit groupIndexChanged();
}

void Box2DFixture::applyFilter()
{
    // Without a fixture nothing is lost, since the next CreateFixture() takes the filter from the
    // definition.
    if (m_fixture)
        m_fixture->SetFilterData(m_fixtureDef.filter);
}

void Box2DFixture::createFixture(Box2DBody *body)
{
    // The declared density takes the scale of the world the fixture joins.
    if (!m_body)
        m_fixtureDef.density = body->world()->toBox2DDensity(m_declaredDensity);
    m_body = body;
    recreateFixture();
}

// Replaces the Box2D fixture with one made from the current properties. While the world is locked
// the whole call is put off, because Box2D forbids creating or destroying fixtures during a step.
// If createShape() returns null, the old fixture is already gone and the body stays without this
// one.
void Box2DFixture::recreateFixture()
{
    if (!m_body || !m_body->body())
        return;
    if (m_body->world()->deferWhileLocked(this, [this] { recreateFixture(); }))
        return;
    if (m_fixture)
        destroyFixture();
    // Box2D copies the shape into its fixture.
    if (const std::unique_ptr<b2Shape> shape = createShape()) {
        m_fixtureDef.shape = shape.get();
        m_fixture = m_body->body()->CreateFixture(&m_fixtureDef);
        // The shape dies at the end of this block, so the definition must not keep pointing to it.
        m_fixtureDef.shape = nullptr;
    }
    m_body->ensureDynamicMass();
}

void Box2DFixture::destroyFixture()
{
    // Needs a live fixture and body; callers check both. Box2D frees the fixture here, so the
    // pointer is cleared at once.
    m_body->body()->DestroyFixture(m_fixture);
    m_fixture = nullptr;
}

Box2DFixture *Box2DFixture::fromFixture(b2Fixture *fixture)
{
    return fixture ? reinterpret_cast<Box2DFixture *>(fixture->GetUserData().pointer) : nullptr;
}

void Box2DFixture::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&Box2DFixture::contactChanged))
        countContactChangedReceivers(1);
}

void Box2DFixture::disconnectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&Box2DFixture::contactChanged))
        countContactChangedReceivers(-1);
}

// The shared total counts fixtures, not connections, so it moves only when this one gains its
// first receiver or loses its last. Going 0, 1, 2, 1, 0 changes it by +1, 0, 0 and -1.
void Box2DFixture::countContactChangedReceivers(int change)
{
    const bool wasHeard = m_contactChangedReceivers > 0;
    m_contactChangedReceivers = qMax(0, m_contactChangedReceivers + change);
    const bool heard = m_contactChangedReceivers > 0;
    if (heard != wasHeard)
        s_fixturesWithContactChangedReceivers += heard ? 1 : -1;
}

void Box2DFixture::forgetBody()
{
    // Must come first: density() needs m_body and its world's scale to turn kg/m^2 back into the
    // declared unit.
    m_declaredDensity = density();
    m_holder = nullptr;
    m_fixture = nullptr;
    m_body = nullptr;
}

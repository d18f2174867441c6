/*
 * Keeps the settings of a particle effect, fills them from a definition file and writes them out
 * as a property list. The effect's setters share one path: mayWrite decides whether a write
 * counts, assign or assignPoint stores a differing value, and then the change signal goes out. A
 * definition is applied through the same setters while m_loading is set, which is how its values
 * yield to those written earlier from outside. Loading and saving wait for the System object that
 * componentComplete looks up, so a file name given before that is only remembered.
 */
#include "particleitem.h"

#include "engineservices.h"
#include "nimbofileutils.h"
#include "system.h"

#include <QtMath>

#include <cmath>
#include <limits>

namespace {

// Stores a differing value and tells the setter whether to emit. The comparison is the type's own
// ==, without tolerance for a qreal, and NaN never equals itself, so writing NaN twice counts as
// two changes.
template <typename T>
bool assign(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

// Points closer than this count as equal, so rounding in a binding does not
// emit a change every frame.
bool assignPoint(QPointF &member, const QPointF &value)
{
    // Both components must be this close: (1, 2 + 1e-13) over (1, 2) is dropped, (1, 2.001) is
    // stored. A dropped value leaves the member alone, so small steps add up until they count.
    const double tolerance = 1e-12;
    if (std::abs(member.x() - value.x()) <= tolerance && std::abs(member.y() - value.y()) <= tolerance)
        return false;
    member = value;
    return true;
}

// Definition files and scripts may hand any number to a whole-number
// property: NaN becomes 0 and the value is clamped before truncating, so no
// conversion is undefined.
int toWholeNumber(qreal value)
{
    if (std::isnan(value))
        return 0;
    // A double holds both int limits exactly, so 1e12 becomes 2147483647; the cast then cuts
    // towards zero, 12.9 to 12 and -2.9 to -2.
    const qreal clamped = qBound<qreal>(std::numeric_limits<int>::min(), value,
                                        std::numeric_limits<int>::max());
    return int(clamped);
}

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(qBound<qreal>(0, alpha, 1));
    return color;
}

// Members of a definition that belong to the item's own life, not to the
// effect: following "fileName" would load files from within a load.
bool isLifeCycleMember(const QString &name)
{
    return name == QLatin1String("fileName") || name == QLatin1String("running")
           || name == QLatin1String("autoStart");
}

} // namespace

ParticleItem::ParticleItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

// A name once entered stays for the item's life. With speed set to 50 before completion, a file
// giving speed 80 is refused and 50 stays, while another write from outside still goes through.
bool ParticleItem::mayWrite(const char *name)
{
    const QString key = QLatin1String(name);
    // A load only reads the set; if it entered names too, the first file would lock its values
    // against the next.
    if (m_loading)
        return !m_explicitValues.contains(key);
    m_explicitValues.insert(key);
    return true;
}

void ParticleItem::setGravity(const QPointF &gravity)
{
    // mayWrite stands first, here and in the setters below, so that the name is entered even if
    // the value is no change: writing (0, 0) over the default still protects gravity from a
    // definition.
    if (mayWrite("gravity") && assignPoint(m_gravity, gravity))
        emit gravityChanged();
}

void ParticleItem::setSpeed(qreal speed)
{
    if (mayWrite("speed") && assign(m_speed, speed))
        emit speedChanged();
}

void ParticleItem::setSpeedVariance(qreal speedVariance)
{
    if (mayWrite("speedVariance") && assign(m_speedVariance, speedVariance))
        emit speedVarianceChanged();
}

void ParticleItem::setRadialAcceleration(qreal radialAcceleration)
{
    if (mayWrite("radialAcceleration") && assign(m_radialAcceleration, radialAcceleration))
        emit radialAccelerationChanged();
}

void ParticleItem::setRadialAccelVariance(qreal radialAccelVariance)
{
    if (mayWrite("radialAccelVariance") && assign(m_radialAccelVariance, radialAccelVariance))
        emit radialAccelVarianceChanged();
}

void ParticleItem::setTangentialAcceleration(qreal tangentialAcceleration)
{
    if (mayWrite("tangentialAcceleration") && assign(m_tangentialAcceleration, tangentialAcceleration))
        emit tangentialAccelerationChanged();
}

void ParticleItem::setTangentialAccelVariance(qreal tangentialAccelVariance)
{
    if (mayWrite("tangentialAccelVariance") && assign(m_tangentialAccelVariance, tangentialAccelVariance))
        emit tangentialAccelVarianceChanged();
}

void ParticleItem::setRotatePerSecond(qreal rotatePerSecond)
{
    if (mayWrite("rotatePerSecond") && assign(m_rotatePerSecond, rotatePerSecond))
        emit rotatePerSecondChanged();
}

void ParticleItem::setRotatePerSecondVariance(qreal rotatePerSecondVariance)
{
    if (mayWrite("rotatePerSecondVariance") && assign(m_rotatePerSecondVariance, rotatePerSecondVariance))
        emit rotatePerSecondVarianceChanged();
}

void ParticleItem::setMinRadius(qreal minRadius)
{
    if (mayWrite("minRadius") && assign(m_minRadius, minRadius))
        emit minRadiusChanged();
}

void ParticleItem::setMinRadiusVariance(qreal minRadiusVariance)
{
    if (mayWrite("minRadiusVariance") && assign(m_minRadiusVariance, minRadiusVariance))
        emit minRadiusVarianceChanged();
}

void ParticleItem::setMaxRadius(qreal maxRadius)
{
    if (mayWrite("maxRadius") && assign(m_maxRadius, maxRadius))
        emit maxRadiusChanged();
}

void ParticleItem::setMaxRadiusVariance(qreal maxRadiusVariance)
{
    if (mayWrite("maxRadiusVariance") && assign(m_maxRadiusVariance, maxRadiusVariance))
        emit maxRadiusVarianceChanged();
}

void ParticleItem::setEmissionRate(qreal emissionRate)
{
    if (mayWrite("emissionRate") && assign(m_emissionRate, emissionRate))
        emit emissionRateChanged();
}

void ParticleItem::setParticleLifespanVariance(qreal particleLifespanVariance)
{
    if (mayWrite("particleLifespanVariance") && assign(m_particleLifespanVariance, particleLifespanVariance))
        emit particleLifespanVarianceChanged();
}

void ParticleItem::setDuration(qreal duration)
{
    if (mayWrite("duration") && assign(m_duration, duration))
        emit durationChanged();
}

void ParticleItem::setBlendFuncSource(qreal blendFuncSource)
{
    if (mayWrite("blendFuncSource") && assign(m_blendFuncSource, toWholeNumber(blendFuncSource)))
        emit blendFuncSourceChanged();
}

void ParticleItem::setBlendFuncDestination(qreal blendFuncDestination)
{
    if (mayWrite("blendFuncDestination") && assign(m_blendFuncDestination, toWholeNumber(blendFuncDestination)))
        emit blendFuncDestinationChanged();
}

void ParticleItem::setStartColor(const QColor &startColor)
{
    if (mayWrite("startColor") && assign(m_startColor, startColor))
        emit startColorChanged();
}

// The alpha has no member of its own: the current colour with the new alpha goes through
// setStartColor, which enters the name startColor, so writing the alpha protects the whole colour.
// In a definition startColor sorts before startColorAlpha, so the alpha lands on the colour just
// loaded.
void ParticleItem::setStartColorAlpha(qreal startColorAlpha)
{
    setStartColor(withAlpha(m_startColor, startColorAlpha));
    emit startColorAlphaChanged();
}

void ParticleItem::setStartColorVariance(const QColor &startColorVariance)
{
    if (mayWrite("startColorVariance") && assign(m_startColorVariance, startColorVariance))
        emit startColorVarianceChanged();
}

void ParticleItem::setStartColorVarianceAlpha(qreal startColorVarianceAlpha)
{
    setStartColorVariance(withAlpha(m_startColorVariance, startColorVarianceAlpha));
    emit startColorVarianceAlphaChanged();
}

void ParticleItem::setFinishColor(const QColor &finishColor)
{
    if (mayWrite("finishColor") && assign(m_finishColor, finishColor))
        emit finishColorChanged();
}

void ParticleItem::setFinishColorAlpha(qreal finishColorAlpha)
{
    setFinishColor(withAlpha(m_finishColor, finishColorAlpha));
    emit finishColorAlphaChanged();
}

void ParticleItem::setFinishColorVariance(const QColor &finishColorVariance)
{
    if (mayWrite("finishColorVariance") && assign(m_finishColorVariance, finishColorVariance))
        emit finishColorVarianceChanged();
}

void ParticleItem::setFinishColorVarianceAlpha(qreal finishColorVarianceAlpha)
{
    setFinishColorVariance(withAlpha(m_finishColorVariance, finishColorVarianceAlpha));
    emit finishColorVarianceAlphaChanged();
}

void ParticleItem::setStartParticleSize(qreal startParticleSize)
{
    if (mayWrite("startParticleSize") && assign(m_startParticleSize, startParticleSize))
        emit startParticleSizeChanged();
}

void ParticleItem::setStartParticleSizeVariance(qreal startParticleSizeVariance)
{
    if (mayWrite("startParticleSizeVariance") && assign(m_startParticleSizeVariance, startParticleSizeVariance))
        emit startParticleSizeVarianceChanged();
}

void ParticleItem::setFinishParticleSize(qreal finishParticleSize)
{
    if (mayWrite("finishParticleSize") && assign(m_finishParticleSize, finishParticleSize))
        emit finishParticleSizeChanged();
}

void ParticleItem::setFinishParticleSizeVariance(qreal finishParticleSizeVariance)
{
    if (mayWrite("finishParticleSizeVariance") && assign(m_finishParticleSizeVariance, finishParticleSizeVariance))
        emit finishParticleSizeVarianceChanged();
}

void ParticleItem::setSourcePositionVariance(const QPointF &sourcePositionVariance)
{
    if (mayWrite("sourcePositionVariance") && assignPoint(m_sourcePositionVariance, sourcePositionVariance))
        emit sourcePositionVarianceChanged();
}

void ParticleItem::setAngle(qreal angle)
{
    if (mayWrite("angle") && assign(m_angle, angle))
        emit angleChanged();
}

void ParticleItem::setAngleVariance(qreal angleVariance)
{
    if (mayWrite("angleVariance") && assign(m_angleVariance, angleVariance))
        emit angleVarianceChanged();
}

void ParticleItem::setRotationStart(qreal rotationStart)
{
    if (mayWrite("rotationStart") && assign(m_rotationStart, rotationStart))
        emit rotationStartChanged();
}

void ParticleItem::setRotationStartVariance(qreal rotationStartVariance)
{
    if (mayWrite("rotationStartVariance") && assign(m_rotationStartVariance, rotationStartVariance))
        emit rotationStartVarianceChanged();
}

void ParticleItem::setRotationEnd(qreal rotationEnd)
{
    if (mayWrite("rotationEnd") && assign(m_rotationEnd, rotationEnd))
        emit rotationEndChanged();
}

void ParticleItem::setRotationEndVariance(qreal rotationEndVariance)
{
    if (mayWrite("rotationEndVariance") && assign(m_rotationEndVariance, rotationEndVariance))
        emit rotationEndVarianceChanged();
}

void ParticleItem::setTextureFileName(const QUrl &textureFileName)
{
    if (mayWrite("textureFileName") && assign(m_textureFileName, textureFileName))
        emit textureFileNameChanged();
}

void ParticleItem::setPositionType(int positionType)
{
    if (mayWrite("positionType") && assign(m_positionType, positionType))
        emit positionTypeChanged();
}

void ParticleItem::setEmitterType(int emitterType)
{
    if (mayWrite("emitterType") && assign(m_emitterType, emitterType))
        emit emitterTypeChanged();
}

void ParticleItem::setMaxParticles(qreal maxParticles)
{
    // Truncated before the comparison, so 100.7 over a stored 100 changes nothing. The rate is
    // dealt with before the signal, so handlers run after it.
    if (mayWrite("maxParticles") && assign(m_maxParticles, toWholeNumber(maxParticles))) {
        updateEmissionRate();
        emit maxParticlesChanged();
    }
}

void ParticleItem::setParticleLifespan(qreal particleLifespan)
{
    if (mayWrite("particleLifespan") && assign(m_particleLifespan, particleLifespan)) {
        updateEmissionRate();
        emit particleLifespanChanged();
    }
}

// Spreads the maximum over one lifespan: 100 particles living 2 seconds give 50 per second. A
// fresh item loading both values takes two steps, since maxParticles sorts first: with the
// lifespan still 0 the rate becomes infinite, then 50.
void ParticleItem::updateEmissionRate()
{
    // Zero is caught because 0 over 0 would be NaN. The qreal divisor keeps the fraction: 5 over 2
    // gives 2.5.
    setEmissionRate(m_particleLifespan == 0 ? std::numeric_limits<qreal>::infinity()
                                            : m_maxParticles / m_particleLifespan);
}

void ParticleItem::setFileName(const QUrl &fileName)
{
    if (m_fileName == fileName)
        return;
    // Stored before the load, which reads the member and resolves textures against it; the signal
    // comes last, so its handlers see the loaded values.
    m_fileName = fileName;
    loadDefinitionFile();
    emit fileNameChanged();
}

void ParticleItem::setAutoStart(bool autoStart)
{
    if (assign(m_autoStart, autoStart))
        emit autoStartChanged();
}

void ParticleItem::setRunning(bool running)
{
    if (assign(m_running, running))
        emit runningChanged(m_running);
}

// x and y have QQuickItem's setters, so a move is noticed here afterwards and mayWrite is called
// only to enter the name. When a definition moves the item, m_loading keeps the name out of the
// set.
void ParticleItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (newGeometry.x() != oldGeometry.x())
        mayWrite("x");
    if (newGeometry.y() != oldGeometry.y())
        mayWrite("y");
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
}

// Turning the item enters rotation, after which applyDefinition leaves the angle alone as well.
void ParticleItem::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    if (change == ItemRotationHasChanged)
        mayWrite("rotation");
    QQuickItem::itemChange(change, value);
}

void ParticleItem::start()
{
    setRunning(true);
}

void ParticleItem::stop()
{
    setRunning(false);
}

void ParticleItem::stopLivingParticles()
{
    stop();
    // Provided by the QML component, which owns the particle system.
    QMetaObject::invokeMethod(this, "stopEmitter");
}

// Values given in the QML object have been written by now and their names entered, so the file
// loaded here fills only the rest. The start comes last, so runningChanged finds the file's values
// in place.
void ParticleItem::componentComplete()
{
    QQuickItem::componentComplete();
    m_system = EngineServices::find<System>(this, "system");
    // Without System the item can still start and use the values written to it; only loading and
    // saving are off.
    if (!m_system)
        qWarning("[ParticleItem] WARNING: System Context Property was not found!");
    else if (!m_fileName.isEmpty())
        loadDefinitionFile();
    if (m_autoStart)
        start();
}

void ParticleItem::loadDefinitionFile()
{
    // Not re-entrant: a load started from within a load would mark the outer
    // file's values as the user's.
    if (m_loading || !m_system || m_fileName.isEmpty())
        return;
    const QString file = m_fileName.toString();
    const QString text = NimboFileUtils::readFile(file);
    if (text.isNull()) {
        qWarning().noquote() << "[ParticleItem] WARNING: Particle definition file could not be read:" << file;
        return;
    }
    const QVariantMap document = System::parse(text);
    if (document.isEmpty())
        return;
    // Until the reset, writes to this item count as the file's, even those made by handlers of its
    // signals. The flag has to be cleared on each way out, or later writes from outside would no
    // longer be entered.
    m_loading = true;
    // The effect is the document's first member by key order, whatever its name. A value that is
    // no object gives an empty map and changes nothing.
    applyDefinition(document.first().toMap());
    m_loading = false;
}

// Writes only what the definition names, so values from an earlier file stay where a new one is
// silent. The map hands out members sorted by key, not in file order.
void ParticleItem::applyDefinition(const QVariantMap &definition)
{
    for (auto it = definition.cbegin(); it != definition.cend(); ++it) {
        const QString &name = it.key();
        const QVariant &value = it.value();
        if (isLifeCycleMember(name))
            continue;
        if (name == QLatin1String("textureFileName")) {
            const QString text = value.toString();
            // Looked for beside the definition file first; if nothing is there, the name is
            // resolved against this item, the cast choosing the overload that takes an object.
            const QUrl besideFile = NimboFileUtils::getPathUrl(text, m_fileName);
            if (NimboFileUtils::existsFile(NimboFileUtils::stripSchemeFromUrl(besideFile)))
                setTextureFileName(besideFile);
            else
                setTextureFileName(NimboFileUtils::getPathUrl(text, static_cast<QObject *>(this)));
        } else if (name == QLatin1String("gravity")) {
            // QVariant does not convert a string to a QPointF, so setProperty below could not take
            // over this member.
            setGravity(System::pointFFromString(value.toString()));
        } else if (name == QLatin1String("sourcePositionVariance")) {
            setSourcePositionVariance(System::pointFFromString(value.toString()));
        } else if (name == QLatin1String("rotation") || name == QLatin1String("angle")) {
            // Both names set the emission angle, not the item's own rotation, and a write from
            // outside to either blocks both. If a file has both, rotation sorts later and wins.
            if (mayWrite("rotation") && mayWrite("angle"))
                setAngle(value.toReal());
        } else if (name == QLatin1String("x")) {
            if (mayWrite("x"))
                setX(value.toReal());
        } else if (name == QLatin1String("y")) {
            if (mayWrite("y"))
                setY(value.toReal());
        } else {
            // Reaches the setters above by property name, and they ask mayWrite themselves.
            // QObject makes a dynamic property of a name it does not know.
            setProperty(name.toUtf8().constData(), value);
        }
    }
}

namespace {

// Reals as other particle tools read them: six significant digits, the
// shorter of fixed and exponent notation.
QString realText(qreal value)
{
    return QString::number(value, 'g', 6);
}

// The particle-designer format measures angles counter-clockwise with y up;
// the emitter turns clockwise on the screen, so the direction is mirrored.
qreal exportedAngle(qreal angle)
{
    // fmod keeps the sign of its first operand, so one added turn is enough: 90 gives -90 and then
    // 270, 450 also gives 270, -30 gives 30.
    const qreal mirrored = std::fmod(-angle, 360.0);
    return mirrored < 0 ? mirrored + 360 : mirrored + 0.0; // + 0.0 turns -0 into 0
}

// Collects entries in call order and puts the frame around them in text(). It does not sort, so
// key order is up to the caller.
class PropertyListWriter
{
public:
    void real(const char *key, qreal value) { entry(key, QStringLiteral("real"), realText(value)); }
    void whole(const char *key, int value) { entry(key, QStringLiteral("real"), QString::number(value)); }
    void integer(const char *key, int value) { entry(key, QStringLiteral("integer"), QString::number(value)); }
    // A file name may hold & or <, which unescaped would break the XML.
    void string(const char *key, const QString &value) { entry(key, QStringLiteral("string"), value.toHtmlEscaped()); }
    // One colour makes four entries, channels in alphabetical order so that the group fits the
    // sorted list.
    void colour(const char *key, const QColor &colour)
    {
        const QString name = QLatin1String(key);
        real(qPrintable(name + QLatin1String("Alpha")), colour.alphaF());
        real(qPrintable(name + QLatin1String("Blue")), colour.blueF());
        real(qPrintable(name + QLatin1String("Green")), colour.greenF());
        real(qPrintable(name + QLatin1String("Red")), colour.redF());
    }

    QString text() const
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                              "<plist version=\"1.0\">\n"
                              "<dict>\n")
               + m_entries
               + QStringLiteral("</dict>\n</plist>\n");
    }

private:
    void entry(const char *key, const QString &element, const QString &value)
    {
        // The three-argument arg fills the places in one pass, so a value such as smoke%1.png is
        // not mistaken for a template.
        m_entries += QStringLiteral("<key>%1</key>\n<%2>%3</%2>\n").arg(QLatin1String(key), element, value);
    }

    QString m_entries;
};

} // namespace

// A new property is exported only once it gets a line here, at its place in the key order.
// Capitals sort before small letters, which puts radialAccelVariance before radialAcceleration.
QString ParticleItem::propertyListText() const
{
    // Keys in ascending order, as property-list tools write them. An endless
    // effect is -1: other tools read 0 as "stop at once".
    PropertyListWriter plist;
    plist.real("angle", exportedAngle(m_angle));
    plist.real("angleVariance", m_angleVariance);
    plist.integer("blendFuncDestination", m_blendFuncDestination);
    plist.integer("blendFuncSource", m_blendFuncSource);
    plist.real("duration", m_duration > 0 ? m_duration : -1);
    plist.whole("emitterType", m_emitterType);
    plist.colour("finishColor", m_finishColor);
    plist.colour("finishColorVariance", m_finishColorVariance);
    plist.real("finishParticleSize", m_finishParticleSize);
    plist.real("finishParticleSizeVariance", m_finishParticleSizeVariance);
    plist.real("gravityx", m_gravity.x());
    plist.real("gravityy", m_gravity.y());
    plist.whole("maxParticles", m_maxParticles);
    plist.real("maxRadius", m_maxRadius);
    plist.real("maxRadiusVariance", m_maxRadiusVariance);
    plist.real("minRadius", m_minRadius);
    plist.real("minRadiusVariance", m_minRadiusVariance);
    plist.real("particleLifespan", m_particleLifespan);
    plist.real("particleLifespanVariance", m_particleLifespanVariance);
    plist.real("radialAccelVariance", m_radialAccelVariance);
    plist.real("radialAcceleration", m_radialAcceleration);
    plist.real("rotatePerSecond", m_rotatePerSecond);
    plist.real("rotatePerSecondVariance", m_rotatePerSecondVariance);
    plist.real("sourcePositionVariancex", m_sourcePositionVariance.x());
    plist.real("sourcePositionVariancey", m_sourcePositionVariance.y());
    plist.real("sourcePositionx", x());
    plist.real("sourcePositiony", y());
    plist.real("speed", m_speed);
    plist.real("speedVariance", m_speedVariance);
    plist.colour("startColor", m_startColor);
    plist.colour("startColorVariance", m_startColorVariance);
    plist.real("startParticleSize", m_startParticleSize);
    plist.real("startParticleSizeVariance", m_startParticleSizeVariance);
    plist.real("tangentialAccelVariance", m_tangentialAccelVariance);
    plist.real("tangentialAcceleration", m_tangentialAcceleration);
    // Only the file name goes out, without its path.
    plist.string("textureFileName", NimboFileUtils::cropPathAndKeepFilename(m_textureFileName.toString()));
    plist.string("textureImageData", QString());
    return plist.text();
}

void ParticleItem::saveAsPList(const QUrl &file)
{
    // Does nothing before completion, when m_system is still null.
    if (!m_system || file.isEmpty())
        return;
    NimboFileUtils::writeFile(file.toString(), propertyListText());
}

// The meta-object code names the blend functions, which OpenGL's headers
// define as macros; this file needs no OpenGL.
#undef GL_ZERO
#undef GL_ONE
#undef GL_SRC_COLOR
#undef GL_ONE_MINUS_SRC_COLOR
#undef GL_SRC_ALPHA
#undef GL_ONE_MINUS_SRC_ALPHA
#undef GL_DST_ALPHA
#undef GL_ONE_MINUS_DST_ALPHA
#undef GL_DST_COLOR
#undef GL_ONE_MINUS_DST_COLOR
#undef GL_SRC_ALPHA_SATURATE
#include "moc_particleitem.cpp"

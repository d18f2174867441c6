/*
 * Collects the facts about build, project configuration and device in the constructor and serves
 * them, together with text conversion and pausing, to the rest of the engine. Text goes in through
 * parse(), which hands it to ValueReader, and comes out through the stringify functions, which end
 * in ValueWriter. Pausing walks an object tree, stops what runs there and remembers it in the
 * m_paused lists; resuming works off those lists and empties them. The log switch acts on the
 * process-wide message handler, while m_logOutputEnabled holds this object's own view of it.
 */
#include "system.h"

#include "deviceidentity.h"
#include "engineservices.h"
#include "nimbofileutils.h"
#include "projectconfiguration.h"
#include "quietmessagehandler.h"
#include "valuereader.h"
#include "valuewriter.h"

#include <QAbstractAnimation>
#include <QColor>
#include <QJSValue>
#include <QMetaProperty>
#include <QPointF>
#include <QTimer>
#include <QUrl>

#include <cstdlib>

namespace {

// The platform this engine was built for.
constexpr System::Platform buildPlatform()
{
#if defined(Q_OS_WIN)
    return System::Windows;
#elif defined(Q_OS_IOS)
    return System::IOS;
#elif defined(Q_OS_ANDROID)
    // Must be tested before Linux: Qt defines Q_OS_LINUX on Android as well, and the build would
    // otherwise report Linux.
    return System::Android;
#elif defined(Q_OS_MACOS)
    return System::Mac;
#elif defined(Q_OS_LINUX)
    return System::Linux;
#else
    return System::Unknown;
#endif
}

constexpr bool isDesktop(System::Platform platform)
{
    return platform == System::Windows || platform == System::Mac || platform == System::Linux;
}

constexpr bool isDebugBuild()
{
#ifdef QT_DEBUG
    return true;
#else
    return false;
#endif
}

// `object` and everything below it, each object before its children, whose
// class is or derives from the class named `className`. Qt Quick's classes
// are private, so they are recognised by name through the meta-object system.
void collectInheriting(QObject *object, const char *className, QList<QObject *> &found)
{
    if (object->inherits(className))
        found.append(object);
    for (QObject *child : object->children())
        collectInheriting(child, className, found);
}

bool isTrue(const QObject *object, const char *property)
{
    return object->property(property) == QVariant(true);
}

QVariant unwrapped(const QVariant &value)
{
    // Values handed over from QML may arrive wrapped in a QJSValue, whose own type would hide the
    // string, list or map inside.
    const QVariant plain = value.userType() == qMetaTypeId<QJSValue>()
        ? value.value<QJSValue>().toVariant()
        : value;
    // QML's null is a valid variant of type nullptr; the format treats it as no value.
    return plain.userType() == QMetaType::Nullptr ? QVariant() : plain;
}

} // namespace

System::System(QObject *parent)
    : QObject(parent)
{
    m_platform = buildPlatform();
    m_desktopPlatform = isDesktop(m_platform);
    m_debugBuild = isDebugBuild();

    m_screenOrientation = orientationFromText(getConfigValue(QStringLiteral("orientation")).toString());
    m_appIdentifier = getConfigValue(QStringLiteral("identifier")).toString();
    const QVariant versionCode = getConfigValue(QStringLiteral("versioncode"));
    // Without the key the member keeps its -1; converting the invalid variant would turn a missing
    // version code into 0.
    if (versionCode.isValid())
        m_appVersionCode = versionCode.toInt();
    m_publishBuild = getConfigValue(QStringLiteral("stage")).toString() == QLatin1String("publish");

    if (m_publishBuild) {
        if (m_debugBuild) {
            qWarning("WARNING: you are running a Publish build in Debug mode - make sure to change "
                     "to Release mode for publishing your app to the app stores. For more "
                     "information see: " NIMBO_PUBLISHING_DOC_URL);
        }
        // Needs m_publishBuild, set above, because the setter picks its branch by it. The member
        // starts as true, so this call turns the property to false, and in a publish build no
        // later call turns it back.
        setLogOutputEnabled(false);
    } else {
        // Another instance may have left the quiet handler in place; removing it matches
        // m_logOutputEnabled, which is still true here.
        QuietMessageHandler::uninstall();
    }

    m_macAddress = DeviceIdentity::hardwareAddress(DeviceIdentity::networkAddresses());
    m_udid = DeviceIdentity::deviceId(m_macAddress);
}

QString System::qtVersion() const
{
    if (m_qtVersion.isNull())
        m_qtVersion = QString::fromLatin1(qVersion());
    return m_qtVersion;
}

void System::setLogOutputEnabled(bool enabled)
{
    // The handler is process-wide and another service may have switched it,
    // so it is applied even when this service's value stays the same.
    if (m_publishBuild) {
        if (enabled)
            return; // a publish build never prints debug output
        QuietMessageHandler::install();
    } else if (enabled) {
        QuietMessageHandler::uninstall();
    } else {
        QuietMessageHandler::install();
    }

    if (m_logOutputEnabled == enabled)
        return;
    m_logOutputEnabled = enabled;
    emit logOutputEnabledChanged();
}

// Matching is exact and case-sensitive. Anything else, including the empty text of a missing
// configuration key, gives the automatic orientation.
System::ScreenOrientation System::orientationFromText(const QString &text)
{
    if (text == QLatin1String("landscape"))
        return ScreenOrientationLandscape;
    if (text == QLatin1String("portrait"))
        return ScreenOrientationPortrait;
    if (text == QLatin1String("sensorLandscape"))
        return ScreenOrientationSensorLandscape;
    if (text == QLatin1String("sensorPortrait"))
        return ScreenOrientationSensorPortrait;
    return ScreenOrientationAuto;
}

QVariant System::getConfigValue(const QString &configPath)
{
    return ProjectConfiguration::value(configPath);
}

QVariantMap System::parse(const QString &stringData)
{
    bool ok = true;
    const QVariant value = ValueReader(stringData).read(&ok);
    if (!ok)
        qWarning().noquote() << "[System]- [WARNING]: System can't parse stringData file" << stringData;
    // toMap() yields an empty map for anything the reader returns but an object, so a text such as
    // "[1,2]" gives an empty map without the warning. A failed read ends up empty too, since the
    // reader drops partly filled containers.
    return value.toMap();
}

QString System::stringify(const QVariant &data, const QStringList &includes, QObject *sourceObject)
{
    return stringifyWithBasePath(data, includes, NimboFileUtils::getBasePath(sourceObject));
}

QString System::stringifyWithBasePath(const QVariant &data, const QStringList &includes,
                                      const QString &basePath)
{
    const QVariant value = unwrapped(data);
    const ValueWriter writer(basePath);
    QByteArray out;

    // Without includes the whole value is written as it is, whatever its type, and a failure makes
    // the entire result null.
    if (includes.isEmpty()) {
        if (!writer.write(value, out)) {
            qWarning().noquote() << "[WARNING]: serializeData can't load " + value.toString();
            return QString();
        }
        return QString::fromUtf8(out.constData(), out.size());
    }

    // With includes the value is treated as a map, and the list, not the map, sets which members
    // appear and in which order. For {"a":1,"b":2} and the list "b", "a", the text starts with b.
    // A value that does not convert to a map acts like an empty one.
    const QVariantMap map = value.toMap();
    out += '{';
    bool first = true;
    for (const QString &key : includes) {
        if (!first)
            out += ',';
        first = false;
        out += " \"" + key.toUtf8() + "\" : ";
        const QVariant member = map.value(key);
        QByteArray memberText;
        if (writer.write(member, memberText))
            out += memberText;
        else
            qWarning().noquote() << "[WARNING]: serializeData can't load " + member.toString();
    }
    out += " }";
    // By size: a NUL inside a string is part of the text, not its end.
    return QString::fromUtf8(out.constData(), out.size());
}

QString System::stringifyObject(QObject *data, const QStringList &includedProperties)
{
    // The names are used twice: first to read just those properties, then to fix their order in
    // the text. The object itself also serves to find the base path.
    return stringify(qobject2qvariant(data, includedProperties), includedProperties, data);
}

QVariantMap System::jsonMapWithPropertiesResolved(const QVariant &, const QStringList &, QObject *)
{
    return QVariantMap();
}

QVariantMap System::jsonMapForObjectWithPropertiesResolved(const QVariant &, const QStringList &,
                                                           QObject *)
{
    return QVariantMap();
}

QString System::typeOf(const QVariant &variant)
{
    const QVariant value = unwrapped(variant);
    if (!value.isValid())
        return QStringLiteral("null");

    switch (static_cast<int>(value.type())) {
    case QMetaType::QVariantList: return QStringLiteral("list");
    case QMetaType::QStringList: return QStringLiteral("stringlist");
    case QMetaType::QVariantHash: return QStringLiteral("hash");
    case QMetaType::QVariantMap: return QStringLiteral("map");
    case QMetaType::QString: return QStringLiteral("string");
    case QMetaType::QByteArray: return QStringLiteral("bytearray");
    case QMetaType::Double: return QStringLiteral("double");
    case QMetaType::Bool: return QStringLiteral("boolean");
    // Read from text, 3 arrives here as an unsigned integer, -3 gets the same answer from the
    // conversion test below, and 3.0 is a "double".
    case QMetaType::ULongLong: return QStringLiteral("number");
    case QMetaType::QPointF: return QStringLiteral("point");
    case QMetaType::QColor: return QStringLiteral("color");
    case QMetaType::QUrl: return QStringLiteral("url");
    default: break;
    }
    if (value.canConvert<qlonglong>() || value.canConvert<long>())
        return QStringLiteral("number");
    // Tried after the numbers because integers convert to strings as well and would be reported as
    // text.
    if (value.canConvert<QString>())
        return QStringLiteral("string");
    return QStringLiteral("null");
}

QVariant System::qobject2qvariant(const QObject *object, const QStringList &includedProperties)
{
    // No object gives an invalid variant rather than an empty map, so typeOf() reports "null" for
    // it.
    if (!object)
        return QVariant();

    QVariantMap map;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable())
            continue;
        if (!includedProperties.isEmpty() && !includedProperties.contains(QLatin1String(property.name())))
            continue;
        map.insert(QString::fromLatin1(property.name()), object->property(property.name()));
    }
    return map;
}

bool System::isPlatform(Platform platform) const
{
    return platform == m_platform;
}

// std::exit() runs atexit handlers and static destructors but does not unwind the stack, so
// objects local to main() are not destroyed.
void System::quit()
{
    // At once: nothing after this call runs, not even the rest of the event loop.
    std::exit(0);
}

// Only things running now are stopped and recorded, so a second pause adds no duplicates, and
// nothing the game had stopped itself gets started by a resume. A null object stops no timers or
// animations, yet gamePaused still becomes true.
void System::pauseGameForObject(QObject *object)
{
    if (object) {
        for (QObject *timer : object->findChildren<QObject *>()) {
            if (timer->inherits("QQmlTimer") && isTrue(timer, "running")) {
                timer->setProperty("running", false);
                m_pausedQmlTimers.append(timer);
            }
        }
        for (QTimer *timer : object->findChildren<QTimer *>()) {
            if (timer->isActive()) {
                timer->stop();
                m_pausedTimers.append(timer);
            }
        }
        for (QAbstractAnimation *animation : object->findChildren<QAbstractAnimation *>()) {
            if (animation->state() == QAbstractAnimation::Running) {
                animation->pause();
                m_pausedAnimations.append(animation);
            }
        }

        // The helper tests `object` itself too, unlike findChildren(), so an animation or sprite
        // passed in directly is paused as well.
        QList<QObject *> qmlAnimations;
        collectInheriting(object, "QQuickAbstractAnimation", qmlAnimations);
        for (QObject *animation : qAsConst(qmlAnimations)) {
            // A QML animation keeps running true while it is paused, so both properties are
            // checked; one that the game paused itself is left out and stays paused after the
            // resume.
            if (isTrue(animation, "running") && animation->property("paused") == QVariant(false)) {
                animation->setProperty("paused", true);
                m_pausedQmlAnimations.append(animation);
            }
        }

        QList<QObject *> sprites;
        collectInheriting(object, "QQuickAnimatedSprite", sprites);
        collectInheriting(object, "QQuickSpriteSequence", sprites);
        for (QObject *sprite : qAsConst(sprites)) {
            if (isTrue(sprite, "running")) {
                sprite->setProperty("running", false);
                m_pausedSprites.append(sprite);
            }
        }
    }

    setStepDriverPaused(object, true);
    setGamePaused(true);
}

// The lists decide what restarts, not `object`, which only serves to find the step driver. After
// pausing two scenes one after the other, resuming with either one restarts both.
void System::resumeGameForObject(QObject *object)
{
    for (const QPointer<QTimer> &timer : qAsConst(m_pausedTimers)) {
        // start() counts the whole interval anew: a 1000 ms timer stopped 900 ms into its wait
        // fires 1000 ms after the resume.
        if (timer)
            timer->start();
    }
    for (const QPointer<QObject> &timer : qAsConst(m_pausedQmlTimers)) {
        if (timer)
            timer->setProperty("running", true);
    }
    for (const QPointer<QAbstractAnimation> &animation : qAsConst(m_pausedAnimations)) {
        if (animation)
            animation->resume();
    }
    for (const QPointer<QObject> &animation : qAsConst(m_pausedQmlAnimations)) {
        if (animation)
            animation->setProperty("paused", false);
    }
    for (const QPointer<QObject> &sprite : qAsConst(m_pausedSprites)) {
        if (sprite)
            sprite->setProperty("running", true);
    }
    // Emptied so that another resume without a pause in between does not restart what the game has
    // stopped since.
    m_pausedTimers.clear();
    m_pausedQmlTimers.clear();
    m_pausedAnimations.clear();
    m_pausedQmlAnimations.clear();
    m_pausedSprites.clear();

    setStepDriverPaused(object, false);
    setGamePaused(false);
}

void System::setStepDriverPaused(QObject *object, bool paused)
{
    EngineServices::Lookup lookup;
    QObject *stepDriver = EngineServices::find(object, "stepDriver", &lookup);
    if (lookup == EngineServices::Lookup::NoContext) {
        qWarning("WARNING: System: Context was not found in Context Property!");
        return;
    }
    if (!stepDriver) {
        qWarning("WARNING: System: Nimbo Scheduler was not found in Context Property!");
        return;
    }
    // Pauses and resumes of the game need not alternate; only a change of
    // state is passed on, as Qt warns about pausing a stopped or resuming a
    // running animation.
    const int state = stepDriver->property("state").toInt();
    if (paused && state == QAbstractAnimation::Running)
        QMetaObject::invokeMethod(stepDriver, "pause");
    else if (!paused && state == QAbstractAnimation::Paused)
        QMetaObject::invokeMethod(stepDriver, "resume");
}

void System::setGamePaused(bool paused)
{
    // Emitted also without a change: every pause and resume is announced.
    m_gamePaused = paused;
    emit gamePausedChanged();
}

QPointF System::pointFFromString(const QString &source)
{
    // "3,4.5" gives (3, 4.5). One part, three parts or a part that is no number give (0, 0), which
    // the caller cannot tell from a parsed "0,0".
    const QStringList parts = source.split(QLatin1Char(','));
    if (parts.size() != 2)
        return QPointF();
    bool xOk = false;
    bool yOk = false;
    const double x = parts.at(0).toDouble(&xOk);
    const double y = parts.at(1).toDouble(&yOk);
    return xOk && yOk ? QPointF(x, y) : QPointF();
}

void System::captureScreenshot(const QString &fileName, float x, float y, float width, float height)
{
    Q_UNUSED(fileName)
    Q_UNUSED(x)
    Q_UNUSED(y)
    Q_UNUSED(width)
    Q_UNUSED(height)
    qWarning("System::captureScreenshot() is not supported in Nimbo 2.0 yet");
}

void System::recreateSprite(QObject *object)
{
    // Looked up first, so that a missing slot gives this warning and not Qt's.
    if (!object || object->metaObject()->indexOfMethod("createEngine()") < 0) {
        qWarning() << "WARNING: the object" << object << "does not have a createEngine() slot";
        return;
    }
    // invokeMethod() takes the bare name, whereas indexOfMethod() needs the signature with its
    // parentheses.
    QMetaObject::invokeMethod(object, "createEngine");
}

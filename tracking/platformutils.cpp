/*
 * Answers questions about the application from QCoreApplication, about the screen and language
 * from Qt's current state, and about the system from the HostSystem given at construction. The
 * Windows texts come from one table, looked up by version value. The device id is shared by all
 * instances in the process.
 */
#include "platformutils.h"

#include <QAtomicPointer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>
#include <QSysInfo>

namespace {

// Published with release and read with acquire, so a thread that sees the pointer also sees the
// finished object.
QAtomicPointer<PlatformUtils> s_instance;
QMutex s_instanceMutex;
QString s_deviceUuid;

struct WindowsVersion
{
    int qtValue;
    const char *name;
    const char *ntText;
};

// Keyed by the values of QSysInfo::WinVersion.
const WindowsVersion windowsVersions[] = {
    {0x0030, "XP", "Windows NT 5.1"},
    {0x0040, "2003", "Windows NT 5.2"},
    {0x0080, "Vista", "Windows NT 6.0"},
    {0x0090, "7", "Windows NT 6.1"},
    {0x00a0, "8", "Windows NT 6.2"},
    {0x00b0, "8.1", "Windows NT 6.3"},
    {0x00c0, "10", "Windows NT 10.0"},
};

// Returns a pointer into the static table, valid for the whole run, or null for an unlisted value
// such as 0.
const WindowsVersion *findWindowsVersion(int qtValue)
{
    for (const WindowsVersion &version : windowsVersions) {
        if (version.qtValue == qtValue)
            return &version;
    }
    return nullptr;
}

} // namespace

PlatformUtils *PlatformUtils::instance()
{
    PlatformUtils *existing = s_instance.loadAcquire();
    if (existing)
        return existing;
    QMutexLocker locker(&s_instanceMutex);
    // Checked again under the lock, since another thread may have created the instance between the
    // first check and here.
    existing = s_instance.loadAcquire();
    if (!existing) {
        existing = new PlatformUtils(HostSystem::current());
        s_instance.storeRelease(existing);
    }
    return existing;
}

PlatformUtils::PlatformUtils(const HostSystem &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

// The application has to set its organization domain, name and version beforehand; these getters
// pass on whatever is set at the time of the call.
QString PlatformUtils::appId() const
{
    return QCoreApplication::organizationDomain();
}

QString PlatformUtils::appTitle() const
{
    return QCoreApplication::applicationName();
}

QString PlatformUtils::appVersionCode() const
{
    return QCoreApplication::applicationVersion();
}

QString PlatformUtils::appVersionName() const
{
    return QCoreApplication::applicationVersion();
}

QString PlatformUtils::platform() const
{
    return QSysInfo::productType();
}

QString PlatformUtils::userAgent() const
{
    // For 0x00c0 the result is "Mozilla/5.0 (compatible; Windows NT 10.0)", for Linux on a 64-bit
    // PC "Mozilla/5.0 (compatible; Linux x86_64)".
    const QString system = m_host.family() == HostSystem::Windows
        ? windowsNtText()
        : QStringLiteral("%1 %2").arg(m_host.name(), QSysInfo::currentCpuArchitecture());
    return QStringLiteral("Mozilla/5.0 (compatible; %1)").arg(system);
}

// Only a non-empty id is kept; while no address qualifies, each call looks at the interfaces
// again.
QString PlatformUtils::deviceUuid() const
{
    // Cached for the process: the interface order may change between calls.
    if (s_deviceUuid.isEmpty())
        s_deviceUuid = deviceIdFor(DeviceIdentity::networkAddresses());
    return s_deviceUuid;
}

QString PlatformUtils::deviceIdFor(const QList<DeviceIdentity::NetworkAddress> &addresses)
{
    // Unlike the system service's UDID, no id at all when no address qualifies.
    const QString address = DeviceIdentity::hardwareAddress(addresses);
    return address.isEmpty() ? QString() : DeviceIdentity::deviceId(address);
}

QString PlatformUtils::screenResolution() const
{
    // There may be no screen at all, in which case the text is empty.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QString();
    // The size is in device-independent pixels: a 3840x2160 screen with a scale factor of 2 gives
    // "1920x1080".
    return QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height());
}

QString PlatformUtils::screenColors() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QString();
    return QStringLiteral("%1-bits").arg(screen->depth());
}

QString PlatformUtils::userLanguage() const
{
    const QStringList languages = QLocale::system().uiLanguages();
    if (languages.isEmpty())
        return QString();
    // Keeps the first two letters of the preferred language, so "de-DE" becomes "de".
    return languages.first().left(2);
}

QString PlatformUtils::platformName() const
{
    return m_host.name();
}

// On Windows the value 0x0090 gives "Windows 7", and an unlisted one leaves just "Windows " with
// its trailing space. Elsewhere the system's name and its pretty name are joined by a space.
QString PlatformUtils::platformDetails() const
{
    if (m_host.family() == HostSystem::Windows)
        return QStringLiteral("Windows ") + windowsVersionName();
    return m_host.name() + QLatin1Char(' ') + m_host.prettyName();
}

QString PlatformUtils::windowsVersionName() const
{
    const WindowsVersion *version = findWindowsVersion(m_host.windowsVersion());
    return version ? QString::fromLatin1(version->name) : QString();
}

// Looks up the same table row as windowsVersionName(), so a new Windows version needs one row for
// both texts and a matching case in HostSystem.
QString PlatformUtils::windowsNtText() const
{
    const WindowsVersion *version = findWindowsVersion(m_host.windowsVersion());
    return version ? QString::fromLatin1(version->ntText) : QString();
}

/*
 * Builds small value objects that describe a system. current() picks a factory at compile time and
 * feeds it what Qt reports, while the factories themselves accept values for any system on any
 * platform.
 */
#include "hostsystem.h"

#include <QOperatingSystemVersion>
#include <QSysInfo>

namespace {

#ifdef Q_OS_WIN
// QSysInfo's Windows version values, rebuilt from the running version:
// QSysInfo::windowsVersion() itself is deprecated.
int currentQtWindowsVersion()
{
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    // Packs the version into one number: 6.1 becomes 61 and yields 0x0090, 10.0 becomes 100 and
    // yields 0x00c0. An unlisted version yields 0, for which PlatformUtils finds no name.
    const int version = os.majorVersion() * 10 + os.minorVersion();
    switch (version) {
    case 51: return 0x0030;
    case 52: return 0x0040;
    case 60: return 0x0080;
    case 61: return 0x0090;
    case 62: return 0x00a0;
    case 63: return 0x00b0;
    case 100: return 0x00c0;
    default: return 0;
    }
}
#endif

} // namespace

HostSystem HostSystem::current()
{
#if defined(Q_OS_WIN)
    return forWindows(currentQtWindowsVersion());
#elif defined(Q_OS_LINUX)
    return forLinux(QSysInfo::prettyProductName());
#else
    return forOther(QSysInfo::kernelType(), QSysInfo::prettyProductName());
#endif
}

HostSystem HostSystem::forWindows(int qtWindowsVersion)
{
    HostSystem system;
    system.m_family = Windows;
    system.m_name = QStringLiteral("Windows");
    system.m_windowsVersion = qtWindowsVersion;
    return system;
}

HostSystem HostSystem::forLinux(const QString &prettyName)
{
    HostSystem system;
    system.m_family = Linux;
    system.m_name = QStringLiteral("Linux");
    system.m_prettyName = prettyName;
    return system;
}

// The family keeps its default, Other, and the caller supplies the name.
HostSystem HostSystem::forOther(const QString &name, const QString &prettyName)
{
    HostSystem system;
    system.m_name = name;
    system.m_prettyName = prettyName;
    return system;
}

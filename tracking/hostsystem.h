#ifndef HOSTSYSTEM_H
#define HOSTSYSTEM_H

#include <QString>

// What the platform details need to know about the running system, read in
// one place so that every other system's answers can be fed in by hand.
class HostSystem
{
public:
    enum Family { Windows, Linux, Other };

    static HostSystem current();
    // Qt's Windows version value (QSysInfo::WinVersion: 0x0030 XP ... 0x00c0 10).
    static HostSystem forWindows(int qtWindowsVersion);
    static HostSystem forLinux(const QString &prettyName);
    static HostSystem forOther(const QString &name, const QString &prettyName);

    Family family() const { return m_family; }
    int windowsVersion() const { return m_windowsVersion; }
    // The system's own name outside Windows and Linux ("Darwin", ...).
    QString name() const { return m_name; }
    // The distribution's or product's pretty name; empty on Windows.
    QString prettyName() const { return m_prettyName; }

private:
    Family m_family = Other;
    int m_windowsVersion = 0;
    QString m_name;
    QString m_prettyName;
};

#endif // HOSTSYSTEM_H

#ifndef PLATFORMUTILS_H
#define PLATFORMUTILS_H

#include "deviceidentity.h"
#include "hostsystem.h"

#include <QObject>
#include <QString>

// Short texts about the application, the machine and the user's environment;
// the tracker sends two of them with every event. One instance per process.
class PlatformUtils : public QObject
{
    Q_OBJECT

public:
    static PlatformUtils *instance();

    // For answers about a given system; instance() describes the running one.
    explicit PlatformUtils(const HostSystem &host, QObject *parent = nullptr);

    Q_INVOKABLE QString appId() const;
    Q_INVOKABLE QString appTitle() const;
    Q_INVOKABLE QString appVersionCode() const;
    Q_INVOKABLE QString appVersionName() const;
    Q_INVOKABLE QString platform() const;
    Q_INVOKABLE QString userAgent() const;
    Q_INVOKABLE QString deviceUuid() const;
    Q_INVOKABLE QString screenResolution() const;
    Q_INVOKABLE QString screenColors() const;
    Q_INVOKABLE QString userLanguage() const;

    QString platformName() const;
    QString platformDetails() const;

    // The device id that deviceUuid() takes from these interfaces, or an
    // empty text when none qualifies.
    static QString deviceIdFor(const QList<DeviceIdentity::NetworkAddress> &addresses);

private:
    QString windowsVersionName() const;
    QString windowsNtText() const;

    HostSystem m_host;
};

#endif // PLATFORMUTILS_H

#ifndef LAUNCHERSETTINGS_H
#define LAUNCHERSETTINGS_H

#include <QObject>
#include <QString>

// The launcher's build settings, published to its QML as "launcherSettings":
// the web addresses it hands to the desktop and the app-event endpoint.
class LauncherSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString documentationBaseUrl READ documentationBaseUrl CONSTANT)
    Q_PROPERTY(QString downloadPageUrl READ downloadPageUrl CONSTANT)
    Q_PROPERTY(QString samplesPageUrl READ samplesPageUrl CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)
    Q_PROPERTY(QString appEventUrl READ appEventUrl CONSTANT)
    Q_PROPERTY(QString appEventKey READ appEventKey CONSTANT)

public:
    explicit LauncherSettings(QObject *parent = nullptr);

    QString documentationBaseUrl() const;
    QString downloadPageUrl() const;
    QString samplesPageUrl() const;
    QString supportEmail() const;
    // The configured endpoint, or NIMBO_APPEVENT_URL when that is set to an
    // https address or to plain http on this machine.
    QString appEventUrl() const;
    // Mixed into each event's security hash; never sent and never logged.
    QString appEventKey() const;

private:
    QString m_appEventUrl;
};

#endif // LAUNCHERSETTINGS_H

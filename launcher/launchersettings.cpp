#include "launchersettings.h"

#include <QHostAddress>
#include <QUrl>
#include <QtGlobal>

namespace {

QString appEventEndpoint()
{
    const QString configured = QStringLiteral("https://" NIMBO_APPEVENT_HOST "/appevents.php");
    const QString overridden = qEnvironmentVariable("NIMBO_APPEVENT_URL");
    if (overridden.isEmpty())
        return configured;
    // Events travel in the clear only where nobody else can read them.
    const QUrl url(overridden, QUrl::TolerantMode);
    const bool loopback = url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback();
    if (url.scheme() == QLatin1String("https") || (url.scheme() == QLatin1String("http") && loopback))
        return overridden;
    qWarning("LauncherSettings: NIMBO_APPEVENT_URL is neither https nor on this machine, using the built-in endpoint");
    return configured;
}

} // namespace

LauncherSettings::LauncherSettings(QObject *parent)
    : QObject(parent)
    , m_appEventUrl(appEventEndpoint())
{
}

QString LauncherSettings::documentationBaseUrl() const
{
    return QStringLiteral(NIMBO_DOCUMENTATION_BASE_URL);
}

QString LauncherSettings::downloadPageUrl() const
{
    return QStringLiteral(NIMBO_DOWNLOAD_PAGE_URL);
}

QString LauncherSettings::samplesPageUrl() const
{
    return QStringLiteral(NIMBO_SAMPLES_PAGE_URL);
}

QString LauncherSettings::supportEmail() const
{
    return QStringLiteral(NIMBO_SUPPORT_EMAIL);
}

QString LauncherSettings::appEventUrl() const
{
    return m_appEventUrl;
}

QString LauncherSettings::appEventKey() const
{
    return QStringLiteral(NIMBO_APPEVENT_KEY);
}

/*
 * Hands build-time macros to the launcher's QML as strings. Only the app-event address is worked
 * out at run time, once in the constructor.
 */
#include "launchersettings.h"

#include "endpointoverride.h"

// The literals join at compile time, so NIMBO_APPEVENT_HOST must be a quoted literal holding the
// bare host: scheme and path are added here.
LauncherSettings::LauncherSettings(QObject *parent)
    : QObject(parent)
    , m_appEventUrl(endpointOverride("LauncherSettings", "NIMBO_APPEVENT_URL",
                                     QStringLiteral("https://" NIMBO_APPEVENT_HOST "/appevents.php")))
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

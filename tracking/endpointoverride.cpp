/*
 * Picks an endpoint by reading the environment anew on each call, so nothing is cached.
 */
#include "endpointoverride.h"

#include <QHostAddress>
#include <QUrl>
#include <QtGlobal>

QString endpointOverride(const char *owner, const char *variable, const QString &builtIn)
{
    const QString overridden = qEnvironmentVariable(variable);
    if (overridden.isEmpty())
        return builtIn;
    // Events travel in the clear only where nobody else can read them.
    const QUrl url(overridden, QUrl::TolerantMode);
    const bool loopback = url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback();
    if (url.scheme() == QLatin1String("https") || (url.scheme() == QLatin1String("http") && loopback))
        return overridden;
    qWarning("%s: %s is neither https nor on this machine, using the built-in endpoint", owner, variable);
    return builtIn;
}

#include "tracker.h"

#include "endpointoverride.h"
#include "networkmanager.h"
#include "platformutils.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

namespace {

const char *const trackingKey = NIMBO_TRACKING_KEY;
const int securityDataLength = 32;

// How long the process may linger after the last window for its exit event.
const int exitDeadlineMs = 3000;

} // namespace

Tracker::Tracker(NetworkManager *networkManager, QObject *parent)
    : QObject(parent)
    , m_networkManager(networkManager)
    , m_platform(PlatformUtils::instance()->platformName())
    , m_platformDetails(PlatformUtils::instance()->platformDetails())
{
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, this, &Tracker::lastWindowClosed);
    connect(m_networkManager, &NetworkManager::allRequestsFinished, this, &Tracker::allRequestsFinished);

    m_exitDeadline.setSingleShot(true);
    connect(&m_exitDeadline, &QTimer::timeout, qGuiApp, &QCoreApplication::quit);
}

void Tracker::setUser(QString user)
{
    if (user.isEmpty() || m_userName != QLatin1String("-10"))
        return;
    qDebug().noquote() << "Tracker::setUser:" << user;
    m_userName = user;
}

void Tracker::trackEvent(QString eventName)
{
    auto *body = new QJsonObject;
    QJsonObject properties;
    properties.insert(QStringLiteral("platform"), m_platform);
    properties.insert(QStringLiteral("platformDetails"), m_platformDetails);
    body->insert(QStringLiteral("properties"), properties);
    sendEvent(eventName, body);
}

void Tracker::sendEvent(QString eventName, QJsonObject *body)
{
    const QString data = securityData();
    const QByteArray hash = QCryptographicHash::hash((data + QLatin1String(trackingKey)).toLocal8Bit(),
                                                     QCryptographicHash::Md5).toHex();

    QJsonObject event;
    event.insert(QStringLiteral("security_hash"), QString::fromLatin1(hash));
    event.insert(QStringLiteral("security_data"), data);
    event.insert(QStringLiteral("type"), QStringLiteral("track"));

    body->insert(QStringLiteral("event"), eventName);
    body->insert(QStringLiteral("user_name"), m_userName);
    event.insert(QStringLiteral("body"), *body);

    QNetworkRequest request(QUrl(eventUrl(), QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    m_networkManager->post(request, QJsonDocument(event).toJson(QJsonDocument::Indented));

    delete body;
}

QString Tracker::eventUrl()
{
    return endpointOverride("Tracker", "NIMBO_EVENT_URL", QStringLiteral(NIMBO_EVENT_URL));
}

// Drawn from the system's secure source: the server trusts the hash only as
// far as nobody can predict the data it is made from.
QString Tracker::securityData()
{
    static const char digits[] = "0123456789abcdef";
    QString data;
    data.reserve(securityDataLength);
    for (int i = 0; i < securityDataLength; ++i)
        data.append(QLatin1Char(digits[QRandomGenerator::system()->bounded(16)]));
    return data;
}

void Tracker::lastWindowClosed()
{
    // A sample's window still existing means the launcher itself goes on.
    if (QGuiApplication::topLevelWindows().size() > 1)
        return;
    m_exiting = true;
    // The exit event needs the event loop to get out; quit is ours to ask for
    // once it is through, or at the deadline when the endpoint never answers.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (!m_exitDeadline.isActive())
        m_exitDeadline.start(exitDeadlineMs);
    trackEvent(QStringLiteral("Exited SDK SampleLauncher"));
}

void Tracker::allRequestsFinished()
{
    if (!m_exiting)
        return;
    qDebug() << "no more open requests, quitting...";
    QCoreApplication::quit();
}

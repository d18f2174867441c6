/*
 * Sends posts through one access manager and keeps a count of the open ones. Results come back
 * through the event loop to the handlers, which lower the count; allRequestsFinished() is emitted
 * from finished() or error() when it stands at zero.
 */
#include "networkmanager.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

NetworkManager::NetworkManager(QObject *parent)
    : QObject(parent)
{
    // Registered by name so that these argument types can also travel through queued connections.
    qRegisterMetaType<QNetworkReply *>("QNetworkReply*");
    qRegisterMetaType<QNetworkReply::NetworkError>("QNetworkReply::NetworkError");
    qRegisterMetaType<QList<QSslError>>("QList<QSslError>");

    // Created without a parent, so the destructor has to delete it.
    m_accessManager = new QNetworkAccessManager;
    connect(m_accessManager, &QNetworkAccessManager::finished, this, &NetworkManager::finished);
}

NetworkManager::~NetworkManager()
{
    // Comes first so that no reply ended by the deletion below calls back into this object.
    disconnect(m_accessManager, &QNetworkAccessManager::finished, this, &NetworkManager::finished);
    // Takes any reply still in flight with it.
    delete m_accessManager;
}

void NetworkManager::post(const QNetworkRequest &request, const QByteArray &data)
{
    QNetworkReply *reply = m_accessManager->post(request, data);
    connect(reply, &QNetworkReply::errorOccurred, this, &NetworkManager::error);
    connect(reply, &QNetworkReply::sslErrors, this, &NetworkManager::sslErrors);
    ++m_openRequests;
    qDebug().noquote() << QStringLiteral("Open Requests: %1").arg(m_openRequests);
}

void NetworkManager::finished(QNetworkReply *pReply)
{
    // Is 0 when the request ended without an HTTP answer.
    const int status = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason = pReply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    qDebug().noquote() << QStringLiteral("Finished%1%2").arg(status).arg(reason);

    countOff();
    qDebug().noquote() << QStringLiteral("Open Requests: %1").arg(m_openRequests);

    disconnect(pReply, &QNetworkReply::errorOccurred, this, &NetworkManager::error);
    disconnect(pReply, &QNetworkReply::sslErrors, this, &NetworkManager::sslErrors);
    // The reply is still emitting its signal here, so it may only be deleted once control is back
    // in the event loop.
    pReply->deleteLater();

    if (m_openRequests == 0)
        emit allRequestsFinished();
}

// A failing reply reaches this slot and then finished(). With one request open, the count goes
// from 1 to 0 here and stays at 0 there, so listeners must cope with allRequestsFinished()
// arriving twice.
void NetworkManager::error(QNetworkReply::NetworkError error)
{
    qDebug().noquote() << QStringLiteral("ERROR:%1").arg(int(error));
    countOff();
    if (m_openRequests == 0)
        emit allRequestsFinished();
}

void NetworkManager::sslErrors(QList<QSslError> errors)
{
    // The errors are not ignored, so Qt goes on to fail the reply, and the other handlers follow;
    // that is why no signal is emitted here.
    countOff();
    qDebug().noquote() << QStringLiteral("SSL ERRORS:");
    for (const QSslError &sslError : qAsConst(errors))
        qDebug().noquote() << QStringLiteral(" - %1").arg(sslError.errorString());
}

// Each handler counts the reply off on its own, so a failing reply is counted
// more than once; the floor keeps the count meaningful.
void NetworkManager::countOff()
{
    if (m_openRequests > 0)
        --m_openRequests;
}

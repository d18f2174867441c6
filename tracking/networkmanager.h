#ifndef NETWORKMANAGER_H
#define NETWORKMANAGER_H

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>

class QByteArray;
class QNetworkAccessManager;
class QNetworkRequest;

// Posts the tracker's requests and counts those still open, so that the
// tracker can quit the application once its exit event is through.
class NetworkManager : public QObject
{
    Q_OBJECT

public:
    explicit NetworkManager(QObject *parent = nullptr);
    ~NetworkManager() override;

    void post(const QNetworkRequest &request, const QByteArray &data);

signals:
    void allRequestsFinished();

private slots:
    void finished(QNetworkReply *pReply);
    void error(QNetworkReply::NetworkError error);
    void sslErrors(QList<QSslError> errors);

private:
    void countOff();

    int m_openRequests = 0;
    QNetworkAccessManager *m_accessManager = nullptr;
};

#endif // NETWORKMANAGER_H

#ifndef LOCALHTTPSSERVER_H
#define LOCALHTTPSSERVER_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrl>

class QSslSocket;

// An HTTPS server on loopback for tests: records every request it is sent and
// answers each with the status the test chose, or not at all.
class LocalHttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    LocalHttpsServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent = nullptr);

    // Listens on 127.0.0.1 at a free port.
    bool start();
    // https://localhost:<port><path>, matching the certificate's name
    // (http:// when not encrypted).
    QUrl url(const QString &path) const;

    void setResponse(int status, const QByteArray &reason, const QByteArray &body = QByteArray());
    // Plain HTTP instead, for a child process that cannot be made to trust
    // the test's authority.
    void setEncrypted(bool encrypted);
    // Takes requests in but never answers them, as a hung endpoint does.
    void setAnswering(bool answering);

    QList<Request> requests() const { return m_requests; }
    // Every connection taken in, whether its handshake completed or not: a
    // client that does not trust the certificate still shows up here.
    int connectionCount() const { return m_connectionCount; }
    // Connections whose TLS handshake did not complete.
    int failedHandshakes() const { return m_failedHandshakes; }

signals:
    void requestReceived();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void readFrom(QSslSocket *socket);

    QSslCertificate m_certificate;
    QSslKey m_key;
    int m_status = 200;
    QByteArray m_reason = "OK";
    QByteArray m_body;
    bool m_answering = true;
    bool m_encrypted = true;
    QList<Request> m_requests;
    int m_failedHandshakes = 0;
    int m_connectionCount = 0;
};

#endif // LOCALHTTPSSERVER_H

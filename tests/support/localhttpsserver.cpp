/*
 * Accepts loopback connections, collects each one's bytes until a whole request is there, records
 * it and answers with the configured response. Bytes of an unfinished request wait in a property
 * on their own socket, so connections do not mix. The work is driven by Qt's socket signals, so
 * the server's thread must keep its event loop running.
 */
#include "localhttpsserver.h"

#include <QHostAddress>
#include <QSslSocket>

LocalHttpsServer::LocalHttpsServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent)
    : QTcpServer(parent)
    , m_certificate(certificate)
    , m_key(key)
{
}

bool LocalHttpsServer::start()
{
    // Port 0 lets the system choose; serverPort() knows the number only after this succeeds, so
    // url() is useful only from then on.
    return listen(QHostAddress::LocalHost, 0);
}

QUrl LocalHttpsServer::url(const QString &path) const
{
    const QString scheme = m_encrypted ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(QStringLiteral("%1://localhost:%2%3").arg(scheme).arg(serverPort()).arg(path));
}

void LocalHttpsServer::setEncrypted(bool encrypted)
{
    // Read as a connection comes in, so open connections keep their mode while url() changes at
    // once.
    m_encrypted = encrypted;
}

void LocalHttpsServer::setResponse(int status, const QByteArray &reason, const QByteArray &body)
{
    m_body = body;
    m_status = status;
    m_reason = reason;
}

void LocalHttpsServer::setAnswering(bool answering)
{
    m_answering = answering;
}

void LocalHttpsServer::incomingConnection(qintptr socketDescriptor)
{
    ++m_connectionCount;
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);

    // The buffer holds what has arrived of the current request.
    socket->setProperty("handshakeDone", false);
    connect(socket, &QSslSocket::encrypted, socket, [socket] { socket->setProperty("handshakeDone", true); });
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        // A socket that closes before encrypted() fires counts as failed; plain connections set
        // the flag up front and so do not.
        if (!socket->property("handshakeDone").toBool())
            ++m_failedHandshakes;
        socket->deleteLater();
    });
    if (m_encrypted)
        socket->startServerEncryption();
    else
        socket->setProperty("handshakeDone", true);
}

void LocalHttpsServer::readFrom(QSslSocket *socket)
{
    // A request may arrive in pieces, so the bytes left over last time go in front of the new
    // ones.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            break;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        request.method = requestLine.value(0);
        request.path = requestLine.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
        }
        // A missing or non-numeric length reads as 0, so such a request ends at its blank line.
        const int length = request.headers.value("content-length").toInt();
        // The 4 is the length of the header's closing CRLFCRLF: with headerEnd at 50 and a body of
        // 10, 64 bytes must have arrived.
        if (buffer.size() < headerEnd + 4 + length)
            break;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);

        m_requests.append(request);
        if (m_answering) {
            socket->write("HTTP/1.1 " + QByteArray::number(m_status) + ' ' + m_reason
                          + "\r\nContent-Length: " + QByteArray::number(m_body.size())
                          + "\r\nConnection: close\r\n\r\n" + m_body);
            // Closes only after the pending bytes are written, so the answer is not cut short.
            socket->disconnectFromHost();
        }
        // Comes after the append, so a listener already finds the request in requests(), answered
        // or not.
        emit requestReceived();
    }
    socket->setProperty("buffer", buffer);
}

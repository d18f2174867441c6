#ifndef TESTCERTIFICATES_H
#define TESTCERTIFICATES_H

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// A throw-away certificate authority and a "localhost" server certificate it
// signed, made with the openssl tool inside a folder the test owns, so that
// no private key ever lives in the repository.
class TestCertificates
{
public:
    // Writes ca.pem, server.pem and server.key below `folder`.
    bool generate(const QString &folder);

    QString errorString() const { return m_errorString; }
    QSslCertificate caCertificate() const { return m_caCertificate; }
    QString caCertificateFile() const { return m_caCertificateFile; }
    QSslCertificate serverCertificate() const { return m_serverCertificate; }
    QSslKey serverKey() const { return m_serverKey; }

    // Makes every later request of this process trust the authority.
    void trustInThisProcess() const;

private:
    bool openssl(const QString &folder, const QStringList &arguments);

    QString m_errorString;
    QSslCertificate m_caCertificate;
    QString m_caCertificateFile;
    QSslCertificate m_serverCertificate;
    QSslKey m_serverKey;
};

#endif // TESTCERTIFICATES_H

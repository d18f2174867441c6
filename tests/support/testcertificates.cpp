/*
 * Runs the openssl tool three times in one folder: for a self-signed authority, for a server key
 * with its signing request, and for the server certificate signed by that authority. The files are
 * read into Qt types only after all three runs succeed; a failure leaves its text in
 * errorString(). trustInThisProcess() uses the authority loaded here, so generate() has to succeed
 * first.
 */
#include "testcertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array and so a null certificate or key, which generate()
    // catches with isNull().
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Elliptic-curve keys: generating them takes milliseconds.
const QStringList newKey = {QStringLiteral("-newkey"), QStringLiteral("ec"),
                            QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                            QStringLiteral("-nodes")};

} // namespace

bool TestCertificates::generate(const QString &folder)
{
    QDir().mkpath(folder);
    const QDir dir(folder);

    QFile extensions(dir.filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly)) {
        m_errorString = QStringLiteral("cannot write %1").arg(extensions.fileName());
        return false;
    }
    // Read by the third openssl run. Clients compare the host they asked for with subjectAltName,
    // so both the name and the address are listed.
    extensions.write("basicConstraints=CA:FALSE\n"
                     "keyUsage=critical,digitalSignature,keyEncipherment\n"
                     "extendedKeyUsage=serverAuth\n"
                     "subjectAltName=DNS:localhost,IP:127.0.0.1\n");
    extensions.close();

    // The order matters: signing needs ca.pem and ca.key from the first run and server.csr from
    // the second, and && skips the rest once one fails. The bare file names work because openssl()
    // runs in the folder. The -nodes in newKey leaves the keys without a passphrase, so no run has
    // to ask for one.
    const bool made =
        openssl(folder, QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + newKey
                + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"),
                              QStringLiteral("-out"), QStringLiteral("ca.pem"),
                              QStringLiteral("-days"), QStringLiteral("2"),
                              QStringLiteral("-subj"), QStringLiteral("/CN=Nimbo Test CA"),
                              QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                              QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")})
        && openssl(folder, QStringList{QStringLiteral("req")} + newKey
                   + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"),
                                 QStringLiteral("-out"), QStringLiteral("server.csr"),
                                 QStringLiteral("-subj"), QStringLiteral("/CN=localhost")})
        && openssl(folder, {QStringLiteral("x509"), QStringLiteral("-req"),
                            QStringLiteral("-in"), QStringLiteral("server.csr"),
                            QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                            QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                            QStringLiteral("-CAcreateserial"),
                            QStringLiteral("-days"), QStringLiteral("2"),
                            QStringLiteral("-extfile"), QStringLiteral("server.ext"),
                            QStringLiteral("-out"), QStringLiteral("server.pem")});
    if (!made)
        return false;

    m_caCertificateFile = dir.filePath(QStringLiteral("ca.pem"));
    m_caCertificate = QSslCertificate(readFile(m_caCertificateFile));
    m_serverCertificate = QSslCertificate(readFile(dir.filePath(QStringLiteral("server.pem"))));
    // A key is read with its algorithm named; Ec matches the -newkey ec above.
    m_serverKey = QSslKey(readFile(dir.filePath(QStringLiteral("server.key"))), QSsl::Ec);
    if (m_caCertificate.isNull() || m_serverCertificate.isNull() || m_serverKey.isNull()) {
        m_errorString = QStringLiteral("openssl wrote certificates Qt cannot read");
        return false;
    }
    return true;
}

void TestCertificates::trustInThisProcess() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(m_caCertificate);
    // The configuration above is a copy, so the added authority takes effect only when it is set
    // back.
    QSslConfiguration::setDefaultConfiguration(configuration);
}

bool TestCertificates::openssl(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Merged so that readAll() below also returns what openssl writes to standard error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // Catches a tool that does not start, one still running after 30 seconds, a crash and a
    // non-zero exit code.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        m_errorString = QStringLiteral("openssl %1 failed: %2 %3")
                            .arg(arguments.first(), process.errorString(),
                                 QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

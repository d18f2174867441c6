/*
 * Posts requests through NetworkManager to loopback HTTPS servers and checks three things: the
 * trace lines it logs, how often it emits allRequestsFinished, and what reached the server. Two
 * certificate sets are generated once, and only one of them is made trusted for the process, so a
 * server using the other set fails its handshake. Each test builds its own server, MessageLog,
 * manager and signal spy, then posts and lets the event loop run until the expected number of
 * signals has come. The trace order matters, because the lists are compared element by element.
 */
#include "localhttpsserver.h"
#include "messagelog.h"
#include "networkmanager.h"
#include "testcertificates.h"

#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

class tst_NetworkManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void successfulPost();
    void failedPost_data();
    void failedPost();
    void failureWhileAnotherIsOpen();

private:
    static QNetworkRequest requestTo(const QUrl &url);
    // A loopback port that nobody listens on.
    static QUrl refusingUrl();

    // Holds the files of both certificate sets. It is declared before them, so it is destroyed
    // after them.
    QTemporaryDir m_dir;
    TestCertificates m_trusted;
    TestCertificates m_untrusted;
};

void tst_NetworkManager::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(m_trusted.generate(m_dir.filePath(QStringLiteral("trusted"))), qPrintable(m_trusted.errorString()));
    QVERIFY2(m_untrusted.generate(m_dir.filePath(QStringLiteral("untrusted"))), qPrintable(m_untrusted.errorString()));
    // Trust can only be granted once the set exists, so this follows generate(). m_untrusted is
    // deliberately left out, which is what makes the "untrusted certificate" row fail.
    m_trusted.trustInThisProcess();
}

QNetworkRequest tst_NetworkManager::requestTo(const QUrl &url)
{
    QNetworkRequest request(url);
    // Without an explicit type, Qt falls back to a form encoding for a POST and prints a warning.
    // successfulPost() checks that this value arrives.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return request;
}

QUrl tst_NetworkManager::refusingUrl()
{
    // Port 0 lets the system choose a free port. Closing the probe leaves that port without a
    // listener, so a connection to it is refused at once instead of timing out.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("https://localhost:%1/hooks/events.php").arg(port));
}

void tst_NetworkManager::successfulPost()
{
    LocalHttpsServer server(m_trusted.serverCertificate(), m_trusted.serverKey());
    QVERIFY(server.start());
    MessageLog log;
    NetworkManager manager;
    QSignalSpy allFinished(&manager, &NetworkManager::allRequestsFinished);

    manager.post(requestTo(server.url(QStringLiteral("/hooks/events.php"))), "{\"a\": 1}");
    // post() logs the new count before it returns. The reply can only be handled once the event
    // loop runs, inside the QTRY_COMPARE below, so exactly one line is expected here.
    QCOMPARE(log.messages(), QStringList{QStringLiteral("Open Requests: 1")});
    QTRY_COMPARE(allFinished.count(), 1);

    QCOMPARE(log.messages(), (QStringList{QStringLiteral("Open Requests: 1"), QStringLiteral("Finished200OK"),
                                          QStringLiteral("Open Requests: 0")}));
    QCOMPARE(server.requests().size(), 1);
    const LocalHttpsServer::Request request = server.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/hooks/events.php"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
    QCOMPARE(request.body, QByteArray("{\"a\": 1}"));
}

// Every handler counts a failing reply off on its own, so `error` and
// `finished` both report an empty count.
void tst_NetworkManager::failedPost_data()
{
    // The number after "ERROR:" is Qt's network error code, not an HTTP status: a 500 answer gives
    // 401. "Finished" is followed by the HTTP status and its reason phrase, or by 0 when no HTTP
    // answer arrived.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("traces");

    QTest::newRow("connection refused") << "refused"
        << QStringList{"Open Requests: 1", "ERROR:1", "Finished0", "Open Requests: 0"};
    QTest::newRow("HTTP 500") << "status500"
        << QStringList{"Open Requests: 1", "ERROR:401", "Finished500Internal Server Error", "Open Requests: 0"};
    // " - *" stands for the descriptions of the certificate errors.
    QTest::newRow("untrusted certificate") << "untrusted"
        << QStringList{"Open Requests: 1", "SSL ERRORS:", " - *", "ERROR:6", "Finished0", "Open Requests: 0"};
}

void tst_NetworkManager::failedPost()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, traces);

    const TestCertificates &certificates = kind == QLatin1String("untrusted") ? m_untrusted : m_trusted;
    LocalHttpsServer server(certificates.serverCertificate(), certificates.serverKey());
    QVERIFY(server.start());
    server.setResponse(500, "Internal Server Error");
    // In the "refused" row the server above runs but is never addressed, so its request count has
    // to stay 0.
    const QUrl url = kind == QLatin1String("refused") ? refusingUrl() : server.url(QStringLiteral("/hooks/events.php"));

    MessageLog log;
    NetworkManager manager;
    QSignalSpy allFinished(&manager, &NetworkManager::allRequestsFinished);
    manager.post(requestTo(url), "{}");
    // A lone failing request signals twice. Waiting for the second signal ensures that the lines
    // logged after "ERROR:" are present before the lists are compared.
    QTRY_COMPARE(allFinished.count(), 2);

    QStringList messages = log.messages();
    const int firstDescription = messages.indexOf(QRegularExpression(QStringLiteral("^ - .+")));
    if (traces.contains(QStringLiteral(" - *"))) {
        QVERIFY2(firstDescription > 0, qPrintable(messages.join(QLatin1Char('\n'))));
        // Each removal moves the next description into the same index, so the index stays put. For
        // example, two descriptions at 2 and 3 are both removed at 2, then one " - *" goes in
        // there, whatever their number or wording.
        while (firstDescription < messages.size() && messages.at(firstDescription).startsWith(QLatin1String(" - ")))
            messages.removeAt(firstDescription);
        messages.insert(firstDescription, QStringLiteral(" - *"));
    }
    QCOMPARE(messages, traces);
    // Not ignored: the request never reaches a server it cannot trust.
    QCOMPARE(server.requests().size(), kind == QLatin1String("status500") ? 1 : 0);
}

void tst_NetworkManager::failureWhileAnotherIsOpen()
{
    // This server accepts the request but leaves it unanswered, so the second post adds neither a
    // trace nor a signal of its own during the test.
    LocalHttpsServer hungServer(m_trusted.serverCertificate(), m_trusted.serverKey());
    QVERIFY(hungServer.start());
    hungServer.setAnswering(false);

    MessageLog log;
    NetworkManager manager;
    QSignalSpy allFinished(&manager, &NetworkManager::allRequestsFinished);
    manager.post(requestTo(refusingUrl()), "{}");
    manager.post(requestTo(hungServer.url(QStringLiteral("/hooks/events.php"))), "{}");

    // Both posts happen before the event loop runs, so the count reaches 2 first. The refused
    // request then takes it to 1 in the error handler and to 0 in the finished handler, which
    // gives one signal here where failedPost() sees two.
    QTRY_COMPARE(allFinished.count(), 1);
    QCOMPARE(log.messages().mid(0, 5), (QStringList{"Open Requests: 1", "Open Requests: 2", "ERROR:1",
                                                    "Finished0", "Open Requests: 0"}));
    // The second request is still in flight while the count says none is.
    QTRY_COMPARE(hungServer.requests().size(), 1);
    QCOMPARE(allFinished.count(), 1);
}

QTEST_MAIN(tst_NetworkManager)
#include "tst_networkmanager.moc"

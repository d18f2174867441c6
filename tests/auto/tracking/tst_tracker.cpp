/*
 * Runs Tracker against a loopback HTTPS server and checks the JSON it posts, its signature, the
 * choice of endpoint and the way it ends the application. init() starts a new server for every
 * test and data row and puts its address in NIMBO_EVENT_URL, which leads the tracker there. Events
 * travel from trackEvent() through NetworkManager to the server, where postedEvent() reads them
 * back. The last two tests run the real event loop and use its exit code to tell who ended it: 0
 * for the tracker, 7 for the test itself.
 */
#include "localhttpsserver.h"
#include "messagelog.h"
#include "networkmanager.h"
#include "platformutils.h"
#include "testcertificates.h"
#include "tracker.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

class tst_Tracker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void eventBody();
    void securityDataIsNewEveryTime();
    void userIsSetOnce();
    void endpointOverride_data();
    void endpointOverride();
    void lastWindowClosed_data();
    void lastWindowClosed();
    void exitWithHungEndpoint();

private:
    // The index must be below the number of requests received, so callers first wait for or check
    // that number. A body that is not a JSON object comes back as an empty object.
    QJsonObject postedEvent(int index) const;

    QTemporaryDir m_dir;
    TestCertificates m_certificates;
    QScopedPointer<LocalHttpsServer> m_server;
};

void tst_Tracker::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(m_certificates.generate(m_dir.path()), qPrintable(m_certificates.errorString()));
    m_certificates.trustInThisProcess();
}

void tst_Tracker::init()
{
    // Replacing the server drops the requests recorded by the previous test, so counts and indexes
    // start from zero.
    m_server.reset(new LocalHttpsServer(m_certificates.serverCertificate(), m_certificates.serverKey()));
    QVERIFY(m_server->start());
    // This also replaces whatever value endpointOverride() left in the environment.
    qputenv("NIMBO_EVENT_URL", m_server->url(QStringLiteral("/hooks/events.php")).toEncoded());
}

QJsonObject tst_Tracker::postedEvent(int index) const
{
    return QJsonDocument::fromJson(m_server->requests().at(index).body).object();
}

void tst_Tracker::eventBody()
{
    MessageLog log;
    NetworkManager manager;
    Tracker tracker(&manager);
    QSignalSpy allFinished(&manager, &NetworkManager::allRequestsFinished);

    tracker.trackEvent(QStringLiteral("Started SDK SampleLauncher"));
    QTRY_COMPARE(allFinished.count(), 1);
    QCOMPARE(log.messages(), (QStringList{"Open Requests: 1", "Finished200OK", "Open Requests: 0"}));

    QCOMPARE(m_server->requests().size(), 1);
    const LocalHttpsServer::Request request = m_server->requests().first();
    QCOMPARE(request.path, QByteArray("/hooks/events.php"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));

    const QString data = postedEvent(0).value(QStringLiteral("security_data")).toString();
    // The data must be 32 lowercase hex digits. The expected hash is the MD5, in hex, of those
    // digits as text followed directly by the key.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(data).hasMatch(), qPrintable(data));
    const QByteArray hash = QCryptographicHash::hash(data.toLatin1() + NIMBO_TRACKING_KEY,
                                                     QCryptographicHash::Md5).toHex();

    // The exact text, indentation and key order included, as the server reads it.
    const QString details = QStringLiteral("Linux ") + QSysInfo::prettyProductName();
    // Qt writes object keys in sorted order with four spaces per level, which fixes the order seen
    // here. "-10" is the user name sent when setUser() has not been called. Any change to a field
    // name or value changes this text.
    const QByteArray expected = QByteArray(
        "{\n"
        "    \"body\": {\n"
        "        \"event\": \"Started SDK SampleLauncher\",\n"
        "        \"properties\": {\n"
        "            \"platform\": \"Linux\",\n"
        "            \"platformDetails\": \"") + details.toUtf8() + "\"\n"
        "        },\n"
        "        \"user_name\": \"-10\"\n"
        "    },\n"
        "    \"security_data\": \"" + data.toLatin1() + "\",\n"
        "    \"security_hash\": \"" + hash + "\",\n"
        "    \"type\": \"track\"\n"
        "}\n";
    QCOMPARE(request.body, expected);

    // The key signs the event but never travels or shows in the log.
    QVERIFY(!request.body.contains(NIMBO_TRACKING_KEY));
    QVERIFY(!log.messages().join(QLatin1Char('\n')).contains(QLatin1String(NIMBO_TRACKING_KEY)));
}

void tst_Tracker::securityDataIsNewEveryTime()
{
    NetworkManager manager;
    Tracker tracker(&manager);
    tracker.trackEvent(QStringLiteral("one"));
    tracker.trackEvent(QStringLiteral("two"));
    QTRY_COMPARE(m_server->requests().size(), 2);

    // The two posts may arrive in either order, so each event's hash is checked against its own
    // data. A set size of 2 then shows that the data differed.
    QSet<QString> seen;
    for (int i = 0; i < 2; ++i) {
        const QJsonObject event = postedEvent(i);
        const QString data = event.value(QStringLiteral("security_data")).toString();
        const QByteArray hash = QCryptographicHash::hash(data.toLatin1() + NIMBO_TRACKING_KEY,
                                                         QCryptographicHash::Md5).toHex();
        QCOMPARE(event.value(QStringLiteral("security_hash")).toString().toLatin1(), hash);
        seen.insert(data);
    }
    QCOMPARE(seen.size(), 2);
}

void tst_Tracker::userIsSetOnce()
{
    NetworkManager manager;
    Tracker tracker(&manager);
    // An empty name does not count as setting the user: "before" still goes out with "-10", and
    // "alice" is accepted afterwards. "bob" comes too late and is ignored.
    tracker.setUser(QString());
    tracker.trackEvent(QStringLiteral("before"));
    tracker.setUser(QStringLiteral("alice"));
    tracker.setUser(QStringLiteral("bob"));
    tracker.trackEvent(QStringLiteral("after"));
    QTRY_COMPARE(m_server->requests().size(), 2);

    QStringList users;
    for (int i = 0; i < 2; ++i) {
        const QJsonObject body = postedEvent(i).value(QStringLiteral("body")).toObject();
        users << body.value(QStringLiteral("event")).toString() + QLatin1Char('=')
                     + body.value(QStringLiteral("user_name")).toString();
    }
    // Arrival order is not fixed, so each event is paired with its user and the pairs are sorted
    // before the comparison.
    users.sort();
    QCOMPARE(users, (QStringList{"after=alice", "before=-10"}));
}

void tst_Tracker::endpointOverride_data()
{
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<bool>("taken");

    // The empty value stands for no override. Otherwise https is taken for any host and plain http
    // only for this machine. The last row shows that the whole host name has to match, not just
    // its beginning.
    QTest::newRow("unset") << QByteArray() << false;
    QTest::newRow("https elsewhere") << QByteArray("https://events.other.example:8443/hooks/events.php") << true;
    QTest::newRow("http on 127.0.0.1") << QByteArray("http://127.0.0.1:8080/hooks/events.php") << true;
    QTest::newRow("http on localhost") << QByteArray("http://localhost:8080/hooks/events.php") << true;
    QTest::newRow("http on ::1") << QByteArray("http://[::1]:8080/hooks/events.php") << true;
    QTest::newRow("http elsewhere") << QByteArray("http://events.other.example/hooks/events.php") << false;
    QTest::newRow("http on a name that only starts like loopback") << QByteArray("http://127.0.0.1.other.example/") << false;
}

void tst_Tracker::endpointOverride()
{
    QFETCH(QByteArray, environment);
    QFETCH(bool, taken);

    qputenv("NIMBO_EVENT_URL", environment);
    // ignoreMessage() also fails the test when the message does not appear, so a rejected address
    // must produce this warning and not just be dropped.
    if (!environment.isEmpty() && !taken)
        QTest::ignoreMessage(QtWarningMsg, "Tracker: NIMBO_EVENT_URL is neither https nor on this machine, "
                                           "using the built-in endpoint");
    // The macro NIMBO_EVENT_URL is the built-in address; the environment variable of the same name
    // is the override.
    QCOMPARE(Tracker::eventUrl(), taken ? QString::fromLatin1(environment) : QStringLiteral(NIMBO_EVENT_URL));
}

void tst_Tracker::lastWindowClosed_data()
{
    QTest::addColumn<bool>("sampleWindow");
    QTest::addColumn<bool>("exits");

    QTest::newRow("the launcher's window alone") << false << true;
    QTest::newRow("a hidden sample window still exists") << true << false;
}

// Runs the application's own event loop, where Qt reports the last window
// closing as it does in the launcher, and tells whether the tracker quit it.
void tst_Tracker::lastWindowClosed()
{
    QFETCH(bool, sampleWindow);
    QFETCH(bool, exits);

    QWindow launcherWindow;
    launcherWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&launcherWindow));
    // The sample window is created but never shown. Its mere existence must keep the tracker from
    // ending the application.
    std::unique_ptr<QWindow> sample(sampleWindow ? new QWindow : nullptr);
    // Keeps Qt's default quit out of the way, so only the tracker's counts.
    if (!exits)
        QGuiApplication::setQuitOnLastWindowClosed(false);

    NetworkManager manager;
    // Connected before the tracker: this asks for 7, the tracker's quit
    // then overrides it with 0.
    connect(&manager, &NetworkManager::allRequestsFinished, qApp, [] { QCoreApplication::exit(7); });
    Tracker tracker(&manager);

    // The zero timer delays the close until exec() is running, since an exit requested before that
    // has no effect. With a sample window nothing else would end the loop, so an ordinary event is
    // sent: its completion triggers exit(7), and getting 7 back shows that the tracker did not
    // quit.
    QTimer::singleShot(0, &launcherWindow, [&] {
        launcherWindow.close();
        if (!exits)
            tracker.trackEvent(QStringLiteral("still running"));
    });
    QCOMPARE(QCoreApplication::exec(), exits ? 0 : 7);

    // Exactly one request is allowed, so an exit event sent in addition to "still running" would
    // fail here.
    QCOMPARE(m_server->requests().size(), 1);
    const QString event = postedEvent(0).value(QStringLiteral("body")).toObject().value(QStringLiteral("event")).toString();
    QCOMPARE(event, exits ? QStringLiteral("Exited SDK SampleLauncher") : QStringLiteral("still running"));
    // The setting belongs to the whole process and would carry over into the next test.
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

void tst_Tracker::exitWithHungEndpoint()
{
    // The server takes the exit event but never replies, so allRequestsFinished cannot be what
    // ends the loop.
    m_server->setAnswering(false);
    QWindow launcherWindow;
    launcherWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&launcherWindow));
    NetworkManager manager;
    Tracker tracker(&manager);
    QElapsedTimer clock;
    clock.start();

    QTimer::singleShot(0, &launcherWindow, &QWindow::close);
    QTimer giveUp;
    connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
    // The fallback is set well above the 10-second limit checked below, so the two failures look
    // different. A tracker that never quits gives 7 after 20 seconds, while one that quits after
    // 12 gives 0 but fails the time check.
    giveUp.start(20000);
    // The tracker's own deadline lets the process go although nothing answers.
    QCOMPARE(QCoreApplication::exec(), 0);
    // The exit event must have reached the server before the tracker gave up waiting for its
    // answer.
    QCOMPARE(m_server->requests().size(), 1);
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

QTEST_MAIN(tst_Tracker)
#include "tst_tracker.moc"

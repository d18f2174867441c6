#include "localhttpsserver.h"
#include "xwindowdriver.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {
const quint32 escapeKeysym = 0xff1b;
}

// The launcher's start and exit events, end to end: the real executable and
// its real window on the test display, posting to a local endpoint.
//
// The launcher trusts only the system's authorities, which a test cannot
// extend, so the endpoint here is plain HTTP on loopback; HTTPS and the
// event bodies are checked in-process by tst_networkmanager and tst_tracker.
class tst_LauncherExit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void closingTheWindowReportsTheExit();
    void deadEndpoint_data();
    void deadEndpoint();
    void escapeQuitsWithoutExitEvent();
    void failingAppEventEndpointIsIgnored();

private:
    void startLauncher(const QUrl &endpoint, const QUrl &appEventEndpoint = QUrl());
    QStringList postedEvents() const;
    // The launcher's mapped window; 0 when it never appears.
    quint32 launcherWindow();

    XWindowDriver m_display;
    QScopedPointer<LocalHttpsServer> m_server;
    QScopedPointer<QProcess> m_launcher;
};

void tst_LauncherExit::initTestCase()
{
    QVERIFY2(m_display.isConnected(), "needs an X display");
}

void tst_LauncherExit::init()
{
    m_server.reset(new LocalHttpsServer(QSslCertificate(), QSslKey()));
    m_server->setEncrypted(false);
    QVERIFY(m_server->start());
}

void tst_LauncherExit::cleanup()
{
    if (m_launcher && m_launcher->state() != QProcess::NotRunning) {
        m_launcher->kill();
        m_launcher->waitForFinished();
    }
    m_launcher.reset();
}

void tst_LauncherExit::startLauncher(const QUrl &endpoint, const QUrl &appEventEndpoint)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NIMBO_EVENT_URL"), endpoint.toString());
    if (!appEventEndpoint.isEmpty())
        environment.insert(QStringLiteral("NIMBO_APPEVENT_URL"), appEventEndpoint.toString());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    m_launcher.reset(new QProcess);
    m_launcher->setProcessEnvironment(environment);
    m_launcher->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_launcher->setWorkingDirectory(QStringLiteral(NIMBO_BINARY_DIR "/bin"));
    m_launcher->start(QStringLiteral(NIMBO_BINARY_DIR "/bin/NimboSampleLauncher"), QStringList());
    QVERIFY2(m_launcher->waitForStarted(), qPrintable(m_launcher->errorString()));
}

QStringList tst_LauncherExit::postedEvents() const
{
    QStringList events;
    const QList<LocalHttpsServer::Request> requests = m_server->requests();
    for (const LocalHttpsServer::Request &request : requests) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("body")).toObject();
        events << body.value(QStringLiteral("event")).toString();
    }
    return events;
}

quint32 tst_LauncherExit::launcherWindow()
{
    // Run outside the kit, the publish build invites the user to download it
    // shortly after start, in a modal box that holds back close requests and
    // keys. Answer it first, as a user would, so the launcher window is free.
    quint32 launcher = 0;
    bool invitationAnswered = false;
    const bool alone = QTest::qWaitFor([&] {
        const QList<quint32> windows = m_display.findWindows(m_launcher->processId());
        for (quint32 window : windows) {
            if (m_display.isDialog(window)) {
                m_display.requestClose(window);
                invitationAnswered = true;
            } else {
                launcher = window;
            }
        }
        return launcher && invitationAnswered && windows.size() == 1;
    }, 20000);
    return alone ? launcher : 0;
}

void tst_LauncherExit::closingTheWindowReportsTheExit()
{
    startLauncher(m_server->url(QStringLiteral("/hooks/events.php")));
    const quint32 window = launcherWindow();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(postedEvents(), QStringList{QStringLiteral("Started SDK SampleLauncher")}, 10000);

    m_display.requestClose(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_launcher->state(), QProcess::NotRunning, 10000);
    QCOMPARE(m_launcher->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_launcher->exitCode(), 0);
    QCOMPARE(postedEvents(), (QStringList{QStringLiteral("Started SDK SampleLauncher"),
                                          QStringLiteral("Exited SDK SampleLauncher")}));
}

void tst_LauncherExit::deadEndpoint_data()
{
    QTest::addColumn<bool>("refusing");
    QTest::newRow("connection refused") << true;
    QTest::newRow("never answers") << false;
}

void tst_LauncherExit::deadEndpoint()
{
    QFETCH(bool, refusing);

    const QUrl endpoint = m_server->url(QStringLiteral("/hooks/events.php"));
    if (refusing)
        m_server->close();
    else
        m_server->setAnswering(false);

    startLauncher(endpoint);
    const quint32 window = launcherWindow();
    QVERIFY(window);
    if (!refusing)
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 1, 10000);

    QElapsedTimer clock;
    clock.start();
    m_display.requestClose(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_launcher->state(), QProcess::NotRunning, 10000);
    QCOMPARE(m_launcher->exitCode(), 0);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void tst_LauncherExit::escapeQuitsWithoutExitEvent()
{
    startLauncher(m_server->url(QStringLiteral("/hooks/events.php")));
    const quint32 window = launcherWindow();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(postedEvents(), QStringList{QStringLiteral("Started SDK SampleLauncher")}, 10000);

    QVERIFY(m_display.pressKey(window, escapeKeysym));
    QTRY_COMPARE_WITH_TIMEOUT(m_launcher->state(), QProcess::NotRunning, 10000);
    QCOMPARE(m_launcher->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_launcher->exitCode(), 0);
    QCOMPARE(postedEvents(), QStringList{QStringLiteral("Started SDK SampleLauncher")});
}

// The launcher's own app events go to an endpoint that answers every one with
// a server error: the answers are dropped quietly and the launcher lives on.
void tst_LauncherExit::failingAppEventEndpointIsIgnored()
{
    LocalHttpsServer appEvents{QSslCertificate(), QSslKey()};
    appEvents.setEncrypted(false);
    appEvents.setResponse(500, "Internal Server Error", QByteArray(4096, 'x'));
    QVERIFY(appEvents.start());

    startLauncher(m_server->url(QStringLiteral("/hooks/events.php")),
                  appEvents.url(QStringLiteral("/appevents.php")));
    const quint32 window = launcherWindow();
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(appEvents.requests().size() >= 2, 10000);
    // Answered, yet still running: a request the analytics dropped raises
    // no crash later either, as the close below shows.
    QTRY_COMPARE_WITH_TIMEOUT(postedEvents(), QStringList{QStringLiteral("Started SDK SampleLauncher")}, 10000);
    QCOMPARE(m_launcher->state(), QProcess::Running);

    m_display.requestClose(window);
    QTRY_COMPARE_WITH_TIMEOUT(m_launcher->state(), QProcess::NotRunning, 10000);
    QCOMPARE(m_launcher->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_launcher->exitCode(), 0);
    QCOMPARE(postedEvents(), (QStringList{QStringLiteral("Started SDK SampleLauncher"),
                                          QStringLiteral("Exited SDK SampleLauncher")}));
}

QTEST_MAIN(tst_LauncherExit)
#include "tst_launcherexit.moc"

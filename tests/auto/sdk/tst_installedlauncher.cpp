/*
 * Runs the installed launcher and one installed sample as child processes and checks them from
 * outside, by the events they post and the windows they show. initTestCase() starts a local server
 * without encryption, start() points a child's event URLs at it, and appEvent() searches the
 * requests that arrived. Each test waits for its process to start, then for an event or a window,
 * and ends by asking that window to close. The processes are kept in m_processes, so cleanup() can
 * end them even when a check failed halfway.
 */
#include "localhttpsserver.h"
#include "xwindowdriver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString prefix = QStringLiteral(NIMBO_TEST_PREFIX);
}

// The launcher and the samples as installed by `cmake --install`: run from
// the prefix, from an unrelated working folder, with nothing of the build
// tree around them.
class tst_InstalledLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void launcherFindsTheInstalledSamples();
    void installedSampleRunsOnTheInstalledEngine();

private:
    QProcess *start(const QString &program, const QStringList &arguments);
    QJsonObject appEvent(const QString &name) const;
    void closeAndExpectNormalExit(QProcess *process);

    XWindowDriver m_display;
    // Null certificate and key are enough, as initTestCase() turns encryption off before the
    // server starts.
    LocalHttpsServer m_server{QSslCertificate(), QSslKey()};
    QTemporaryDir m_workingDir;
    QList<QProcess *> m_processes;
};

void tst_InstalledLauncher::initTestCase()
{
    QVERIFY2(m_display.isConnected(), "needs an X display");
    QVERIFY2(QFileInfo(prefix + "/bin/NimboSampleLauncher").isExecutable(),
             "the kit is installed by the sdk_installedgame test");
    // Both endpoints on loopback, so the installed launcher reports to us.
    m_server.setEncrypted(false);
    QVERIFY(m_server.start());
    QVERIFY(m_workingDir.isValid());
}

void tst_InstalledLauncher::cleanup()
{
    for (QProcess *process : qAsConst(m_processes)) {
        // A test that failed halfway leaves its child running. It is ended first, because deleting
        // a QProcess that still runs gives a warning.
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
        delete process;
    }
    m_processes.clear();
}

QProcess *tst_InstalledLauncher::start(const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NIMBO_EVENT_URL"), m_server.url(QStringLiteral("/hooks/events.php")).toString());
    environment.insert(QStringLiteral("NIMBO_APPEVENT_URL"), m_server.url(QStringLiteral("/appevents.php")).toString());
    // The windows are looked up through X, so this overrides any other platform the environment
    // asks for.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    auto *process = new QProcess;
    // Recorded before it is started, so cleanup() deletes it even if it never runs; callers must
    // not delete it.
    m_processes << process;
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setWorkingDirectory(m_workingDir.path());
    process->start(program, arguments);
    return process;
}

// Returns the first record with this event name, or an empty object while there is none, so
// callers can poll it. A body that is not a JSON object reads as empty and does not match.
QJsonObject tst_InstalledLauncher::appEvent(const QString &name) const
{
    const QList<LocalHttpsServer::Request> requests = m_server.requests();
    for (const LocalHttpsServer::Request &request : requests) {
        if (!request.path.startsWith("/appevents.php"))
            continue;
        const QJsonObject record = QJsonDocument::fromJson(request.body).object();
        if (record.value(QStringLiteral("event")).toString() == name)
            return record;
    }
    return QJsonObject();
}

// A failed check returns from this helper only, not from the test, so the tests call it last.
void tst_InstalledLauncher::closeAndExpectNormalExit(QProcess *process)
{
    // The search goes by process id, so the started program itself must own the window; 0 means
    // there is none.
    const quint32 window = m_display.findWindow(process->processId());
    QVERIFY(window);
    m_display.requestClose(window);
    // Exit status and code are only meaningful once the process has ended.
    QTRY_COMPARE_WITH_TIMEOUT(process->state(), QProcess::NotRunning, 10000);
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
}

void tst_InstalledLauncher::launcherFindsTheInstalledSamples()
{
    // Through the link in bin/, as a user types it.
    QProcess *launcher = start(prefix + "/bin/NimboSampleLauncher", {});
    QVERIFY2(launcher->waitForStarted(), qPrintable(launcher->errorString()));

    QTRY_VERIFY_WITH_TIMEOUT(!appEvent(QStringLiteral("Started SampleLauncher App")).isEmpty(), 20000);
    const QJsonObject properties = appEvent(QStringLiteral("Started SampleLauncher App"))
                                       .value(QStringLiteral("properties")).toObject();
    // Found Examples/Nimbo above itself: it knows it runs from the kit.
    QCOMPARE(properties.value(QStringLiteral("runFromNimboSDK")), QJsonValue(true));

    // Run from the kit there is no download invitation, so the window is
    // the only one and takes the close request at once.
    QTRY_VERIFY_WITH_TIMEOUT(m_display.findWindow(launcher->processId()) != 0, 10000);
    QCOMPARE(m_display.findWindows(launcher->processId()).size(), 1);
    closeAndExpectNormalExit(launcher);
}

void tst_InstalledLauncher::installedSampleRunsOnTheInstalledEngine()
{
    const QString sample = prefix + "/share/nimbo/Examples/Nimbo/examples/PhysicsShapes/Main.qml";
    QVERIFY(QFileInfo::exists(sample));
    QProcess *game = start(prefix + "/bin/nimbo-run", {sample});
    QVERIFY2(game->waitForStarted(), qPrintable(game->errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(m_display.findWindow(game->processId()) != 0, 20000);
    QCOMPARE(game->state(), QProcess::Running);
    closeAndExpectNormalExit(game);
}

QTEST_GUILESS_MAIN(tst_InstalledLauncher)
#include "tst_installedlauncher.moc"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

// What apps save survives a restart, and a crash in the middle of a save
// leaves the previous save whole: a real process saves through the engine
// (Storage's SQLite, fileUtils.writeFile) and is killed while a save is on
// its way to the disk.
class tst_CrashSafeSaving : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void killedInTheMiddleOfASave_data();
    void killedInTheMiddleOfASave();

private:
    QProcessEnvironment childEnvironment() const;
    void startSaver(QProcess &saver, const QString &target, const QString &mode, int first) const;
    // Runs the saver to its end and returns what it reported.
    QString runSaver(const QString &target, const QString &mode, int first = 0) const;
    bool isStopped(qint64 pid) const;
    bool isInTheMiddleOfASave(const QString &target, qint64 pid) const;

    std::unique_ptr<QTemporaryDir> m_home;
};

void tst_CrashSafeSaving::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(QDir(m_home->path()).mkdir(QStringLiteral("runtime")));
    QFile::setPermissions(m_home->filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner
                              | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A home of its own: the database below its data folder, the saved files
// below its documents folder.
QProcessEnvironment tst_CrashSafeSaving::childEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home->filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

void tst_CrashSafeSaving::startSaver(QProcess &saver, const QString &target, const QString &mode, int first) const
{
    saver.setProcessEnvironment(childEnvironment());
    saver.setProcessChannelMode(QProcess::MergedChannels);
    saver.start(QStringLiteral(NIMBO_BINARY_DIR "/bin/nimbo-run"),
                {QStringLiteral(NIMBO_TEST_DATA_DIR "/saver.qml"), target, mode, QString::number(first)});
}

QString tst_CrashSafeSaving::runSaver(const QString &target, const QString &mode, int first) const
{
    QProcess saver;
    startSaver(saver, target, mode, first);
    if (!saver.waitForFinished(120000) || saver.exitCode() != 0)
        qWarning("the saver did not end well");
    const QRegularExpressionMatch report
        = QRegularExpression(QStringLiteral("saver: (.*)")).match(QString::fromUtf8(saver.readAll()));
    return report.hasMatch() ? report.captured(1) : QString();
}

bool tst_CrashSafeSaving::isStopped(qint64 pid) const
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) S ...": the state follows the name's closing parenthesis.
    const QByteArray line = status.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "T";
}

// SQLite keeps its rollback journal only while a transaction writes; the
// file save holds its new text open until it replaces the old one.
bool tst_CrashSafeSaving::isInTheMiddleOfASave(const QString &target, qint64 pid) const
{
    if (target == QLatin1String("storage")) {
        QDirIterator files(m_home->path(), {QStringLiteral("*-journal")}, QDir::Files | QDir::Hidden,
                          QDirIterator::Subdirectories);
        return files.hasNext();
    }
    const QString documents = m_home->filePath(QStringLiteral("Documents/"));
    QDirIterator descriptors(QStringLiteral("/proc/%1/fd").arg(pid), QDir::Files | QDir::System);
    while (descriptors.hasNext()) {
        const QFileInfo descriptor(descriptors.next());
        if (!descriptor.symLinkTarget().startsWith(documents))
            continue;
        // Some of the new text is written already.
        QFile info(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid).arg(descriptor.fileName()));
        if (info.open(QIODevice::ReadOnly)
            && QRegularExpression(QStringLiteral("pos:\\s*[1-9]")).match(QString::fromLatin1(info.readAll())).hasMatch())
            return true;
    }
    return false;
}

void tst_CrashSafeSaving::killedInTheMiddleOfASave_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("Storage") << QStringLiteral("storage");
    QTest::newRow("fileUtils.writeFile") << QStringLiteral("file");
}

void tst_CrashSafeSaving::killedInTheMiddleOfASave()
{
    QFETCH(QString, target);

    QCOMPARE(runSaver(target, QStringLiteral("load")), QStringLiteral("loaded nothing"));
    QCOMPARE(runSaver(target, QStringLiteral("save-once"), 1), QStringLiteral("saved 1"));
    QCOMPARE(runSaver(target, QStringLiteral("load")), QStringLiteral("loaded 1"));

    // Saves one generation after the other until it is caught in the middle
    // of one: stopped, so what is seen is what it was doing, then killed.
    QProcess saver;
    startSaver(saver, target, QStringLiteral("save-forever"), 2);
    QVERIFY(saver.waitForStarted());
    const qint64 pid = saver.processId();
    QElapsedTimer patience;
    patience.start();
    bool caught = false;
    while (!caught && saver.state() == QProcess::Running && patience.elapsed() < 120000) {
        ::kill(pid, SIGSTOP);
        // Looked at closely: the window of a save is a few milliseconds wide.
        while (!isStopped(pid) && saver.state() == QProcess::Running)
            QThread::usleep(100);
        caught = isInTheMiddleOfASave(target, pid);
        ::kill(pid, caught ? SIGKILL : SIGCONT);
        if (!caught)
            QTest::qWait(1);
    }
    QVERIFY2(caught, "the saver was never seen in the middle of a save");
    QVERIFY(saver.waitForFinished());
    QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

    // The save that was cut off is gone; the last one that ended loads whole.
    int lastSaved = 1;
    QRegularExpressionMatchIterator saves
        = QRegularExpression(QStringLiteral("saver: saved (\\d+)")).globalMatch(QString::fromUtf8(saver.readAll()));
    while (saves.hasNext())
        lastSaved = saves.next().captured(1).toInt();
    QCOMPARE(runSaver(target, QStringLiteral("load")), QStringLiteral("loaded %1").arg(lastSaved));

    // Saving goes on from there as before.
    const int next = lastSaved + 1;
    QCOMPARE(runSaver(target, QStringLiteral("save-once"), next), QStringLiteral("saved %1").arg(next));
    QCOMPARE(runSaver(target, QStringLiteral("load")), QStringLiteral("loaded %1").arg(next));
}

QTEST_GUILESS_MAIN(tst_CrashSafeSaving)
#include "tst_crashsafesaving.moc"

/*
 * Runs the samples through a small pool of workers, each with at most one child process at a time.
 * The children are this same program started with --run-one, and their exit code and output decide
 * the verdict. check sets up the displays, gives each worker a first sample, then loops on events:
 * an ended child is reported, deleted and replaced by the next sample. m_next is the shared
 * position in the sample list, and everything runs in one thread, so it needs no lock.
 */
#include "checkrunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

namespace {

// A sample that runs far longer than its few seconds hangs.
const int childTimeoutMs = 90 * 1000;

// One shared stream keeps the output of all callers in order; two buffered streams on stdout could
// interleave.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

} // namespace

// After a check with displays of its own the servers are still running, and they end here.
CheckRunner::~CheckRunner()
{
    stopDisplays();
}

void CheckRunner::stopDisplays()
{
    for (Worker &worker : m_workers) {
        if (!worker.server)
            continue;
        // A polite end lets the server remove its lock file and socket; deleting the QProcess
        // kills one that outlasts the 3 seconds.
        worker.server->terminate();
        worker.server->waitForFinished(3000);
        delete worker.server;
        worker.server = nullptr;
        worker.display.clear();
    }
}

bool CheckRunner::check(const QList<LaunchableSample> &samples)
{
    m_samples = samples;
    m_workers = QList<Worker>();
    // Never more workers than samples, and at least one: 4 jobs for 2 samples give 2, while 0 jobs
    // or an empty list give 1.
    const int jobs = qBound(1, m_options.jobs, qMax(1, samples.size()));
    for (int i = 0; i < jobs; ++i)
        m_workers.append(Worker());
    if (!startDisplays()) {
        // Windows side by side on one display would take the focus from each other.
        stopDisplays();
        // The one worker left has an empty display, so its children inherit DISPLAY from this
        // process.
        while (m_workers.size() > 1)
            m_workers.removeLast();
    }
    if (!m_options.picturesFolder.isEmpty())
        QDir().mkpath(m_options.picturesFolder);

    int failed = 0;
    QEventLoop loop;
    int running = 0;
    for (Worker &worker : m_workers) {
        startNext(worker);
        // With no sample left startNext leaves child null, so running counts only real children.
        if (worker.child)
            ++running;
    }
    // A child's end is an event of its own, so waiting for events sees it.
    while (running > 0) {
        loop.processEvents(QEventLoop::WaitForMoreEvents);
        // One wake-up may stand for several ended children, or for none, so all workers are looked
        // at.
        for (Worker &worker : m_workers) {
            if (!worker.child || worker.child->state() != QProcess::NotRunning)
                continue;
            if (!report(worker))
                ++failed;
            delete worker.child;
            worker.child = nullptr;
            // The freed worker goes on at once; running drops only when the list is used up.
            startNext(worker);
            if (!worker.child)
                --running;
        }
    }

    out() << "nimbo-check: " << m_samples.size() << " samples, " << (m_samples.size() - failed) << " healthy, "
          << failed << " failed\n";
    out().flush();
    return failed == 0;
}

// True only when every worker has a display. On failure some servers may already run, and the
// caller stops them.
bool CheckRunner::startDisplays()
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty() || m_workers.size() < 2)
        return false;
    for (Worker &worker : m_workers) {
        worker.server = new QProcess;
        // -displayfd: the server picks a free display and writes its number.
        worker.server->start(server, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                      QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!worker.server->waitForStarted(5000))
            return false;
        // The number counts only once its line is complete, as it may arrive in pieces.
        while (!worker.server->canReadLine()) {
            if (!worker.server->waitForReadyRead(10000))
                return false;
        }
        const QString number = QString::fromLatin1(worker.server->readLine()).trimmed();
        if (number.isEmpty())
            return false;
        worker.display = QLatin1Char(':') + number;
    }
    return true;
}

void CheckRunner::startNext(Worker &worker)
{
    if (m_next >= m_samples.size())
        return;
    worker.sample = m_next++;
    const LaunchableSample &sample = m_samples.at(worker.sample);

    // A home of its own, so no sample starts with what an earlier run stored.
    const QString home = m_homes.filePath(QString::number(worker.sample));
    QDir().mkpath(home + QStringLiteral("/runtime"));
    // The XDG rules want the runtime folder open to its owner alone, and Qt warns when it is not.
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    // Inherited values would take precedence over HOME and lead the sample back to the user's real
    // folders.
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.remove(QStringLiteral("XDG_CACHE_HOME"));
    if (!worker.display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), worker.display);

    QStringList arguments{QStringLiteral("--run-one"), sample.mainFile.toString(),
                          QStringLiteral("--seconds"), QString::number(m_options.seconds)};
    if (!m_options.picturesFolder.isEmpty())
        arguments << QStringLiteral("--picture") << QDir(m_options.picturesFolder).filePath(sample.pictureName);

    worker.child = new QProcess;
    worker.child->setProcessEnvironment(environment);
    // Findings come on standard output and the log on standard error; report prints them apart.
    worker.child->setProcessChannelMode(QProcess::SeparateChannels);
    worker.child->start(QCoreApplication::applicationFilePath(), arguments);
    QProcess *child = worker.child;
    // With the child as context, deleting it cancels the timer, so the lambda never meets a dead
    // pointer.
    QTimer::singleShot(childTimeoutMs, child, [child] { child->kill(); });
}

bool CheckRunner::report(Worker &worker)
{
    const LaunchableSample &sample = m_samples.at(worker.sample);
    QProcess *child = worker.child;
    const QString findings = QString::fromLocal8Bit(child->readAllStandardOutput()).trimmed();
    const QString log = QString::fromLocal8Bit(child->readAllStandardError()).trimmed();
    QString verdict;
    // This has to be asked first: a process that never started still has a normal exit status and
    // exit code 0, and would pass. A child killed by the timeout shows up as a crash exit.
    if (child->error() == QProcess::FailedToStart)
        verdict = QStringLiteral("could not start the check's child process");
    else if (child->exitStatus() == QProcess::CrashExit)
        verdict = QStringLiteral("crashed or hung");
    else if (child->exitCode() != 0)
        verdict = QStringLiteral("failed");

    if (verdict.isEmpty()) {
        out() << "PASS " << sample.title << " (" << sample.mainFile.toString() << ")\n";
        out().flush();
        return true;
    }
    out() << "FAIL " << sample.title << " (" << sample.mainFile.toString() << "): " << verdict << "\n";
    // Empty lines are dropped from the findings but kept in the log, where they may separate
    // parts.
    for (const QString &line : findings.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out() << "    " << line << "\n";
    if (!log.isEmpty()) {
        out() << "    its log:\n";
        for (const QString &line : log.split(QLatin1Char('\n')))
            out() << "      " << line << "\n";
    }
    out().flush();
    return false;
}

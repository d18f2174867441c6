#include "samplesupervisor.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>

namespace {

const int settleMs = 200;
const int maximumErrors = 20;

} // namespace

SampleSupervisor::SampleSupervisor(QObject *parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &SampleSupervisor::filesChanged);
    const auto changed = [this] {
        // A file replaced by a new one leaves the watch list: watch again.
        watchFolder();
        m_settle.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
}

void SampleSupervisor::componentComplete()
{
    m_engine = qmlEngine(this);
    // Errors while the sample runs (a TypeError in a handler) arrive here.
    if (m_engine)
        connect(m_engine, &QQmlEngine::warnings, this, &SampleSupervisor::takeEngineWarnings);
}

void SampleSupervisor::setFolder(const QUrl &folder)
{
    if (m_folder == folder)
        return;
    m_folder = folder;
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_settle.stop();
    watchFolder();
    emit folderChanged();
}

void SampleSupervisor::forgetUnusedFiles()
{
    // The objects first, then the script values that still point at their
    // compiled files; only then is a file unused.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_engine) {
        m_engine->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_engine->trimComponentCache();
    }
}

bool SampleSupervisor::compileFolder()
{
    const QString path = m_folder.toLocalFile();
    if (!m_engine || path.isEmpty())
        return true;
    QList<QQmlError> errors;
    QDirIterator files(path, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Compiled from its text, not through the engine's cache, which still
        // holds the running version.
        QQmlComponent component(m_engine);
        component.setData(file.readAll(), QUrl::fromLocalFile(file.fileName()));
        errors += component.errors();
    }
    setErrors(errors);
    return errors.isEmpty();
}

void SampleSupervisor::takeLoadErrors(const QUrl &mainFile)
{
    if (!m_engine)
        return;
    // The failed file is still in the engine's cache, errors and all.
    QQmlComponent component(m_engine, mainFile);
    setErrors(component.errors());
}

void SampleSupervisor::clearErrors()
{
    setErrors({});
}

void SampleSupervisor::watchFolder()
{
    const QString path = m_folder.toLocalFile();
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return;
    QStringList paths{path};
    QDirIterator entries(path, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext())
        paths.append(entries.next());
    QStringList watched = m_watcher.files() + m_watcher.directories();
    QStringList missing;
    for (const QString &entry : qAsConst(paths)) {
        if (!watched.contains(entry))
            missing.append(entry);
    }
    if (!missing.isEmpty())
        m_watcher.addPaths(missing);
}

void SampleSupervisor::takeEngineWarnings(const QList<QQmlError> &warnings)
{
    // A handler that fails every frame reports the same error every frame:
    // show each once, and a screenful at most.
    bool added = false;
    for (const QQmlError &warning : warnings) {
        const QVariantMap entry = toMap(warning);
        if (!isSampleFile(warning.url()) || m_errors.size() >= maximumErrors || m_errors.contains(entry))
            continue;
        m_errors.append(entry);
        added = true;
    }
    if (added)
        emit errorsChanged();
}

void SampleSupervisor::setErrors(const QList<QQmlError> &errors)
{
    if (errors.isEmpty() && m_errors.isEmpty())
        return;
    m_errors.clear();
    for (const QQmlError &error : errors)
        m_errors.append(toMap(error));
    emit errorsChanged();
}

// The launcher's and the engine's own files come from the resources; a
// sample's lie on disk, some beside its folder (the Box2D examples' common/).
bool SampleSupervisor::isSampleFile(const QUrl &url) const
{
    return !m_folder.isEmpty() && url.isLocalFile();
}

QVariantMap SampleSupervisor::toMap(const QQmlError &error)
{
    return {{QStringLiteral("url"), error.url()},
            {QStringLiteral("fileName"), error.url().fileName()},
            {QStringLiteral("line"), error.line()},
            {QStringLiteral("column"), error.column()},
            {QStringLiteral("message"), error.description()}};
}

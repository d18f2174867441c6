#ifndef SAMPLESUPERVISOR_H
#define SAMPLESUPERVISOR_H

#include <QFileSystemWatcher>
#include <QObject>
#include <QQmlParserStatus>
#include <QTimer>
#include <QUrl>
#include <QVariantList>

class QQmlEngine;
class QQmlError;

// Keeps a launched sample in step with its files, for the launcher's
// sample loader: forgets the engine's compiled copies of them before a
// launch, watches the sample's folder while it runs, compiles changed files
// before a reload so that a broken edit never replaces a running game, and
// gathers the QML errors of the sample's files for the launcher to show.
//
// An error is a map of "url", "fileName", "line", "column" and "message".
class SampleSupervisor : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(QVariantList errors READ errors NOTIFY errorsChanged)

public:
    explicit SampleSupervisor(QObject *parent = nullptr);

    // The sample's folder, watched with everything below it; empty for none.
    QUrl folder() const { return m_folder; }
    void setFolder(const QUrl &folder);

    QVariantList errors() const { return m_errors; }

    // Completes the deletions still pending (an unloaded sample's objects)
    // and drops every compiled file that nothing uses any more, so that the
    // next load reads the sample's files from disk again. Not to be called
    // from a handler of an object that this deletes.
    Q_INVOKABLE void forgetUnusedFiles();
    // Compiles every QML file of the folder as it is on disk now, without
    // touching the running version; true when all compile. Their errors
    // become `errors`.
    Q_INVOKABLE bool compileFolder();
    // The errors of a main file that failed to load become `errors`.
    Q_INVOKABLE void takeLoadErrors(const QUrl &mainFile);
    Q_INVOKABLE void clearErrors();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void folderChanged();
    void errorsChanged();
    // A file of the folder changed; sent once for a burst of changes.
    void filesChanged();

private:
    void watchFolder();
    void takeEngineWarnings(const QList<QQmlError> &warnings);
    void setErrors(const QList<QQmlError> &errors);
    bool isSampleFile(const QUrl &url) const;
    static QVariantMap toMap(const QQmlError &error);

    QUrl m_folder;
    QVariantList m_errors;
    QFileSystemWatcher m_watcher;
    // Editors write a file in several steps: wait for the last.
    QTimer m_settle;
    QQmlEngine *m_engine = nullptr;
};

#endif // SAMPLESUPERVISOR_H

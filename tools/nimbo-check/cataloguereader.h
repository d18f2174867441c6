#ifndef CATALOGUEREADER_H
#define CATALOGUEREADER_H

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QQmlEngine;

// One sample the launcher can start: what its Launch button hands to the
// launcher window's switchSource.
struct LaunchableSample
{
    QString title;
    QUrl mainFile;
    // The file name of its picture, after the sample's folder ("weldjoint.png").
    QString pictureName;
};

// Reads the launcher's own catalogue (LauncherData.qml from the launcher's
// resources, located on disk as the launcher locates it) and lists every
// entry that has a Launch button: demos with a main file, and the runnable
// examples of every example group.
class CatalogueReader
{
public:
    // `engine` is prepared for the launcher and initialised by the engine.
    explicit CatalogueReader(QQmlEngine *engine) : m_engine(engine) {}

    QList<LaunchableSample> launchableSamples();
    QString errorString() const { return m_errorString; }

    // The folder a main file sits in names its picture: .../WeldJoint/Main.qml
    // and .../RainCatcher/qml/RainCatcherMain.qml give weldjoint.png and raincatcher.png.
    static QString pictureNameFor(const QString &mainDirectory);

private:
    void addIfLaunchable(const QVariantMap &entry, QList<LaunchableSample> &samples) const;

    QQmlEngine *m_engine;
    QString m_errorString;
};

#endif // CATALOGUEREADER_H

#ifndef CATALOGUEREADER_H
#define CATALOGUEREADER_H

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QObject;

// One sample the launcher can start: what its Launch button hands to the
// launcher window's switchSource.
struct LaunchableSample
{
    QString title;
    QUrl mainFile;
    // The file name of its picture, after the sample's folder ("weldjoint.png").
    QString pictureName;
};

// Reads the launcher's own catalogue (a LauncherData object, created from the
// launcher's resources and located on disk as the launcher locates it).
namespace CatalogueReader {

// A list property of the catalogue, or a list inside an entry, as variants.
QVariantList listOf(const QVariant &value);

// Every entry that has a Launch button: demos with a main file, and the
// runnable examples of every example group.
QList<LaunchableSample> launchableSamples(const QObject *catalogue);

// Every picture the catalogue shows: the entries' "image" and
// "imageSource", and the pictures inside their texts (<img src="...">).
QList<QUrl> pictures(const QObject *catalogue);

// The folder a main file sits in names its picture: .../WeldJoint/ and
// .../RainCatcher/ give weldjoint.png and raincatcher.png.
QString pictureNameFor(const QString &mainDirectory);

} // namespace CatalogueReader

#endif // CATALOGUEREADER_H

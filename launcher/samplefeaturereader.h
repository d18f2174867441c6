#ifndef SAMPLEFEATUREREADER_H
#define SAMPLEFEATUREREADER_H

#include <QString>
#include <QStringList>

// Finds the engine features a sample uses by reading its QML files: the
// modules it imports ("Nimbo", "QtQuick.Particles") and the QML types it
// declares objects of ("World", "RevoluteJoint"), including those of the
// folders it imports by relative path ("../common").
//
// Safe to run off the GUI thread: it touches no QObject. Sample folders are
// outside input, so it reads only regular files ending in .qml, never through
// a symbolic link, at most maxFiles of them of at most maxFileBytes each, and
// follows relative imports only into folders inside the sample's category
// folder under `samplesRoot` (demos/, examples/, ...; it may be a link).
namespace SampleFeatureReader {

constexpr int maxFiles = 200;
constexpr qint64 maxFileBytes = 512 * 1024;

// The sorted features of the sample in `folder` (a local path); empty when
// the folder cannot be read.
QStringList featuresOf(const QString &folder, const QString &samplesRoot);

// The features named by one QML text; imports by relative path go to
// `importedFolders` as they are written.
QStringList featuresOfText(const QString &qml, QStringList *importedFolders = nullptr);

} // namespace SampleFeatureReader

#endif // SAMPLEFEATUREREADER_H

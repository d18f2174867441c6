#include "samplefeaturereader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

// Comments and string literals may hold anything that looks like a type;
// blank them out (keeping line breaks) before looking for declarations.
QString withoutCommentsAndStrings(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < n ? text.at(i + 1) : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < n && text.at(i) != QLatin1Char('\n'))
                ++i;
            out.append(QLatin1Char('\n'));
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            i += 2;
            while (i + 1 < n && !(text.at(i) == QLatin1Char('*') && text.at(i + 1) == QLatin1Char('/')))
                ++i;
            ++i;
            out.append(QLatin1Char(' '));
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
            for (++i; i < n && text.at(i) != c; ++i) {
                if (text.at(i) == QLatin1Char('\\'))
                    ++i;
            }
            out.append(QLatin1String("\"\""));
        } else {
            out.append(c);
        }
    }
    return out;
}

bool isInside(const QString &path, const QString &root)
{
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

// The file's text, or a null string for anything that is not a small,
// regular, textual file of its own.
QString readSmallTextFile(const QFileInfo &info)
{
    if (info.isSymLink() || !info.isFile() || info.size() > SampleFeatureReader::maxFileBytes)
        return QString();
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The size may have changed since it was asked; read no more than allowed.
    const QByteArray bytes = file.read(SampleFeatureReader::maxFileBytes + 1);
    if (bytes.size() > SampleFeatureReader::maxFileBytes || bytes.contains('\0'))
        return QString();
    return QString::fromUtf8(bytes);
}

} // namespace

namespace SampleFeatureReader {

QStringList featuresOfText(const QString &qml, QStringList *importedFolders)
{
    static const QRegularExpression moduleImport(
        QStringLiteral("^\\s*import\\s+([A-Za-z_][\\w.]*)"), QRegularExpression::MultilineOption);
    static const QRegularExpression folderImport(
        QStringLiteral("^\\s*import\\s+\"([^\"\\n]+)\""), QRegularExpression::MultilineOption);
    // "World {", "Box2D.RevoluteJoint {", "Behavior on x {"; never "if (a) {".
    static const QRegularExpression declaration(
        QStringLiteral("(?<![\\w.])(?:[A-Za-z_]\\w*\\.)*([A-Z]\\w*)(?:\\s+on\\s+[\\w.]+)?\\s*\\{"));

    QSet<QString> found;
    auto imports = moduleImport.globalMatch(qml);
    while (imports.hasNext())
        found.insert(imports.next().captured(1));
    if (importedFolders) {
        auto folders = folderImport.globalMatch(qml);
        while (folders.hasNext())
            importedFolders->append(folders.next().captured(1));
    }
    auto declarations = declaration.globalMatch(withoutCommentsAndStrings(qml));
    while (declarations.hasNext())
        found.insert(declarations.next().captured(1));

    QStringList features = found.values();
    features.sort();
    return features;
}

QStringList featuresOf(const QString &folder, const QString &samplesRoot)
{
    if (samplesRoot.isEmpty() || folder.isEmpty())
        return {};
    const QString root = QDir::cleanPath(QDir(samplesRoot).absolutePath());
    const QString sample = QDir::cleanPath(QDir(folder).absolutePath());
    if (sample == root || !isInside(sample, root))
        return {};
    // The sample and what it imports stay inside its category folder
    // (demos/, examples/, ...), which may be a link, as in a build tree.
    const QString category = root + QLatin1Char('/') + sample.mid(root.size() + 1).section(QLatin1Char('/'), 0, 0);
    const QString bound = QFileInfo(category).canonicalFilePath();
    const QString start = QFileInfo(sample).canonicalFilePath();
    if (bound.isEmpty() || start.isEmpty() || !isInside(start, bound))
        return {};

    QSet<QString> found;
    // The sample's own folder with its sub-folders, then each imported
    // folder on its own, each at most once.
    QStringList pending{start};
    QSet<QString> visited{start};
    bool recursive = true;
    int filesRead = 0;
    while (!pending.isEmpty() && filesRead < maxFiles) {
        const QString current = pending.takeFirst();
        QDirIterator files(current, {QStringLiteral("*.qml")}, QDir::Files | QDir::NoSymLinks,
                           recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        recursive = false;
        while (files.hasNext() && filesRead < maxFiles) {
            files.next();
            const QString text = readSmallTextFile(files.fileInfo());
            ++filesRead;
            if (text.isNull())
                continue;
            QStringList importedFolders;
            for (const QString &feature : featuresOfText(text, &importedFolders))
                found.insert(feature);
            for (const QString &imported : qAsConst(importedFolders)) {
                const QString target = QFileInfo(QDir(files.fileInfo().absolutePath()), imported).canonicalFilePath();
                if (target.isEmpty() || visited.contains(target) || !isInside(target, bound)
                        || !QFileInfo(target).isDir())
                    continue;
                visited.insert(target);
                pending.append(target);
            }
        }
    }

    QStringList features = found.values();
    features.sort();
    return features;
}

} // namespace SampleFeatureReader

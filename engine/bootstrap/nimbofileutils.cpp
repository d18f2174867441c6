/*
 * Converts between names, paths and URLs, and reads, writes, copies, lists and removes files on
 * that basis. stripSchemeFromUrl() yields plain paths and getUrlByAddingSchemeToFilename() goes
 * the other way. Writing and removing pass through storagePath(), which anchors relative names in
 * the documents folder, while readFile() tries the name as given first. That folder is cached for
 * the whole process, whereas the search path list belongs to the object and is walked in order by
 * getMultiPathUrl(). Failures are reported as false or an empty value.
 */
#include "nimbofileutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace {

// Filled by defaultWritablePath(). Empty means not obtained yet, so the next call tries again.
QString s_defaultWritablePath;

const QStringList &textFileExtensions()
{
    static const QStringList extensions = {
        QStringLiteral(".txt"), QStringLiteral(".qml"), QStringLiteral(".js"),
        QStringLiteral(".key"), QStringLiteral(".json"), QStringLiteral(".xml"),
        QStringLiteral(".plist")};
    return extensions;
}

// The comparison is case-sensitive: "a.json" passes, "a.JSON" does not.
bool hasTextFileExtension(const QString &name)
{
    for (const QString &extension : textFileExtensions()) {
        if (name.endsWith(extension))
            return true;
    }
    return false;
}

// "C:" and the like: one letter and a colon, nothing longer.
bool startsWithDrive(const QString &path)
{
    // The size is tested first because at() needs a valid index; the limit of 128 leaves out
    // letters beyond ASCII.
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).unicode() < 128
        && path.at(0).isLetter();
}

// Gives search paths one spelling, so "img" and "img/" count as the same entry and a file name can
// be appended directly.
QString withTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

NimboFileUtils::NimboFileUtils(QObject *parent)
    : QObject(parent)
{
}

QString NimboFileUtils::applicationDirPath() const
{
    return QCoreApplication::applicationDirPath();
}

bool NimboFileUtils::existsFile(const QString &fileUrl)
{
    // A failed search yields an empty string, for which QFile::exists() is false.
    return QFile::exists(findFileOrDirectoryIncludingResources(fileUrl));
}

bool NimboFileUtils::existsFileWithoutAdoptions(const QString &fileUrl)
{
    return QFile::exists(fileUrl);
}

bool NimboFileUtils::existsFileOrDirectoryIncludingResources(const QString &path)
{
    return !findFileOrDirectoryIncludingResources(path).isEmpty();
}

// The path as given wins; otherwise its other form is tried, "a.png" as ":/a.png" and the reverse.
// Schemes are not stripped here, and an empty result means that neither form exists.
QString NimboFileUtils::findFileOrDirectoryIncludingResources(const QString &path)
{
    if (QFileInfo(path).exists())
        return path;

    QString candidate;
    if (path.startsWith(QLatin1String(":/"))) {
        candidate = path;
        candidate.remove(QStringLiteral(":/"));
    } else {
        candidate = QStringLiteral(":/") + path;
    }
    return QFileInfo(candidate).exists() ? candidate : QString();
}

QUrl NimboFileUtils::getUrlByAddingSchemeToFilename(const QString &file)
{
    QString text = file;
    // Must come before the plain "file:" test, which matches too: "file::/a.png" becomes
    // "qrc:/a.png".
    if (text.startsWith(QLatin1String("file::/"))) {
        text.replace(QStringLiteral("file:"), QStringLiteral("qrc"));
    } else if (text.startsWith(QLatin1String("file:")) || text.startsWith(QLatin1String("qrc:"))
               || text.startsWith(QLatin1String("assets:"))) {
        // already a URL
    } else {
        // A path: its percent signs are its own, not escapes, so the URL
        // decodes back to exactly this path.
        text.replace(QLatin1Char('%'), QLatin1String("%25"));
        // The path's own percent signs are already escaped at this point, so the "%2F" and "%3A"
        // inserted below are not escaped a second time.
        if (text.startsWith(QLatin1String(":/"))) {
            // "qrc://x" would make x a host: the second slash goes escaped.
            if (text.startsWith(QLatin1String("://")))
                text.replace(2, 1, QStringLiteral("%2F"));
            text.prepend(QStringLiteral("qrc"));
        }
        else if (text.startsWith(QLatin1Char('/'))) {
            // "/c:x" is no drive: its colon goes escaped, or the URL would
            // strip to "c:x".
            if (startsWithDrive(text.mid(1)))
                text.replace(2, 1, QStringLiteral("%3A"));
            text.prepend(QStringLiteral("file://")); // "/tmp/a" is "file:///tmp/a"
        }
        else if (startsWithDrive(text))
            text.prepend(QStringLiteral("file:///"));
        else
            text.prepend(QStringLiteral("file:")); // stays relative
    }
    return QUrl(text, QUrl::TolerantMode);
}

QString NimboFileUtils::stripSchemeFromUrl(const QUrl &filepath)
{
    return stripSchemeFromUrl(filepath.toString());
}

QString NimboFileUtils::stripSchemeFromUrl(const QString &urlString)
{
    QString text = urlString;
    // Only text that carried a scheme is percent-decoded; a plain path named "50%25.txt" keeps its
    // characters.
    bool wasUrl = false;
    if (text.startsWith(QLatin1String("qrc"))) {
        // The colon stays: "qrc:/a.png" becomes ":/a.png", the form Qt's file classes use for
        // resources.
        text.remove(0, 3);
        wasUrl = true;
    }
    if (text.startsWith(QLatin1String("file:///"))) {
        text.remove(0, 8);
        // On Unix the third slash is the root of the absolute path and stays.
        if (!startsWithDrive(text))
            text.prepend(QLatin1Char('/'));
        wasUrl = true;
    } else if (text.startsWith(QLatin1String("file:"))) {
        text.remove(0, 5);
        wasUrl = true;
    }
    // What the URL escaped ("{", "|", quotes...) is a plain character of the path.
    if (wasUrl && text.contains(QLatin1Char('%')))
        text = QUrl::fromPercentEncoding(text.toUtf8());
    return text;
}

QString NimboFileUtils::getFilenameWithoutSchemeAndResourcePath(const QUrl &filepath)
{
    // Folders inside the resource tree are kept: "qrc:/img/a.png" gives "img/a.png".
    QString text = stripSchemeFromUrl(filepath);
    if (text.startsWith(QLatin1String(":/")))
        text.remove(QStringLiteral(":/"));
    return text;
}

QString NimboFileUtils::getAbsolutePathFromUrlString(const QString &filepath)
{
    const QFileInfo info(stripSchemeFromUrl(filepath));
    // The name alone decides, the disk is not asked: without a dot "/a/b" counts as a folder and
    // comes back whole, while "/a/b.png" counts as a file and gives "/a/".
    if (!info.fileName().contains(QLatin1Char('.')))
        return info.absoluteFilePath();
    return info.absolutePath() + QLatin1Char('/');
}

QString NimboFileUtils::storagePath(const QString &file)
{
    const QString stripped = stripSchemeFromUrl(file);
    if (!QFileInfo(stripped).isRelative())
        return stripped;
    // A relative name stays below the documents folder: "..", wherever it
    // stands, may not take it out.
    const QString documents = defaultWritablePath();
    // Cleaning resolves ".." before the prefix test. With documents at "/d/docs/", "a/../b"
    // becomes "/d/docs/b" and passes, while "../x" becomes "/d/x" and is refused. The slash ending
    // the prefix also keeps out a sibling such as "/d/docs2", and the documents folder itself,
    // which cleans to "/d/docs".
    const QString path = QDir::cleanPath(documents + stripped);
    if (!path.startsWith(documents)) {
        qWarning().noquote() << "[WARNING] Path leaves the documents folder, refused:" << file;
        return QString();
    }
    // A trailing slash still names a folder.
    return stripped.endsWith(QLatin1Char('/')) ? path + QLatin1Char('/') : path;
}

bool NimboFileUtils::writeFile(const QString &file, const QString &stringData)
{
    return writeFile(file, stringData.toLocal8Bit());
}

bool NimboFileUtils::writeFile(const QString &file, const QByteArray &byteData)
{
    if (file.isEmpty()) {
        qWarning("[WARNING] writeFile - No filename specified!");
        return false;
    }

    const QString path = storagePath(file);
    if (path.isEmpty())
        return false;
    // For "/a.txt" this part is empty and there is nothing to create. A failed mkpath() only
    // warns; the open below decides the result.
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
    if (!folder.isEmpty() && !QDir().mkpath(folder))
        qWarning().noquote() << "[WARNING] Could not create directory for writing file:" << folder;

    // Written beside the target and renamed over it, so a failed write never
    // leaves a truncated file where a good one stood.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "[WARNING] File open for " + file + "did not work.";
        return false;
    }
    const qint64 written = out.write(byteData);
    // Empty data writes zero bytes and ends here too: the call returns false and an existing file
    // keeps its content.
    if (written <= 0) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

QString NimboFileUtils::readFile(const QString &file)
{
    if (file.isEmpty() || !hasTextFileExtension(file))
        return QString();

    // A file found under the name as given, for instance in the working directory, takes
    // precedence over one of the same name in the documents folder.
    QString path = stripSchemeFromUrl(file);
    if (!QFileInfo::exists(path))
        path = storagePath(file);

    // Only a regular file has an end: a FIFO blocks, a device never stops.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    QFile in(path);
    // Text mode turns "\r\n" into "\n" while reading.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // By size: a NUL inside the text is part of it, not its end.
    const QByteArray bytes = in.readAll();
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

QStringList NimboFileUtils::listFiles(const QUrl &path, const QStringList &nameFilter)
{
    const QDir folder(storagePath(getAbsolutePathFromUrlString(path.toString())));
    return folder.entryList(nameFilter, QDir::Files | QDir::Hidden, QDir::Unsorted);
}

bool NimboFileUtils::copyFile(const QString &source, const QString &destination)
{
    // Null stands for each way readFile() can decline, an unlisted extension as well as a missing
    // file. The content travels as decoded text, so the copy need not match the source byte for
    // byte.
    const QString text = readFile(stripSchemeFromUrl(source));
    if (!text.isNull())
        return writeFile(destination, text);
    // Binary sources would need getFileData, which is not available yet.
    getFileData(source);
    return false;
}

QByteArray NimboFileUtils::getFileData(const QString &filename)
{
    Q_UNUSED(filename)
    qWarning("WARNING: NimboFileUtils::getFileData() is not supported in Nimbo 2.0 yet");
    return QByteArray();
}

QUrl NimboFileUtils::getDataStorageUrl(const QString &relativePath)
{
    QString base = defaultWritablePath();
    QString relative = relativePath;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.startsWith(QLatin1Char('.')))
        relative.remove(0, 1);
    return getUrlByAddingSchemeToFilename(base + relative);
}

QUrl NimboFileUtils::getPathUrl(const QString &urlString, QObject *sourceObject)
{
    QString text = urlString;
    if (!text.startsWith(QLatin1String("qrc:")) && !text.startsWith(QLatin1String(":/"))
        && !text.startsWith(QLatin1String("assets:")) && !text.startsWith(QLatin1String("file:"))) {
        // With an object from "qrc:/qml/Main.qml", "a.png" becomes "qrc:/qml/a.png".
        text.prepend(getBasePath(sourceObject));
    }
    return getUrlByAddingSchemeToFilename(text);
}

QUrl NimboFileUtils::getPathUrl(const QString &urlString, const QUrl &sourcePath)
{
    return getUrlByAddingSchemeToFilename(getAbsolutePathFromUrlString(sourcePath.toString())
                                          + urlString);
}

QString NimboFileUtils::getBasePath(QObject *sourceObject)
{
    if (!sourceObject)
        return QString();
    // An object made outside QML has no folder of its own.
    const QQmlContext *context = QQmlEngine::contextForObject(sourceObject);
    if (!context)
        return QString();
    // The base URL is cut as text, so the result keeps its scheme: "qrc:/qml/Main.qml" gives
    // "qrc:/qml/".
    return QFileInfo(context->baseUrl().toString()).path() + QLatin1Char('/');
}

QUrl NimboFileUtils::qmlEngineBaseUrlForObject(QObject *object)
{
    const QQmlEngine *engine = object ? qmlEngine(object) : nullptr;
    return engine ? engine->baseUrl() : QUrl();
}

QString NimboFileUtils::storageLocation(NimboFileUtils::StorageLocation type)
{
    QStandardPaths::StandardLocation location;
    switch (type) {
    case HomeLocation: location = QStandardPaths::HomeLocation; break;
    case DocumentsLocation: location = QStandardPaths::DocumentsLocation; break;
    case DataLocation: location = QStandardPaths::AppLocalDataLocation; break;
    case CacheLocation: location = QStandardPaths::CacheLocation; break;
    case TempLocation: location = QStandardPaths::TempLocation; break;
    default: return QString();
    }
    const QString path = withTrailingSlash(QStandardPaths::writableLocation(location));
    // The folder is created on request, so a non-empty result names a folder that exists.
    if (!QDir().mkpath(path))
        return QString();
    return path;
}

bool NimboFileUtils::removeDir(const QString &dirName)
{
    if (dirName.isEmpty()) {
        qWarning("WARNING: no dirName given for removeDir, no removal possible");
        return false;
    }

    // The recursive calls below pass absolute paths, which storagePath() returns unchanged.
    const QString path = storagePath(dirName);
    if (path.isEmpty())
        return false;
    // A link goes as a link: what it points to is not this folder's to remove.
    const QFileInfo info(path);
    // Must precede the exists() test, which follows links: a dangling link would look like a
    // folder already gone and stay behind.
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.exists())
        return true;
    QDir dir(path);

    // Hidden and system entries must be listed too, since anything left over makes the final
    // rmdir() fail.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::NoDotAndDotDot | QDir::System | QDir::Hidden | QDir::AllDirs | QDir::Files,
        QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        const bool removed = entry.isDir() && !entry.isSymLink()
            ? removeDir(entry.absoluteFilePath())
            : QFile::remove(entry.absoluteFilePath());
        // Stops at the first failure; entries removed before it stay removed.
        if (!removed)
            return false;
    }
    return dir.rmdir(path);
}

QString NimboFileUtils::defaultWritablePath()
{
    if (!s_defaultWritablePath.isEmpty())
        return s_defaultWritablePath;
    s_defaultWritablePath = storageLocation(DocumentsLocation);
    if (s_defaultWritablePath.isEmpty())
        qWarning("WARNING: defaultWritablePath() is still empty after reading the documenstLocation storage!");
    return s_defaultWritablePath;
}

QString NimboFileUtils::cropPathAndKeepFilename(const QString &path, bool cropFileExtension)
{
    QString result = path;
    const int lastSlash = path.lastIndexOf(QLatin1Char('/'));
    if (lastSlash > 0 && !path.endsWith(QLatin1Char('/')))
        result = path.mid(lastSlash + 1);
    if (cropFileExtension) {
        // Only the last extension goes, "a.tar.gz" becoming "a.tar"; a leading dot, as in
        // ".profile", does not count as one.
        const int lastDot = result.lastIndexOf(QLatin1Char('.'));
        if (lastDot > 0)
            result.truncate(lastDot);
    }
    return result;
}

void NimboFileUtils::addSearchPath(const QString &path, int index)
{
    const QString entry = withTrailingSlash(path);
    if (m_searchPaths.contains(entry))
        return;
    // The position is the precedence in getMultiPathUrl(). The default of -1, like an index past
    // the end, appends.
    if (index < 0 || index > m_searchPaths.size())
        m_searchPaths.append(entry);
    else
        m_searchPaths.insert(index, entry);
    emit searchPathsChanged();
}

void NimboFileUtils::removeSearchPath(const QString &path)
{
    if (m_searchPaths.removeAll(withTrailingSlash(path)) > 0)
        emit searchPathsChanged();
}

QStringList NimboFileUtils::searchPaths() const
{
    return m_searchPaths;
}

QUrl NimboFileUtils::getMultiPathUrl(const QUrl &url, QObject *contextObject)
{
    if (url.isEmpty())
        return QUrl();

    const QString writable = defaultWritablePath();
    // Unless already listed, the documents folder goes to the front, so files stored there win
    // over the other search paths.
    if (!m_searchPaths.contains(writable)) {
        m_searchPaths.prepend(writable);
        emit searchPathsChanged();
    }

    QString text = url.toString();
    const bool anchored = !url.isRelative() || text.contains(QLatin1String(":/"));
    QString localCandidate;

    if (anchored) {
        QString plain = stripSchemeFromUrl(text);
        if (QFile::exists(plain))
            return url;
        if (contextObject) {
            // Leaves the part below the object's folder: "/g/qml/img/a.png" with the base
            // "/g/qml/" becomes "img/a.png", which is then looked up under each search path.
            plain.remove(getAbsolutePathFromUrlString(getBasePath(contextObject)));
            text = plain;
        } else if (plain.startsWith(QLatin1String(":/"))) {
            plain.remove(QStringLiteral(":/"));
            if (QFile::exists(plain))
                return url;
            qWarning().noquote() << "WARNING: System: getMultiPathUrl(): absolute url supplied, but the file wasnt found and no contextObject given so we cannot search the searchpaths for url:" << url.toString();
            return QUrl();
        }
    } else if (contextObject) {
        // The folder of the object's own QML document is tried before the search paths.
        localCandidate = getAbsolutePathFromUrlString(getBasePath(contextObject)) + text;
        if (QFile::exists(localCandidate))
            return getUrlByAddingSchemeToFilename(localCandidate);
    }

    for (const QString &searchPath : qAsConst(m_searchPaths)) {
        if (QFile::exists(searchPath + text))
            return getUrlByAddingSchemeToFilename(searchPath + text);
    }

    // Nothing was found, yet the result may be non-empty: a relative name gives its place beside
    // the object, an anchored URL comes back unchanged. Callers cannot take a non-empty URL as
    // proof that the file exists.
    if (!localCandidate.isEmpty())
        return getUrlByAddingSchemeToFilename(localCandidate);
    return anchored ? url : QUrl();
}

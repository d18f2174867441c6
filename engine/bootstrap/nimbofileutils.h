#ifndef NIMBOFILEUTILS_H
#define NIMBOFILEUTILS_H

#include <QObject>
#include <QStringList>
#include <QUrl>

// The engine's file and path service: converts between plain paths and URLs
// of the resource tree, the working directory and the writable storage, finds
// files across them, and reads and writes files in the writable storage.
class NimboFileUtils : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList searchPaths READ searchPaths NOTIFY searchPathsChanged)
    Q_PROPERTY(QString applicationDirPath READ applicationDirPath CONSTANT)

public:
    // A fixed underlying type: QML may pass any int, and every int is a value.
    enum StorageLocation : int {
        HomeLocation = 0,
        DocumentsLocation = 1,
        DataLocation = 2,
        CacheLocation = 3,
        TempLocation = 4
    };
    Q_ENUM(StorageLocation)

    explicit NimboFileUtils(QObject *parent = nullptr);

    QString applicationDirPath() const;

public slots:
    static bool existsFile(const QString &fileUrl);
    static bool existsFileWithoutAdoptions(const QString &fileUrl);
    static bool existsFileOrDirectoryIncludingResources(const QString &path);
    static QString findFileOrDirectoryIncludingResources(const QString &path);
    static QUrl getUrlByAddingSchemeToFilename(const QString &file);
    static QString stripSchemeFromUrl(const QUrl &filepath);
    static QString stripSchemeFromUrl(const QString &urlString);
    static QString getFilenameWithoutSchemeAndResourcePath(const QUrl &filepath);
    static QString getAbsolutePathFromUrlString(const QString &filepath);
    static bool writeFile(const QString &file, const QString &stringData);
    static bool writeFile(const QString &file, const QByteArray &byteData);
    static QString readFile(const QString &file);
    static QStringList listFiles(const QUrl &path, const QStringList &nameFilter = QStringList());
    bool copyFile(const QString &source, const QString &destination);
    static QByteArray getFileData(const QString &filename);
    static QUrl getDataStorageUrl(const QString &relativePath);
    static QUrl getPathUrl(const QString &urlString, QObject *sourceObject);
    static QUrl getPathUrl(const QString &urlString, const QUrl &sourcePath);
    static QString getBasePath(QObject *sourceObject);
    QUrl qmlEngineBaseUrlForObject(QObject *object);
    static QString storageLocation(NimboFileUtils::StorageLocation type);
    static bool removeDir(const QString &dirName);
    // The documents folder, computed once per process; empty while it cannot be had.
    static QString defaultWritablePath();
    static QString cropPathAndKeepFilename(const QString &path, bool cropFileExtension = false);
    void addSearchPath(const QString &path, int index = -1);
    void removeSearchPath(const QString &path);
    QStringList searchPaths() const;
    QUrl getMultiPathUrl(const QUrl &url, QObject *contextObject = nullptr);

signals:
    void searchPathsChanged();

private:
    static QString storagePath(const QString &file);

    QStringList m_searchPaths;
};

#endif // NIMBOFILEUTILS_H

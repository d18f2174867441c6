/*
 * Runs NimboFileUtils against real files, folders, links and QML objects and compares what comes
 * back and what is left on disk. A test starts in an empty temporary working directory and has the
 * documents folder emptied after it, so relative names, resource names and stored files can be
 * told apart by where they turn up. Functions ending in _data fill the table that the test of the
 * same name then fetches row by row. The resource lookups rely on initTestCase() having registered
 * the engine's resources first. Expected warnings are announced before the call that prints them,
 * because QtTest matches messages as they arrive.
 */
#include "nimbofileutils.h"
#include "nbapplication.h"
#include "system.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Paths and URLs across the resource tree, the working directory and the
// writable storage, checked on real files in temporary folders.
class tst_NimboFileUtils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stripsSchemes_data();
    void stripsSchemes();
    void addsSchemes_data();
    void addsSchemes();
    void pathsSurviveTheirUrls_data();
    void pathsSurviveTheirUrls();
    void findsDiskBeforeResources();
    void absolutePathFromUrl_data();
    void absolutePathFromUrl();
    void cropsPaths_data();
    void cropsPaths();
    void readsOnlyTextFilesAndFallsBackToStorage();
    void writesIntoStorageCreatingFolders();
    void writeReplacesAtomicallyAndRefusals();
    void copiesTextButNotBinary();
    void listsPlainFilesWithFilters();
    void removesFolderTrees();
    void storageLocationsAndDataUrls();
    void keepsSearchPathsUnique();
    void multiPathUrlLooksInOwnFolderSearchPathsAndStorage();
    void basePathsOfQmlObjects();
    void badInputsAreRefusedAndLoseNothing_data();
    void badInputsAreRefusedAndLoseNothing();

private:
    // Asked afresh at each use and joined to names by plain concatenation, which works because
    // initTestCase() insists on the trailing slash.
    QString documents() const { return NimboFileUtils::defaultWritablePath(); }
    static void touch(const QString &path, const QByteArray &content = "x");

    // One folder serves the whole class, so cleanup() has to empty it between tests; the
    // destructor deletes it at the end.
    QTemporaryDir m_work;
    // Working directory from before the test, set by init() and restored by cleanup().
    QString m_savedCwd;
};

// Creates a file together with its missing parent folders. A relative path resolves against the
// current directory, which is the temporary folder during a test. A failed QVERIFY marks the test
// as failed but returns just from this helper, not from the caller. The content is on disk once
// the QFile is destroyed at the end.
void tst_NimboFileUtils::touch(const QString &path, const QByteArray &content)
{
    // For a bare name such as "upper.JSON" the parent is ".", which exists already, and mkpath()
    // accepts that.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void tst_NimboFileUtils::initTestCase()
{
    // Each test runs with its own HOME; the documents folder lands inside it.
    QVERIFY(documents().startsWith(QDir::homePath()));
    QVERIFY(documents().endsWith('/'));
    // A local object is enough: the resources stay registered after it is gone, and later tests
    // look up ":/qml/Nimbo/qmldir" without an application object of this type.
    NBApplication resources; // registers the engine's resource trees
    QVERIFY(QFile::exists(":/qml/Nimbo/qmldir"));
}

void tst_NimboFileUtils::init()
{
    QVERIFY(m_work.isValid());
    m_savedCwd = QDir::currentPath();
    // From here on relative names in a test point into the temporary folder, which is empty at
    // this moment.
    QDir::setCurrent(m_work.path());
}

// QtTest calls this after a failed test too, so leftovers of one test or data row do not reach the
// next.
void tst_NimboFileUtils::cleanup()
{
    // The process has to leave the temporary folder before it is deleted, or its working directory
    // would vanish beneath it.
    QDir::setCurrent(m_savedCwd);
    QDir(m_work.path()).removeRecursively();
    // removeRecursively() takes the folder itself along with its content, so it is made again
    // under the same path for the next init().
    QDir().mkpath(m_work.path());
    QDir(documents()).removeRecursively();
    QDir().mkpath(documents());
}

void tst_NimboFileUtils::stripsSchemes_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("path");

    QTest::newRow("unix file url") << "file:///tmp/a.json" << "/tmp/a.json";
    // The slash in front of a drive letter belongs to the URL, not to the path, so "/C:/games"
    // becomes "C:/games", while "/tmp" in the row above keeps its slash.
    QTest::newRow("drive letter file url") << "file:///C:/games/a.json" << "C:/games/a.json";
    QTest::newRow("qrc url") << "qrc:/qml/a.qml" << ":/qml/a.qml";
    // A replacement of "qrc" throughout the text would damage the folder name: the prefix goes
    // once, at the start.
    QTest::newRow("only the leading qrc goes") << "qrc:/qrcfolder/a.qml" << ":/qrcfolder/a.qml";
    QTest::newRow("escaped characters decoded") << "file:///tmp/a%7Bb%7D%60%5E%7C%22.json" << "/tmp/a{b}`^|\".json";
    // Drive letters are letters, so the slash before "1:" is part of the path and has to stay.
    QTest::newRow("colon after a digit is no drive") << "file:///1:x/a.json" << "/1:x/a.json";
    QTest::newRow("file colon resource") << "file::/qml/a.qml" << ":/qml/a.qml";
    QTest::newRow("file colon relative") << "file:rel/a.qml" << "rel/a.qml";
    QTest::newRow("plain path") << "rel/a.qml" << "rel/a.qml";
    QTest::newRow("resource path") << ":/qml/a.qml" << ":/qml/a.qml";
}

void tst_NimboFileUtils::stripsSchemes()
{
    QFETCH(QString, url);
    QFETCH(QString, path);
    // The text overload is checked for each row, the QUrl overload where QUrl can hold the input;
    // both have to agree.
    QCOMPARE(NimboFileUtils::stripSchemeFromUrl(url), path);
    if (QUrl(url).isValid()) // ":/x" is no valid URL; only its text form can be stripped
        QCOMPARE(NimboFileUtils::stripSchemeFromUrl(QUrl(url)), path);
}

void tst_NimboFileUtils::addsSchemes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QUrl>("url");

    QTest::newRow("unix absolute") << "/tmp/a.json" << QUrl("file:///tmp/a.json");
    QTest::newRow("drive letter") << "C:/games/a.json" << QUrl("file:///C:/games/a.json");
    // No working directory is put in front: the URL has a scheme but still a relative path.
    QTest::newRow("relative stays relative") << "a.json" << QUrl("file:a.json");
    // The percent sign is escaped as %25, giving "100%2541". Left alone, "%41" would later decode
    // to "A" and name the file "100A.json".
    QTest::newRow("percent sign is the path's own") << "/tmp/100%41.json" << QUrl("file:///tmp/100%2541.json");
    QTest::newRow("resource path") << ":/qml/a.qml" << QUrl("qrc:/qml/a.qml");
    QTest::newRow("file colon resource") << "file::/qml/a.qml" << QUrl("qrc:/qml/a.qml");
    // Input that already carries a scheme passes through unchanged; a second scheme in front would
    // make it unusable.
    QTest::newRow("file url kept") << "file:///tmp/a.json" << QUrl("file:///tmp/a.json");
    QTest::newRow("qrc url kept") << "qrc:/x.png" << QUrl("qrc:/x.png");
    QTest::newRow("assets url kept") << "assets:/x.png" << QUrl("assets:/x.png");
}

void tst_NimboFileUtils::addsSchemes()
{
    QFETCH(QString, file);
    QFETCH(QUrl, url);
    QCOMPARE(NimboFileUtils::getUrlByAddingSchemeToFilename(file), url);
}

void tst_NimboFileUtils::pathsSurviveTheirUrls_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("characters URLs escape") << "/tmp/{a}/`b^|\"c\"'.json";
    QTest::newRow("colon inside a folder name") << "/tmp/ab:c/d.json";
    // Text before a colon can look like a URL scheme, here "ab", so this name must not be parsed
    // as a URL as it stands.
    QTest::newRow("relative, colon after the first character") << "ab:c/d.json";
    QTest::newRow("relative") << "levels/one.json";
    QTest::newRow("digit and colon") << "/1:x/y.json";
    // A letter and a colon alone do not make a drive: here "x" follows the colon, not a slash.
    // Taking it for one would drop the leading slash and return "i:x/y.json".
    QTest::newRow("absolute, letter and colon") << "/i:x/y.json";
    QTest::newRow("drive letter") << "C:/games/a.json";
    QTest::newRow("percent escapes of its own") << "/tmp/%7B%%41.json";
    // Unescaped, "#" would start a fragment and "?" a query, and the path would end at "a b".
    QTest::newRow("query and fragment characters") << "/tmp/a b#c?d.json";
    QTest::newRow("backslash") << "/tmp/a\\b.json";
    QTest::newRow("non-ASCII") << "/tmp/grüß €.json";
    QTest::newRow("resource path") << ":/qml/{a}.qml";
    // A degenerate name made of colons and slashes, where stripping one prefix too many or merging
    // slashes would change the result.
    QTest::newRow("resource path with a second slash") << "://:://";
}

// Whatever a path holds, the URL made of it strips back to the same path.
void tst_NimboFileUtils::pathsSurviveTheirUrls()
{
    QFETCH(QString, path);
    const QUrl url = NimboFileUtils::getUrlByAddingSchemeToFilename(path);
    QVERIFY(url.isValid());
    QCOMPARE(NimboFileUtils::stripSchemeFromUrl(url), path);
    // toString() leaves some characters escaped, percent signs among them, so the text overload
    // has to decode to reach the same path as the QUrl overload.
    QCOMPARE(NimboFileUtils::stripSchemeFromUrl(url.toString()), path);
}

void tst_NimboFileUtils::findsDiskBeforeResources()
{
    // Not on disk: the resource twin.
    QCOMPARE(NimboFileUtils::findFileOrDirectoryIncludingResources("qml/Nimbo/qmldir"),
             QStringLiteral(":/qml/Nimbo/qmldir"));
    // The two checks differ for a name found just in the resources: existsFile() accepts the
    // resource twin, existsFileWithoutAdoptions() does not.
    QVERIFY(NimboFileUtils::existsFile("qml/Nimbo/qmldir"));
    QVERIFY(!NimboFileUtils::existsFileWithoutAdoptions("qml/Nimbo/qmldir"));
    // A resource path whose disk twin does not exist stays itself.
    QCOMPARE(NimboFileUtils::findFileOrDirectoryIncludingResources(":/qml/Nimbo/qmldir"),
             QStringLiteral(":/qml/Nimbo/qmldir"));

    // On disk as well: the disk name wins, in both directions.
    touch("qml/Nimbo/qmldir");
    // The same question as at the start of the test now has another answer, so a result must not
    // be remembered across changes on disk.
    QCOMPARE(NimboFileUtils::findFileOrDirectoryIncludingResources("qml/Nimbo/qmldir"),
             QStringLiteral("qml/Nimbo/qmldir"));
    touch("only/on/disk.txt");
    // Even a path that names a resource is looked up on disk first; the returned name has lost its
    // ":/" and is relative to the working directory.
    QCOMPARE(NimboFileUtils::findFileOrDirectoryIncludingResources(":/only/on/disk.txt"),
             QStringLiteral("only/on/disk.txt"));
    // Folders count as well as files.
    QVERIFY(NimboFileUtils::existsFileOrDirectoryIncludingResources("qml"));

    // A name found in neither place gives an empty string, which callers can test for.
    QCOMPARE(NimboFileUtils::findFileOrDirectoryIncludingResources("nowhere.txt"), QString());
    QVERIFY(!NimboFileUtils::existsFileOrDirectoryIncludingResources("nowhere.txt"));
}

void tst_NimboFileUtils::absolutePathFromUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("path");

    // Nothing creates these paths. "a.json" is cut off and the folder keeps its slash, whereas
    // "levels" in the next row is returned whole and gains none.
    QTest::newRow("file url of a file") << "file:///tmp/game/a.json" << "/tmp/game/";
    QTest::newRow("file url of a folder") << "file:///tmp/game/levels" << "/tmp/game/levels";
    QTest::newRow("resource file") << "qrc:/qml/Main.qml" << ":/qml/";
    // The empty path is a marker: the expected value depends on the working directory, which
    // init() changes after this table is built.
    QTest::newRow("filename without scheme") << "getFilename" << "";
}

void tst_NimboFileUtils::absolutePathFromUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, path);
    if (path.isEmpty())
        path = QDir::current().absoluteFilePath(url);
    // For the marker row the input is joined to the current folder, so "getFilename" is expected
    // directly below the temporary folder.
    QCOMPARE(NimboFileUtils::getAbsolutePathFromUrlString(url), path);
}

void tst_NimboFileUtils::cropsPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("cropExtension");
    QTest::addColumn<QString>("result");

    QTest::newRow("file in folders") << "a/b/c.png" << false << "c.png";
    QTest::newRow("with cropping") << "a/b/c.png" << true << "c";
    // Cropping removes the last extension and no more, so "c.tar.gz" becomes "c.tar".
    QTest::newRow("several dots") << "a/b/c.tar.gz" << true << "c.tar";
    QTest::newRow("no slash") << "c.png" << false << "c.png";
    // With no name after the last slash there is nothing to keep, and the path is returned as it
    // came instead of empty.
    QTest::newRow("trailing slash") << "a/b/" << false << "a/b/";
    // A slash at the very start is not treated as a folder separator, so the name keeps it.
    QTest::newRow("leading slash only") << "/c.png" << false << "/c.png";
    // The sole dot is the first character; cutting there would leave an empty name.
    QTest::newRow("hidden name keeps its dot") << "a/.hidden" << true << ".hidden";
}

void tst_NimboFileUtils::cropsPaths()
{
    QFETCH(QString, path);
    QFETCH(bool, cropExtension);
    QFETCH(QString, result);
    QCOMPARE(NimboFileUtils::cropPathAndKeepFilename(path, cropExtension), result);
}

void tst_NimboFileUtils::readsOnlyTextFilesAndFallsBackToStorage()
{
    // The two JSON files differ in content, so the text that is read tells which folder answered.
    touch("local.json", "{\"where\":\"cwd\"}");
    touch(documents() + "stored.json", "{\"where\":\"documents\"}");
    touch("picture.png", "png");

    QCOMPARE(NimboFileUtils::readFile("local.json"), QStringLiteral("{\"where\":\"cwd\"}"));
    // The name is missing in the working directory, so the read goes on to the documents folder.
    QCOMPARE(NimboFileUtils::readFile("stored.json"), QStringLiteral("{\"where\":\"documents\"}"));
    QCOMPARE(NimboFileUtils::readFile(QUrl::fromLocalFile(m_work.filePath("local.json")).toString()),
             QStringLiteral("{\"where\":\"cwd\"}"));
    QCOMPARE(NimboFileUtils::readFile("qrc:/qml/Nimbo/qmldir.txt"), QString()); // no such resource

    // The picture exists and holds three bytes, so a null result means it was refused for its
    // extension. isNull() is stricter than comparing with QString(), which an empty string would
    // also satisfy.
    QVERIFY(NimboFileUtils::readFile("picture.png").isNull());
    QVERIFY(NimboFileUtils::readFile("").isNull());
    QVERIFY(NimboFileUtils::readFile("missing.json").isNull());
    // Extensions are compared with case: the file exists with content "x", yet ".JSON" is not
    // accepted as ".json".
    touch("upper.JSON");
    QVERIFY(NimboFileUtils::readFile("upper.JSON").isNull());

    // The bytes C3 BC and C3 9F are "ü" and "ß" in UTF-8; reading them as Latin-1 would give four
    // characters instead of two.
    touch("utf8.txt", "gr\xc3\xbc\xc3\x9f");
    QCOMPARE(NimboFileUtils::readFile("utf8.txt"), QStringLiteral("grüß"));
}

void tst_NimboFileUtils::writesIntoStorageCreatingFolders()
{
    // Neither "levels" nor "levels/one" exists yet in the documents folder; the write has to
    // create both.
    QVERIFY(NimboFileUtils::writeFile("levels/one/level.json", QStringLiteral("{ }")));
    QCOMPARE(NimboFileUtils::readFile(documents() + "levels/one/level.json"), QStringLiteral("{ }"));
    QVERIFY(!QFile::exists("levels")); // relative names never land in the working directory

    // An absolute target may lie outside the documents folder, unlike a relative name that climbs
    // out of it. This call also covers the URL form and the QByteArray overload.
    const QString absolute = m_work.filePath("deep/er/abs.txt");
    QVERIFY(NimboFileUtils::writeFile(QUrl::fromLocalFile(absolute).toString(), QByteArray("bytes")));
    QCOMPARE(NimboFileUtils::readFile(absolute), QStringLiteral("bytes"));
}

void tst_NimboFileUtils::writeReplacesAtomicallyAndRefusals()
{
    const QString path = m_work.filePath("save.json");
    // The first text is longer than the second, 21 characters against 6, so a write that failed to
    // shorten the file would leave a visible tail.
    QVERIFY(NimboFileUtils::writeFile(path, QStringLiteral("first, longer content")));
    QVERIFY(NimboFileUtils::writeFile(path, QStringLiteral("second")));
    QCOMPARE(NimboFileUtils::readFile(path), QStringLiteral("second"));
    QCOMPARE(QDir(m_work.path()).entryList(QDir::Files), QStringList{"save.json"}); // no temporaries left

    // Nothing to write is a failure, and the good file stays as it was.
    QVERIFY(!NimboFileUtils::writeFile(path, QByteArray()));
    // Had the file been opened for writing before the content was checked, it would be empty now.
    QCOMPARE(NimboFileUtils::readFile(path), QStringLiteral("second"));

    // ignoreMessage() does more than silence the output: the test fails if exactly this text is
    // not printed.
    QTest::ignoreMessage(QtWarningMsg, "[WARNING] writeFile - No filename specified!");
    QVERIFY(!NimboFileUtils::writeFile(QString(), QStringLiteral("x")));

    // A file where the folder should be: neither the folder nor the file can be made.
    touch("blocker", "i am a file");
    const QString blocked = m_work.filePath("blocker/inner.json");
    // Failing to make the folder does not end the attempt: the file is still opened, so two
    // warnings are expected, one naming the folder and one the file.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("[WARNING] Could not create directory for writing file: " + m_work.filePath("blocker")));
    QTest::ignoreMessage(QtWarningMsg, qPrintable("[WARNING] File open for " + blocked + "did not work."));
    QVERIFY(!NimboFileUtils::writeFile(blocked, QStringLiteral("x")));
    QCOMPARE(NimboFileUtils::readFile(m_work.filePath("blocker.txt")), QString());
}

void tst_NimboFileUtils::copiesTextButNotBinary()
{
    NimboFileUtils utils;
    touch("source.json", "{ \"a\" : 1 }");
    // The source is given as a URL and the target as a bare name, which lands in the documents
    // folder as it does for writeFile().
    QVERIFY(utils.copyFile(QUrl::fromLocalFile(m_work.filePath("source.json")).toString(), "copy.json"));
    QCOMPARE(NimboFileUtils::readFile(documents() + "copy.json"), QStringLiteral("{ \"a\" : 1 }"));

    touch("source.png", "\x89PNG");
    // The target exists beforehand, so the test can see that a failed copy neither empties nor
    // replaces it.
    touch(documents() + "kept.png", "old");
    QTest::ignoreMessage(QtWarningMsg, "WARNING: NimboFileUtils::getFileData() is not supported in Nimbo 2.0 yet");
    QVERIFY(!utils.copyFile(m_work.filePath("source.png"), "kept.png"));
    // Read with QFile, since readFile() returns null for a .png whatever it holds.
    QFile kept(documents() + "kept.png");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
}

void tst_NimboFileUtils::listsPlainFilesWithFilters()
{
    touch(documents() + "levels/a.json");
    touch(documents() + "levels/b.json");
    touch(documents() + "levels/.hidden.json");
    touch(documents() + "levels/notes.txt");
    // A folder whose name matches "*.json" must be missing from both lists, as they hold files
    // alone.
    QDir().mkpath(documents() + "levels/sub.json");

    QStringList all = NimboFileUtils::listFiles(QUrl::fromLocalFile(documents() + "levels"));
    // Sorted so that the comparison does not depend on the order of the listing.
    all.sort();
    QCOMPARE(all, (QStringList{".hidden.json", "a.json", "b.json", "notes.txt"}));

    QStringList json = NimboFileUtils::listFiles(QUrl::fromLocalFile(documents() + "levels"), {"*.json"});
    json.sort();
    QCOMPARE(json, (QStringList{".hidden.json", "a.json", "b.json"}));
    // A missing folder gives an empty list, the same as a folder without files.
    QVERIFY(NimboFileUtils::listFiles(QUrl::fromLocalFile(documents() + "nothing")).isEmpty());
}

void tst_NimboFileUtils::removesFolderTrees()
{
    touch(documents() + "tree/a.txt");
    // A removal that walked over visible entries alone would miss this file and then fail to
    // delete "sub".
    touch(documents() + "tree/sub/.hidden");
    touch(documents() + "tree/sub/deeper/b.txt");
    // A link out of the tree is removed as a link; what it points to stays.
    touch(m_work.filePath("outside/keep.txt"));
    QVERIFY(QFile::link(m_work.filePath("outside"), documents() + "tree/link"));

    QVERIFY(NimboFileUtils::removeDir("tree"));
    QVERIFY(!QFileInfo::exists(documents() + "tree"));
    QVERIFY(QFile::exists(m_work.filePath("outside/keep.txt")));

    // A folder that is already absent counts as removed, so callers need not check first.
    QVERIFY(NimboFileUtils::removeDir("never-existed"));
    // Joined to the documents folder, an empty name would mean that folder itself, so it is
    // refused.
    QTest::ignoreMessage(QtWarningMsg, "WARNING: no dirName given for removeDir, no removal possible");
    QVERIFY(!NimboFileUtils::removeDir(QString()));
}

void tst_NimboFileUtils::storageLocationsAndDataUrls()
{
    const QString temp = NimboFileUtils::storageLocation(NimboFileUtils::TempLocation);
    QVERIFY(temp.endsWith('/'));
    QVERIFY(QFileInfo(temp).isDir());
    QCOMPARE(NimboFileUtils::storageLocation(NimboFileUtils::DocumentsLocation), documents());
    // A number outside the known locations gives an empty string, not some default folder.
    QCOMPARE(NimboFileUtils::storageLocation(NimboFileUtils::StorageLocation(42)), QString());

    // The dot is dropped and the backslash turned, leaving "/saves/one.json". The documents path
    // already ends in a slash, so the expected path holds two in a row, and QUrl comparison does
    // not merge them.
    QCOMPARE(NimboFileUtils::getDataStorageUrl("./saves\\one.json"),
             QUrl::fromLocalFile(documents() + "/saves/one.json"));
    QCOMPARE(NimboFileUtils::getDataStorageUrl("saves/one.json"),
             QUrl::fromLocalFile(documents() + "saves/one.json"));
}

void tst_NimboFileUtils::keepsSearchPathsUnique()
{
    NimboFileUtils utils;
    utils.addSearchPath("/data/one");
    // The same folder with and without a slash is one entry, stored with the slash. Nothing
    // creates these folders, so adding a path does not require it to exist.
    utils.addSearchPath("/data/one/");
    // The index puts this path in front of the one added earlier.
    utils.addSearchPath("/data/zero", 0);
    QCOMPARE(utils.searchPaths(), (QStringList{"/data/zero/", "/data/one/"}));
    utils.removeSearchPath("/data/one");
    QCOMPARE(utils.searchPaths(), QStringList{"/data/zero/"});
}

void tst_NimboFileUtils::multiPathUrlLooksInOwnFolderSearchPathsAndStorage()
{
    // A QML object created in a file of the game's folder.
    touch("game/Main.qml", "import QtQuick 2.5\nItem {}\n");
    // Each picture lies in one place only, so the URL returned shows which of the three locations
    // was used.
    touch("game/img/own.png");
    touch("extra/img/shared.png");
    touch(documents() + "img/stored.png");
    const QString game = m_work.filePath("game/");

    // Declared before the component and the item so that it is destroyed after them.
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(game + "Main.qml"));
    // create() hands the object to the caller; the scoped pointer deletes it even when a check
    // returns early.
    QScopedPointer<QObject> item(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));

    NimboFileUtils utils;
    utils.addSearchPath(m_work.filePath("extra"));

    // An empty URL comes back empty instead of turning into the object's folder.
    QCOMPARE(utils.getMultiPathUrl(QUrl(), item.data()), QUrl());
    QCOMPARE(utils.getMultiPathUrl(QUrl("img/own.png"), item.data()), QUrl::fromLocalFile(game + "img/own.png"));
    // The lookup itself added this entry: keepsSearchPathsUnique() shows that a new object lists
    // just the paths given to it. A call to getMultiPathUrl() therefore changes searchPaths().
    QCOMPARE(utils.searchPaths().first(), documents()); // the documents folder comes first from now on
    QCOMPARE(utils.getMultiPathUrl(QUrl("img/stored.png"), item.data()),
             QUrl::fromLocalFile(documents() + "img/stored.png"));
    QCOMPARE(utils.getMultiPathUrl(QUrl("img/shared.png"), item.data()),
             QUrl::fromLocalFile(m_work.filePath("extra/img/shared.png")));
    // Found nowhere: the object's own folder.
    QCOMPARE(utils.getMultiPathUrl(QUrl("img/none.png"), item.data()), QUrl::fromLocalFile(game + "img/none.png"));
    // Without an object there is no folder to fall back to, so the result is empty.
    QCOMPARE(utils.getMultiPathUrl(QUrl("img/none.png")), QUrl());

    // Anchored URLs: kept when they exist, else looked up relative to the object's folder.
    const QUrl own = QUrl::fromLocalFile(game + "img/own.png");
    QCOMPARE(utils.getMultiPathUrl(own), own);
    // There is no such file in the game folder. Relative to that folder the URL reads
    // "img/shared.png", which is then found below the search path "extra".
    QCOMPARE(utils.getMultiPathUrl(QUrl::fromLocalFile(game + "img/shared.png"), item.data()),
             QUrl::fromLocalFile(m_work.filePath("extra/img/shared.png")));
    const QUrl missingResource("qrc:/img/missing.png");
    QTest::ignoreMessage(QtWarningMsg, "WARNING: System: getMultiPathUrl(): absolute url supplied, but the file wasnt found and no contextObject given so we cannot search the searchpaths for url: qrc:/img/missing.png");
    QCOMPARE(utils.getMultiPathUrl(missingResource), QUrl());
    // An existing resource is returned as given, with no object needed and no warning expected.
    QCOMPARE(utils.getMultiPathUrl(QUrl("qrc:/qml/Nimbo/qmldir")), QUrl("qrc:/qml/Nimbo/qmldir"));
}

void tst_NimboFileUtils::basePathsOfQmlObjects()
{
    touch("game/Main.qml", "import QtQuick 2.5\nItem {}\n");
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(m_work.filePath("game/Main.qml")));
    QScopedPointer<QObject> item(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));

    // The base is the folder of the QML file that created the object, as URL text ending in a
    // slash, so a relative name can be appended directly.
    const QString base = NimboFileUtils::getBasePath(item.data());
    QCOMPARE(base, QUrl::fromLocalFile(m_work.filePath("game")).toString() + "/");
    QCOMPARE(NimboFileUtils::getPathUrl("img/a.png", item.data()), QUrl(base + "img/a.png"));
    QCOMPARE(NimboFileUtils::getPathUrl("qrc:/a.png", item.data()), QUrl("qrc:/a.png"));
    // This overload takes the URL of a file and replaces its last part: "game/Main.qml" gives
    // "game/img/a.png".
    QCOMPARE(NimboFileUtils::getPathUrl("img/a.png", QUrl::fromLocalFile(m_work.filePath("game/Main.qml"))),
             QUrl::fromLocalFile(m_work.filePath("game/img/a.png")));

    // An object made in C++ belongs to no QML file; like a null pointer it gives an empty base.
    QObject plain;
    QCOMPARE(NimboFileUtils::getBasePath(&plain), QString());
    QCOMPARE(NimboFileUtils::getBasePath(nullptr), QString());
    NimboFileUtils utils;
    // Set after the item was created, so the method has to ask the engine at the time of the call.
    // The value is unrelated to the item's own file.
    engine.setBaseUrl(QUrl("file:///somewhere/"));
    QCOMPARE(utils.qmlEngineBaseUrlForObject(item.data()), QUrl("file:///somewhere/"));
    QCOMPARE(utils.qmlEngineBaseUrlForObject(&plain), QUrl());
}

// A developer's mistakes and hostile names: each row runs in this process and
// must neither hang, crash nor touch anything outside the documents folder.
// `work` is the working directory, below which the documents folder is not.
using BadInput = std::function<void(const QString &documents, const QString &work)>;
// QtTest stores column values by meta type, so std::function has to be declared as one before
// addColumn<BadInput>() is compiled.
Q_DECLARE_METATYPE(BadInput)

void tst_NimboFileUtils::badInputsAreRefusedAndLoseNothing_data()
{
    QTest::addColumn<BadInput>("input");
    // Announces the warning for a name that leaves the documents folder. The message quotes the
    // name as passed in, not the resolved path. Rows that use it capture it by value, because they
    // run after this function has returned and a reference would dangle.
    const auto refused = [](const QString &name) {
        QTest::ignoreMessage(QtWarningMsg, qPrintable("[WARNING] Path leaves the documents folder, refused: " + name));
    };

    QTest::newRow("remove the documents folder's parent") << BadInput([=](const QString &documents, const QString &) {
        touch(documents + "../beside.txt");
        refused("..");
        QVERIFY(!NimboFileUtils::removeDir(".."));
        QVERIFY(QFile::exists(documents + "../beside.txt"));
    });
    QTest::newRow("remove climbing through a folder") << BadInput([=](const QString &documents, const QString &) {
        touch(documents + "levels/a.json");
        touch(documents + "../beside/keep.txt");
        // "levels/.." leads back to the documents folder and the second ".." to its parent, so the
        // target is the sibling "beside". Checking just the start of the name would not notice.
        refused("levels/../../beside");
        QVERIFY(!NimboFileUtils::removeDir("levels/../../beside"));
        QVERIFY(QFile::exists(documents + "../beside/keep.txt"));
        QVERIFY(QFile::exists(documents + "levels/a.json"));
    });
    QTest::newRow("remove the documents folder itself") << BadInput([=](const QString &documents, const QString &) {
        touch(documents + "save.json");
        // This name stays inside but resolves to the documents folder itself, whose removal would
        // take all saved files along.
        refused(".");
        QVERIFY(!NimboFileUtils::removeDir("."));
        QVERIFY(QFile::exists(documents + "save.json"));
    });
    QTest::newRow("remove through a link") << BadInput([](const QString &documents, const QString &work) {
        touch(work + "/target/keep.txt");
        QVERIFY(QFile::link(work + "/target", documents + "link"));
        // The link's own name lies inside the documents folder, so removal is allowed, but it must
        // not descend into the target.
        QVERIFY(NimboFileUtils::removeDir("link"));
        // exists() follows links and would also be false for a dangling one; isSymLink() looks at
        // the entry itself.
        QVERIFY(!QFileInfo(documents + "link").isSymLink());
        QVERIFY(QFile::exists(work + "/target/keep.txt"));
    });
    QTest::newRow("write climbing out") << BadInput([=](const QString &documents, const QString &) {
        refused("../escaped.json");
        QVERIFY(!NimboFileUtils::writeFile("../escaped.json", QStringLiteral("x")));
        QVERIFY(!QFile::exists(documents + "../escaped.json"));
        // Climbs out by way of a folder that does not exist, this time through the QByteArray
        // overload.
        refused("a/../../escaped.json");
        QVERIFY(!NimboFileUtils::writeFile("a/../../escaped.json", QByteArray("x")));
        QVERIFY(!QFile::exists(documents + "../escaped.json"));
    });
    QTest::newRow("write to a folder name") << BadInput([](const QString &documents, const QString &) {
        QTest::ignoreMessage(QtWarningMsg, "[WARNING] File open for levels/did not work.");
        QVERIFY(!NimboFileUtils::writeFile("levels/", QStringLiteral("x")));
        // A folder of that name may be left behind; what must not appear is a file in its place.
        QVERIFY(!QFileInfo(documents + "levels").isFile());
    });
    QTest::newRow("read climbing out") << BadInput([=](const QString &documents, const QString &) {
        // The file really exists with content, so a null result comes from the refusal and not
        // from a failed search.
        touch(documents + "../secret.txt", "secret");
        refused("../secret.txt");
        QVERIFY(NimboFileUtils::readFile("../secret.txt").isNull());
    });
    QTest::newRow("read a FIFO") << BadInput([](const QString &documents, const QString &) {
        // Opening a FIFO for reading normally blocks until a writer appears, so a reader that did
        // not check the file type would hang the test here.
        QVERIFY(QProcess::execute("mkfifo", {documents + "pipe.txt"}) == 0);
        QVERIFY(NimboFileUtils::readFile("pipe.txt").isNull());
    });
    QTest::newRow("read a link to an endless device") << BadInput([](const QString &documents, const QString &) {
        // The link ends in .txt and so passes the extension check, but /dev/zero has no end, and
        // reading it whole would never finish.
        QVERIFY(QFile::link("/dev/zero", documents + "zero.txt"));
        QVERIFY(NimboFileUtils::readFile("zero.txt").isNull());
    });
    QTest::newRow("read a folder") << BadInput([](const QString &documents, const QString &) {
        // The extension is accepted here as well; it is the type of the entry that rules it out.
        QVERIFY(QDir().mkpath(documents + "folder.json"));
        QVERIFY(NimboFileUtils::readFile("folder.json").isNull());
    });
    QTest::newRow("text holding a NUL") << BadInput([](const QString &, const QString &) {
        // QString carries its length, so the text has 12 characters. Passing it through a C string
        // on the way would cut it to "before".
        const QString text = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
        QVERIFY(NimboFileUtils::writeFile("nul.txt", text));
        QCOMPARE(NimboFileUtils::readFile("nul.txt"), text);
    });
    QTest::newRow("saved value holding a NUL") << BadInput([](const QString &, const QString &) {
        // The NUL has to survive conversion to JSON text and back as well as the file, and the
        // whole map must compare equal.
        const QVariantMap value{{"name", QStringLiteral("a") + QChar(0) + QStringLiteral("b")}, {"n", 1ull}};
        QVERIFY(NimboFileUtils::writeFile("save.json", System::stringify(value)));
        QCOMPARE(System::parse(NimboFileUtils::readFile("save.json")), value);
    });
}

void tst_NimboFileUtils::badInputsAreRefusedAndLoseNothing()
{
    QFETCH(BadInput, input);
    // The paths are handed over at run time. A failed check inside the row returns from the row's
    // function alone, so the removal below still takes place.
    input(documents(), m_work.path());
    // What the rows put beside the documents folder, in this test's own HOME.
    for (const QString &name : {"beside.txt", "escaped.json", "secret.txt"})
        QFile::remove(documents() + "../" + name);
    // cleanup() empties the documents folder and the working directory but not this sibling
    // folder.
    QDir(documents() + "../beside").removeRecursively();
}

// Provides main() with the application object the QML engines need. The .moc file follows because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_NimboFileUtils)
#include "tst_nimbofileutils.moc"

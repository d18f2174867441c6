/*
 * Checks the launcher's catalogue, the LauncherData QML object, against the samples and pictures
 * on disk. initTestCase() sets up the application and the engine and completes one LauncherData
 * object, which the tests share: they call its functions through call() and read its lists through
 * list(). Some tests feed the path helpers with made-up folders. The others walk the real entries
 * and compare them with the folders, with the table of positions and with the short ids, so a
 * sample added to or removed from one side alone makes them fail.
 */
#include "cataloguereader.h"
#include "launcherengine.h"
#include "messagelog.h"
#include "nbapplication.h"

#include <QDir>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The catalogue: locating the samples folder, the path helpers, and entries
// that point at samples which really exist.
class tst_LauncherData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void completionFindsBuildTreeSamples();
    void locateSamples_data();
    void locateSamples();
    void parentDirectory_data();
    void parentDirectory();
    void parentDirectoryName_data();
    void parentDirectoryName();
    void entriesPointAtExistingSamples();
    void everyPictureExists();
    void positions_data();
    void positions();
    void everyEntryHasOnePosition();
    void physicsExamplesListedOnce();
    void movementExamplesListedOnce();

private:
    // Calls a function of the QML object by name. Such functions take and return QVariant, so the
    // arguments have to be passed as exactly that type to be matched.
    QVariant call(const char *function, const QVariant &a, const QVariant &b = QVariant());
    // Reads a JavaScript array from a property. C++ receives it wrapped in a QJSValue, which
    // toVariant() unpacks into plain lists and maps. An unknown name gives an empty list.
    QVariantList list(const char *name) const;

    QTemporaryDir m_dir;
    std::unique_ptr<NBApplication> m_application;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_data;
    int m_initializedCount = 0;
    std::unique_ptr<MessageLog> m_messages;
};

// Creates things in the order they depend on each other: application, engine, message log, then
// the data object. cleanupTestCase() takes them down the other way round, the data before the
// engine that runs it.
void tst_LauncherData::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_application = std::make_unique<NBApplication>();
    m_engine = std::make_unique<QQmlEngine>();
    prepareLauncherEngine(m_engine.get());
    m_application->initialize(m_engine.get());
    m_messages = std::make_unique<MessageLog>();

    // initialized() fires during completion, so listen before completing.
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qml/LauncherData.qml")));
    // Creation is split in two so that the spy can be attached in between; a plain create() would
    // send the signal before anyone could listen.
    QObject *data = component.beginCreate(m_engine->rootContext());
    QVERIFY2(data, qPrintable(component.errorString()));
    // The signal is declared in QML and has no C++ member to point to, so it is named by its
    // signature.
    QSignalSpy initialized(data, SIGNAL(initialized()));
    component.completeCreate();
    m_data.reset(data);
    // The spy ends with this function, so its count is kept for completionFindsBuildTreeSamples().
    m_initializedCount = initialized.count();
}

void tst_LauncherData::cleanupTestCase()
{
    m_messages.reset();
    m_data.reset();
    m_engine.reset();
    m_application.reset();
}

QVariant tst_LauncherData::call(const char *function, const QVariant &a, const QVariant &b)
{
    QVariant result;
    // An invalid second value means that the function takes one argument. A level of 0 is still
    // passed on, as a QVariant holding 0 is valid.
    if (b.isValid())
        QMetaObject::invokeMethod(m_data.get(), function, Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, a), Q_ARG(QVariant, b));
    else
        QMetaObject::invokeMethod(m_data.get(), function, Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, a));
    return result;
}

QVariantList tst_LauncherData::list(const char *name) const
{
    return m_data->property(name).value<QJSValue>().toVariant().toList();
}

// The build tree links demos/ and its siblings into the folder above bin/,
// like a stand-alone copy of the launcher beside its samples.
void tst_LauncherData::completionFindsBuildTreeSamples()
{
    QCOMPARE(m_initializedCount, 1);
    // applicationDirPath() has no slash at the end, but the paths in the catalogue do.
    const QString binDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    QCOMPARE(m_data->property("basePathNoScheme").toString(), binDir);
    const QString found = QDir(QStringLiteral(NIMBO_BINARY_DIR)).absolutePath() + QLatin1Char('/');
    QCOMPARE(m_data->property("absolutePathOfDemos").toString(), found);
    QCOMPARE(m_data->property("exampleAndDemoPath").toUrl(), QUrl::fromLocalFile(found));
    QCOMPARE(m_data->property("runFromNimboSDK").toBool(), false);
}

// `start` is where the search begins and `demos` the folder created for it to find; the expected
// result is the folder that holds demos, with a slash at the end. In the kit row it lies two
// levels above the start, in the next row one level, and in the third it is the start itself. Each
// row has a top folder of its own, because the folders stay until the end of the run.
void tst_LauncherData::locateSamples_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("demos");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("insideKit");

    QTest::newRow("kit installation") << "kit/Examples/Nimbo/launcher/bin/" << "kit/Examples/Nimbo/demos"
                                      << "kit/Examples/Nimbo/" << true;
    QTest::newRow("stand-alone copy") << "copy/bin/" << "copy/demos" << "copy/" << false;
    QTest::newRow("beside the executable") << "flat/bin/" << "flat/bin/demos" << "flat/bin/" << false;
    // Only the folder's own name and its parent's count.
    QTest::newRow("Nimbo without Examples") << "other/Nimbo/bin/" << "other/Nimbo/demos"
                                            << "other/Nimbo/" << false;
    // An empty `demos` means that no such folder is made, so the search has to give up with an
    // empty path.
    QTest::newRow("nothing above") << "empty/a/bin/" << QString() << QString() << false;
}

void tst_LauncherData::locateSamples()
{
    QFETCH(QString, start);
    QFETCH(QString, demos);
    QFETCH(QString, expected);
    QFETCH(bool, insideKit);

    const QString root = m_dir.path() + QLatin1Char('/');
    QVERIFY(QDir().mkpath(root + start));
    if (!demos.isEmpty())
        QVERIFY(QDir().mkpath(root + demos));
    // Drops what earlier rows have logged, so that an error found below belongs to this search.
    m_messages->clear();

    const QVariantMap result = call("locateSamples", root + start).toMap();
    QCOMPARE(result.value(QStringLiteral("path")).toString(), expected.isEmpty() ? QString() : root + expected);
    QCOMPARE(result.value(QStringLiteral("runFromNimboSDK")).toBool(), insideKit);
    // Holds in both directions: the error is logged when nothing was found and must not be logged
    // when something was.
    QCOMPARE(!m_messages->debugMessages().filter(QStringLiteral("ERROR: no demos found!")).isEmpty(), expected.isEmpty());
}

// The result keeps its slash at the end, so it can be passed in again to go one step further up. A
// slash at the end of the input does not count as a level: "d:/test/sub/" gives "d:/test/", not
// itself. Above a drive, or without any slash, there is nothing and the result is empty.
void tst_LauncherData::parentDirectory_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("parent");
    QTest::newRow("folder") << "d:/test/sub/" << "d:/test/";
    QTest::newRow("file") << "d:/test/file.txt" << "d:/test/";
    QTest::newRow("drive") << "d:/" << "";
    QTest::newRow("below root") << "/tmp/" << "/";
    QTest::newRow("no slash") << "name" << "";
}

void tst_LauncherData::parentDirectory()
{
    QFETCH(QString, path);
    QFETCH(QString, parent);
    QCOMPARE(call("getParentDirectory", path).toString(), parent);
}

// The rows share the path d:/test/sub/. Level 0 is the name of the folder itself, each further
// level goes one folder up, and level 3 is past the drive and gives an empty name.
void tst_LauncherData::parentDirectoryName_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "sub";
    QTest::newRow("1") << 1 << "test";
    QTest::newRow("2") << 2 << "d:";
    QTest::newRow("3") << 3 << "";
}

void tst_LauncherData::parentDirectoryName()
{
    QFETCH(int, levels);
    QFETCH(QString, name);
    QCOMPARE(call("getParentDirectoryName", QStringLiteral("d:/test/sub/"), levels).toString(), name);
}

// Every launchable entry names a main file that exists, every picture is
// there, and the short ids point at the entries they are named after.
void tst_LauncherData::entriesPointAtExistingSamples()
{
    auto list = [this](const char *name) { return m_data->property(name).value<QJSValue>().toVariant().toList(); };
    // The catalogue stores file URLs, while QFile needs plain paths.
    auto localFile = [](const QString &url) { return QUrl(url).toLocalFile(); };
    const QVariantMap home = list("homeData").value(0).toMap();
    QCOMPARE(home.value(QStringLiteral("type")).toString(), QStringLiteral("home"));
    QCOMPARE(home.value(QStringLiteral("mainButtonText")).toString(), QStringLiteral("Download Nimbo Now"));

    const QVariantList demos = list("demoData");
    const QVariantList examples = list("exampleData");
    const QVariantList appdemos = list("appdemosData");
    // Lower limits, so that the loops below cannot pass just because a list came back empty.
    QVERIFY(demos.size() >= 2);
    QVERIFY(appdemos.size() >= 1);
    QVariantList all = demos + appdemos;
    for (const QVariant &entry : demos)
        QVERIFY(QStringList({"Simple", "Medium", "Advanced"}).contains(entry.toMap().value(QStringLiteral("complexity")).toString()));

    // A group is only a heading: it must have no main file of its own, and its examples are what
    // can be launched.
    for (const QVariant &group : examples + list("appExampleData")) {
        QCOMPARE(group.toMap().value(QStringLiteral("type")).toString(), QStringLiteral("example"));
        QVERIFY(group.toMap().value(QStringLiteral("mainQmlFile")).isNull());
        for (const QVariant &example : group.toMap().value(QStringLiteral("examples")).toList()) {
            const QVariantMap sub = example.toMap();
            QVERIFY(QFile::exists(localFile(sub.value(QStringLiteral("imageSource")).toString())));
            // An example without a main file has only its picture checked; the others join the
            // demos for the file checks below.
            if (sub.contains(QStringLiteral("mainQmlFile")))
                all.append(sub);
        }
    }
    for (const QVariant &entry : qAsConst(all)) {
        const QVariantMap map = entry.toMap();
        const QString title = map.value(QStringLiteral("title")).toString();
        const QString directory = localFile(map.value(QStringLiteral("mainDirectory")).toString());
        QVERIFY2(QFile::exists(directory + map.value(QStringLiteral("mainQmlFile")).toString()), qPrintable(title));
        // The project file is optional, but one that is named has to exist.
        if (map.contains(QStringLiteral("projectFile")))
            QVERIFY2(QFile::exists(directory + map.value(QStringLiteral("projectFile")).toString()), qPrintable(title));
        if (map.contains(QStringLiteral("image"))) {
            // Relative to the catalogue's resource folder, and served from beside the executable.
            const QString image = localFile(map.value(QStringLiteral("image")).toString());
            QVERIFY2(image.startsWith(QCoreApplication::applicationDirPath() + QStringLiteral("/assets/img/")), qPrintable(image));
            QVERIFY2(QFile::exists(image), qPrintable(image));
        }
    }

    // Navigation positions run through the demos, the example groups, then the app demos.
    const QVariantList positions = demos + examples + appdemos;
    const QVariantMap ids = m_data->property("shortIds").value<QJSValue>().toVariant().toMap();
    const QMap<QString, QString> named{{"raincatcher", "Rain Catcher"}, {"brickbreaker", "Brick Breaker"},
                                       {"physics", "Physics Bodies and Shapes"}, {"joints", "Physics Joints"},
                                       {"tasklist", "Task List"}, {"rockblaster", "Rock Blaster"},
                                       {"entities", "Entities and Input"}, {"particles", "Particles"},
                                       {"notes", "Notes"}, {"habits", "Habit Tracker"}, {"chat", "Chat"}};
    // Both maps sort their keys, so this compares the two sets of ids whatever their order in the
    // catalogue. It also matters for the loop below, where an id that was not there would read as
    // position 0, a valid one.
    QCOMPARE(QStringList(ids.keys()), QStringList(named.keys()));
    for (auto id = named.cbegin(); id != named.cend(); ++id) {
        const QVariant position = ids.value(id.key());
        // Checked first because at() must not be called with an index outside the list.
        QVERIFY2(position.toInt() >= 0 && position.toInt() < positions.size(), qPrintable(id.key()));
        QCOMPARE(positions.at(position.toInt()).toMap().value(QStringLiteral("title")).toString(), id.value());
    }
}

// Tiles, example pictures and the screenshots in the demo pages' texts,
// served from beside the executable.
void tst_LauncherData::everyPictureExists()
{
    const QList<QUrl> pictures = CatalogueReader::pictures(m_data.get());
    // Collected instead of failing at the first one, so that a single run names each missing
    // picture.
    QStringList missing;
    for (const QUrl &picture : pictures) {
        if (!picture.isLocalFile() || !QFile::exists(picture.toLocalFile()))
            missing.append(picture.toString());
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    // Each demo page shows its demo opening and in play.
    for (const char *name : {"raincatcher", "brickbreaker", "rockblaster", "tasklist"}) {
        // For "raincatcher" these are raincatcher.png and raincatcher-start.png. They are looked
        // up among the catalogue's own pictures, so a file that lies on disk but is not shown by a
        // page does not count.
        for (const QString &file : {QStringLiteral("%1.png"), QStringLiteral("%1-start.png")}) {
            const QString picture = QCoreApplication::applicationDirPath() + QStringLiteral("/assets/img/") + file.arg(QLatin1String(name));
            QVERIFY2(pictures.contains(QUrl::fromLocalFile(picture)), qPrintable(picture));
        }
    }
}

// The rows are worked out from the sizes of the lists, so new entries do not break them. With 4
// demos and 3 example groups, for instance, the last demo is at 3, the groups are at 4 to 6 and
// the first app demo is at 7. The data object is ready by then, as initTestCase() runs before the
// data functions.
void tst_LauncherData::positions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");

    const int demos = list("demoData").size();
    const int examples = list("exampleData").size();
    const int appdemos = list("appdemosData").size();
    const int all = demos + examples + appdemos + list("appExampleData").size();
    // -1 stands for the home page, which belongs to no category. Other negative positions fall
    // back to the first demo, as the next row shows.
    QTest::newRow("home") << -1 << QString() << "homeData" << 0;
    QTest::newRow("other negative") << -5 << "Game Demos" << "demoData" << 0;
    QTest::newRow("first demo") << 0 << "Game Demos" << "demoData" << 0;
    QTest::newRow("last demo") << demos - 1 << "Game Demos" << "demoData" << demos - 1;
    QTest::newRow("first example group") << demos << "Game Examples" << "exampleData" << 0;
    QTest::newRow("last example group") << demos + examples - 1 << "Game Examples" << "exampleData" << examples - 1;
    QTest::newRow("first app demo") << demos + examples << "App Demos" << "appdemosData" << 0;
    QTest::newRow("first app example group") << demos + examples + appdemos << "App Examples" << "appExampleData" << 0;
    // Taking away the sizes of the three lists before it turns the last position into an index
    // within the last list.
    QTest::newRow("last app example group") << all - 1 << "App Examples" << "appExampleData" << all - 1 - demos - examples - appdemos;
}

// The one table of positions: what each shows and which category holds it.
void tst_LauncherData::positions()
{
    QFETCH(int, position);
    QFETCH(QString, category);
    QFETCH(QString, list);
    QFETCH(int, index);
    // For the home page the map has no name, which reads as the empty string that its row expects.
    const QVariantMap held = call("categoryOf", position).value<QJSValue>().toVariant().toMap();
    QCOMPARE(held.value(QStringLiteral("name")).toString(), category);
    const QVariantMap entry = call("entryAt", position).value<QJSValue>().toVariant().toMap();
    // Compares the whole entry and not only its title. The fetched column `list` hides the method,
    // hence `this->`.
    QCOMPARE(entry, this->list(list.toLatin1()).value(index).toMap());
}

// Positions run through the categories in navigation order without a gap;
// the menu and the home page list the same categories, apps first.
void tst_LauncherData::everyEntryHasOnePosition()
{
    const QVariantList categories = list("categories");
    QStringList names;
    int position = 0;
    for (const QVariant &value : categories) {
        const QVariantMap category = value.toMap();
        names.append(category.value(QStringLiteral("name")).toString());
        QCOMPARE(category.value(QStringLiteral("offset")).toInt(), position);
        for (const QVariant &entry : category.value(QStringLiteral("entries")).toList()) {
            QCOMPARE(call("entryAt", position).value<QJSValue>().toVariant(), entry);
            QCOMPARE(call("categoryOf", position).value<QJSValue>().toVariant().toMap().value(QStringLiteral("name")),
                     category.value(QStringLiteral("name")));
            // Carries on from one category to the next and is not set back, which is what shows a
            // gap or an overlap.
            ++position;
        }
    }
    QCOMPARE(names, QStringList({"Game Demos", "Game Examples", "App Demos", "App Examples"}));
    QStringList shown;
    for (const QVariant &value : list("shownCategories"))
        shown.append(value.toMap().value(QStringLiteral("name")).toString());
    // The order on show differs from the order of navigation. Positions follow the latter, so they
    // cannot be counted along this list.
    QCOMPARE(shown, QStringList({"App Demos", "App Examples", "Game Demos", "Game Examples"}));
}

// The physics examples: one group over the shapes example and the Box2D
// folder's examples spread over two groups, each listed once, launchable,
// and with a picture of its own.
void tst_LauncherData::physicsExamplesListedOnce()
{
    const QVariantList examples = m_data->property("exampleData").value<QJSValue>().toVariant().toList();
    const QString samples = QUrl(m_data->property("exampleAndDemoPath").toUrl()).toLocalFile();
    QStringList listed;
    QSet<QString> pictures;
    for (const QVariant &group : examples) {
        for (const QVariant &example : group.toMap().value(QStringLiteral("examples")).toList()) {
            const QVariantMap sub = example.toMap();
            const QString directory = QUrl(sub.value(QStringLiteral("mainDirectory")).toString()).toLocalFile();
            // Groups may mix examples from several places, so the choice is made by folder and not
            // by the title of the group.
            if (!directory.startsWith(samples + QStringLiteral("examples/Box2D/"))
                && directory != samples + QStringLiteral("examples/PhysicsShapes/"))
                continue;
            QCOMPARE(sub.value(QStringLiteral("mainQmlFile")).toString(), QStringLiteral("Main.qml"));
            QVERIFY(!sub.value(QStringLiteral("description")).toString().isEmpty());
            listed.append(QDir(directory).dirName());
            pictures.insert(sub.value(QStringLiteral("imageSource")).toString());
        }
    }
    QStringList folders = QDir(samples + QStringLiteral("examples/Box2D")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // This folder is expected to have no entry in the catalogue.
    folders.removeAll(QStringLiteral("common"));
    // Lies beside the Box2D folder, not in it, so the directory listing does not contain it.
    folders.append(QStringLiteral("PhysicsShapes"));
    // Sorted because the catalogue has an order of its own. A list is used rather than a set so
    // that duplicates still show.
    listed.sort();
    folders.sort();
    QCOMPARE(listed, folders);
    // The set drops repeated pictures, so two examples sharing one make it smaller than the number
    // of folders.
    QCOMPARE(pictures.size(), folders.size());
}

// The Movement group lists every example of its folder once, with its own picture.
void tst_LauncherData::movementExamplesListedOnce()
{
    const QVariantList examples = m_data->property("exampleData").value<QJSValue>().toVariant().toList();
    const QString folder = QUrl(m_data->property("exampleAndDemoPath").toUrl()).toLocalFile() + "examples/Movement/";
    QStringList listed;
    QSet<QString> pictures;
    for (const QVariant &group : examples) {
        for (const QVariant &example : group.toMap().value(QStringLiteral("examples")).toList()) {
            const QVariantMap sub = example.toMap();
            const QString directory = QUrl(sub.value(QStringLiteral("mainDirectory")).toString()).toLocalFile();
            if (!directory.startsWith(folder))
                continue;
            QCOMPARE(group.toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Movement"));
            listed.append(QDir(directory).dirName());
            pictures.insert(sub.value(QStringLiteral("imageSource")).toString());
        }
    }
    QStringList folders = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    folders.removeAll(QStringLiteral("common"));
    listed.sort();
    QCOMPARE(listed, folders);
    // As above, a shared picture would leave the set one short.
    QCOMPARE(pictures.size(), folders.size());
}

QTEST_MAIN(tst_LauncherData)
#include "tst_launcherdata.moc"

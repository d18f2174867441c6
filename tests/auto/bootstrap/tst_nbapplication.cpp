/*
 * Checks the bootstrap from the outside: nearly every test builds its own NBApplication and QML
 * engine, joins them with initialize(), then inspects the engine or compiles a few lines of QML in
 * it. Nothing is shared through members, but the working directory, the environment and the
 * application font belong to the whole process and outlast a test. The configuration lookup is
 * process-wide too, so initTestCase() triggers it before any other test runs.
 */
#include "nbapplication.h"
#include "system.h"

#include <QAbstractAnimation>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QtTest>

// The bootstrap inside real QML engines: what it publishes, what it
// registers, where it looks for modules and when the game loop starts.
class tst_NBApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void publishesServices();
    void servicesAreUncreatable_data();
    void servicesAreUncreatable();
    void otherUriKeepsFileUtilsAndWebSocketUnderNimbo();
    void importPathsPreferResourcesThenPlugins();
    void localQmlFolderComesFirst();
    void forcesBasicRenderLoop();
    void installsEngineFont();
    void stepDriverStartsWithFirstRootObject();
    void mainFileNameIsKeptAsGiven();

private:
    // Gives null when the name is not published or holds no QObject, so check the result before
    // using it.
    static QObject *contextObject(QQmlEngine &engine, const char *name)
    {
        return engine.rootContext()->contextProperty(name).value<QObject *>();
    }
};

void tst_NBApplication::initTestCase()
{
    // No project configuration in a test's folder; it is looked for once.
    QTest::ignoreMessage(QtWarningMsg, "WARNING: cant find config.json file");
    // The lookup needs no NBApplication, as it is static. The test also fails if the announced
    // warning does not appear.
    QVERIFY(!System::getConfigValue("title").isValid());
}

void tst_NBApplication::publishesServices()
{
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    nimbo.initialize(&engine);

    const QList<QPair<const char *, const char *>> services = {
        {"system", "System"}, {"fileUtils", "NimboFileUtils"},
        {"nimboScheduler", "NimboScheduler"}, {"stepDriver", "NBStepDriver"}};
    for (const auto &service : services) {
        QObject *object = contextObject(engine, service.first);
        QVERIFY2(object, service.first);
        QCOMPARE(object->metaObject()->className(), service.second);
    }
    // Parents decide lifetime: the system object goes with the application object, the step driver
    // with the scheduler.
    QCOMPARE(contextObject(engine, "system")->parent(), &nimbo);
    QCOMPARE(contextObject(engine, "stepDriver")->parent(), contextObject(engine, "nimboScheduler"));

    QQmlComponent component(&engine);
    // Capitalised names read enums from the registered types, while lower-case names call methods
    // on the context objects. One list thus covers both ways of reaching the services.
    component.setData("import QtQuick 2.5\nimport Nimbo 2.0\n"
                      "QtObject { property var values: [System.Linux, System.ScreenOrientationAuto,"
                      " FileUtils.DocumentsLocation, NimboScheduler.Accumulated,"
                      " system.stringify({ a: 1 }), fileUtils.cropPathAndKeepFilename('a/b.png')] }",
                      QUrl());
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // In the order of the QML list: Linux is 7, ScreenOrientationAuto 2, DocumentsLocation 1 and
    // Accumulated 0, then the stringified object and the bare file name.
    QCOMPARE(object->property("values").toList(),
             (QVariantList{7, 2, 1, 0, "{ \"a\" : 1 }", "b.png"}));
}

void tst_NBApplication::servicesAreUncreatable_data()
{
    QTest::addColumn<QString>("type");
    // Each row runs the test once. The names are those QML sees, so it is FileUtils here although
    // the C++ class is NimboFileUtils.
    QTest::newRow("System") << "System";
    QTest::newRow("FileUtils") << "FileUtils";
    QTest::newRow("NimboScheduler") << "NimboScheduler";
}

void tst_NBApplication::servicesAreUncreatable()
{
    QFETCH(QString, type);
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    nimbo.initialize(&engine);

    QQmlComponent component(&engine);
    component.setData(("import Nimbo 2.0\n" + type + " {}\n").toUtf8(), QUrl());
    // The refusal comes while compiling, so create() is not needed to provoke it.
    QVERIFY(component.isError());
    QCOMPARE(component.errors().first().description(),
             QStringLiteral("Creation of %1 is not allowed, this is set by the system and only exists once in the application.").arg(type));
}

void tst_NBApplication::otherUriKeepsFileUtilsAndWebSocketUnderNimbo()
{
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    nimbo.initialize(&engine, "MyGame");

    QQmlComponent component(&engine);
    // The qualifiers N and G pin each type to one module: FileUtils has to come from Nimbo and
    // System from MyGame.
    component.setData("import QtQuick 2.5\nimport Nimbo 2.0 as N\nimport MyGame 2.0 as G\n"
                      "QtObject { property var values: [N.FileUtils.TempLocation, G.System.Windows] }",
                      QUrl());
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // Both are 4 by coincidence of two different enums, TempLocation and Windows.
    QCOMPARE(object->property("values").toList(), (QVariantList{4, 4}));
}

void tst_NBApplication::importPathsPreferResourcesThenPlugins()
{
    QQmlApplicationEngine engine;
    // Taken before initialize(), so that the engine's own entries can be told from the added ones.
    const QStringList before = engine.importPathList();
    NBApplication nimbo;
    nimbo.initialize(&engine);

    const QStringList paths = engine.importPathList();
    // The engine keeps resource paths in their URL form.
    QCOMPARE(paths.first(), QStringLiteral("qrc:/qml"));
    QCOMPARE(paths.count("qrc:/qml"), 1);
    QCOMPARE(paths.last(), QStringLiteral("qrc:/plugins"));
    // With three entries before, this compares entries 1 to 3: the engine's own paths keep their
    // order between the two additions.
    QCOMPARE(paths.mid(1, before.size()), before);
}

void tst_NBApplication::localQmlFolderComesFirst()
{
    // A module in a "qml" folder beside the working directory shadows the resources.
    QTemporaryDir work;
    QDir(work.path()).mkpath("qml/Nimbo");
    QFile qmldir(work.filePath("qml/Nimbo/qmldir"));
    QVERIFY(qmldir.open(QIODevice::WriteOnly));
    // The version must match the "import Nimbo 2.0" below, or LocalOnly would not be found.
    qmldir.write("module Nimbo\nLocalOnly 2.0 LocalOnly.qml\n");
    qmldir.close();
    QFile local(work.filePath("qml/Nimbo/LocalOnly.qml"));
    QVERIFY(local.open(QIODevice::WriteOnly));
    local.write("import QtQuick 2.5\nQtObject { property string origin: \"disk\" }\n");
    local.close();

    const QString savedCwd = QDir::currentPath();
    // The local folder is searched for from the working directory, so the change has to precede
    // initialize().
    QDir::setCurrent(work.path());
    {
        // The inner scope destroys the engine before the working directory is restored and the
        // temporary folder removed.
        NBApplication nimbo;
        QQmlApplicationEngine engine;
        nimbo.initialize(&engine);
        const QStringList paths = engine.importPathList();
        // Canonical paths are compared because the temporary folder may be reached through a link,
        // or the entry may be relative.
        QCOMPARE(QDir(paths.at(0)).canonicalPath(), QDir(work.filePath("qml")).canonicalPath());
        QCOMPARE(paths.at(1), QStringLiteral("qrc:/qml"));

        QQmlComponent component(&engine);
        component.setData("import Nimbo 2.0\nLocalOnly {}\n", QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("origin").toString(), QStringLiteral("disk"));
    }
    QDir::setCurrent(savedCwd);
}

void tst_NBApplication::forcesBasicRenderLoop()
{
    // Starts from the opposite value, to show that initialize() overwrites an existing choice and
    // does not just fill in a missing one.
    qputenv("QSG_RENDER_LOOP", "threaded");
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    nimbo.initialize(&engine);
    QCOMPARE(qgetenv("QSG_RENDER_LOOP"), QByteArray("basic"));
}

void tst_NBApplication::installsEngineFont()
{
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    nimbo.initialize(&engine);
    QCOMPARE(QGuiApplication::font().family(), QStringLiteral("PT Sans"));
    // pixelSize() is -1 for a font sized in points, so this also proves that the size was set in
    // pixels.
    QCOMPARE(QGuiApplication::font().pixelSize(), 14);
}

void tst_NBApplication::stepDriverStartsWithFirstRootObject()
{
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    nimbo.initialize(&engine);
    auto *driver = qobject_cast<QAbstractAnimation *>(contextObject(engine, "stepDriver"));
    QVERIFY(driver);
    QCOMPARE(driver->state(), QAbstractAnimation::Stopped);
    // A loop count of -1 means the animation repeats until it is stopped.
    QCOMPARE(driver->loopCount(), -1);

    // Loading from data finishes within the call, so the state can be checked at once without
    // waiting for a signal.
    engine.loadData("import QtQuick 2.5\nItem {}\n");
    QCOMPARE(driver->state(), QAbstractAnimation::Running);

    // A failed load reports a root object too; the running driver carries on.
    qRegisterMetaType<QAbstractAnimation::State>();
    // The spy starts after the first load, so the change to Running is not counted. The state type
    // is registered so that the spy can record the signal's argument.
    QSignalSpy stateChanges(driver, &QAbstractAnimation::stateChanged);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Broken"));
    engine.loadData("import QtQuick 2.5\nBroken {}\n");
    engine.loadData("import QtQuick 2.5\nItem {}\n");
    // Three loads but two root objects: the broken one adds none.
    QCOMPARE(engine.rootObjects().size(), 2);
    QCOMPARE(driver->state(), QAbstractAnimation::Running);
    // Running alone would not reveal a stop followed by a restart; zero state changes rules that
    // out.
    QCOMPARE(stateChanges.count(), 0);
}

void tst_NBApplication::mainFileNameIsKeptAsGiven()
{
    NBApplication nimbo;
    QCOMPARE(nimbo.mainQmlFileName(), QString());
    QQmlApplicationEngine engine;
    nimbo.initialize(&engine);
    // Not a publish build here: a disk path logs nothing.
    nimbo.setMainQmlFileName("games/Main.qml");
    // The relative path comes back neither resolved nor prefixed, and the next call simply
    // replaces it.
    QCOMPARE(nimbo.mainQmlFileName(), QStringLiteral("games/Main.qml"));
    nimbo.setMainQmlFileName("qrc:/qml/Main.qml");
    QCOMPARE(nimbo.mainQmlFileName(), QStringLiteral("qrc:/qml/Main.qml"));
}

// Supplies main() and the application object that fonts and QML engines need. The moc include
// below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_NBApplication)
#include "tst_nbapplication.moc"

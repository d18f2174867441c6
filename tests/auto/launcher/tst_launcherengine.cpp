/*
 * Checks the launcher's engine setup by running small QML snippets in a real engine and reading
 * the results back as properties. QTest calls init() before each test and cleanup() after it, so
 * every test gets a new application object and engine. Most tests go through create(), which makes
 * a snippet behave like a launcher file. The endpoint test builds LauncherSettings directly
 * instead, because the environment must be set before the object exists. Both endpoint tests
 * change a process-wide variable and unset it again, so the tests after them start without it.
 */
#include "launcherengine.h"
#include "launchersettings.h"
#include "messagelog.h"
#include "nbapplication.h"

#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

// The launcher's engine preparation: its pictures and font are found beside
// the executable whatever the working directory, and its build settings reach
// QML.
class tst_LauncherEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void baseUrlIsExecutableFolder();
    void assetsLoadFromLauncherFolder_data();
    void assetsLoadFromLauncherFolder();
    void everyNamedAssetShips();
    void settingsReachQml();
    void endpointOverride_data();
    void endpointOverride();

private:
    // Returns null when the QML does not compile, after logging the reason. The caller owns the
    // object, since it has no parent.
    QObject *create(const QByteArray &qml);

    // Declared before the engine, so that default destruction also drops the engine first, as
    // cleanup() does.
    std::unique_ptr<NBApplication> m_application;
    std::unique_ptr<QQmlEngine> m_engine;
};

void tst_LauncherEngine::init()
{
    // A desktop entry starts the launcher anywhere: tests run in their own HOME.
    QVERIFY(QDir::currentPath() != QCoreApplication::applicationDirPath());
    m_application = std::make_unique<NBApplication>();
    m_engine = std::make_unique<QQmlEngine>();
    prepareLauncherEngine(m_engine.get());
    m_application->initialize(m_engine.get());
}

void tst_LauncherEngine::cleanup()
{
    // The application object was initialized with this engine, so the engine goes while that
    // object still exists.
    m_engine.reset();
    m_application.reset();
}

// Created as if it were one of the launcher's own files, so relative URLs
// resolve the way they do there.
QObject *tst_LauncherEngine::create(const QByteArray &qml)
{
    QQmlComponent component(m_engine.get());
    // The URL only sets the base for relative paths, as the content comes from the byte array.
    // "../assets/a.png" becomes qrc:/assets/a.png.
    component.setData(qml, QUrl(QStringLiteral("qrc:/qml/Probe.qml")));
    QObject *object = component.create();
    if (!object)
        qWarning() << component.errorString();
    return object;
}

void tst_LauncherEngine::baseUrlIsExecutableFolder()
{
    // The trailing slash matters: resolved against "/opt/app", "assets/a.png" would become
    // "/opt/assets/a.png", because the last segment counts as a file name.
    QCOMPARE(m_engine->baseUrl(),
             QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QLatin1Char('/')));
}

void tst_LauncherEngine::assetsLoadFromLauncherFolder_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("size");
    QTest::newRow("logo") << "../assets/nimbo-logo-simple-trans-w480.png" << QSize(480, 160);
    QTest::newRow("background") << "../assets/content-bg.png" << QSize(500, 450);
    QTest::newRow("icon") << "../assets/icon_launch.png" << QSize(128, 128);
}

void tst_LauncherEngine::assetsLoadFromLauncherFolder()
{
    QFETCH(QString, source);
    QFETCH(QSize, size);
    std::unique_ptr<QObject> image(create(
        "import QtQuick 2.5\nImage { source: \"" + source.toUtf8() + "\" }"));
    QVERIFY(image);
    QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    // The snippet sets no sourceSize, so the property reports the picture's own dimensions.
    QCOMPARE(image->property("sourceSize").toSize(), size);
}

// A picture named in the launcher's QML but missing from assets/ would only
// show as an empty spot; catch it here.
void tst_LauncherEngine::everyNamedAssetShips()
{
    // Captures what follows "../assets/" up to the closing quote, subfolders included:
    // "../assets/a/b.png" yields a/b.png.
    const QRegularExpression assetName(QStringLiteral("\"\\.\\./assets/([^\"]+)\""));
    QStringList named;
    QDirIterator files(QStringLiteral(NIMBO_SOURCE_DIR "/launcher/qml"), {QStringLiteral("*.qml")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        auto matches = assetName.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) {
            const QString name = matches.next().captured(1);
            // A name ending in a slash is a folder prefix without a file name, so there is no
            // single file to look for.
            if (!name.endsWith(QLatin1Char('/')))
                named.append(name);
        }
    }
    // A wrong folder or a pattern that no longer matches would leave the list empty, and the loop
    // below would pass without checking anything. Repeated names count each time.
    QVERIFY(named.size() >= 10);
    const QDir assets(QCoreApplication::applicationDirPath() + QStringLiteral("/assets"));
    for (const QString &name : qAsConst(named))
        QVERIFY2(assets.exists(name), qPrintable(name));
}

void tst_LauncherEngine::settingsReachQml()
{
    qputenv("NIMBO_APPEVENT_URL", "https://127.0.0.1:1/appevents.php");
    // QTest has already run init() without the variable, so the engine is built again with it set.
    // Unsetting it straight afterwards keeps a failed check below from leaking it into later
    // tests.
    cleanup();
    init();
    qunsetenv("NIMBO_APPEVENT_URL");

    std::unique_ptr<QObject> probe(create(
        "import QtQuick 2.5\n"
        "QtObject {\n"
        "  property string documentation: launcherSettings.documentationBaseUrl\n"
        "  property string download: launcherSettings.downloadPageUrl\n"
        "  property string endpoint: launcherSettings.appEventUrl\n"
        "  property string key: launcherSettings.appEventKey\n"
        "  property string font: fontLoader.name\n"
        "  property int fontStatus: fontLoader.status\n"
        "  property FontLoader loader: FontLoader { id: fontLoader; source: \"../assets/Roboto-Light.ttf\" }\n"
        "}"));
    QVERIFY(probe);
    QVERIFY(probe->property("documentation").toString().startsWith(QLatin1String("http://")));
    QVERIFY(probe->property("documentation").toString().endsWith(QLatin1String("/doc/")));
    QVERIFY(probe->property("download").toString().endsWith(QLatin1String("/download")));
    QCOMPARE(probe->property("endpoint").toString(), QStringLiteral("https://127.0.0.1:1/appevents.php"));
    // Checks the form alone, 40 lower-case hex digits, so the key's value need not appear here.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(probe->property("key").toString()).hasMatch());
    // The family name is known only once the font has loaded, so the status is awaited before the
    // name is compared.
    QTRY_COMPARE(probe->property("fontStatus").toInt(), 1); // FontLoader.Ready
    QCOMPARE(probe->property("font").toString(), QStringLiteral("Roboto"));
}

void tst_LauncherEngine::endpointOverride_data()
{
    const QString configured = QStringLiteral("https://" NIMBO_APPEVENT_HOST "/appevents.php");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<bool>("warned");
    // An empty value makes the test remove the variable instead of setting it to an empty text.
    QTest::newRow("unset") << QString() << configured << false;
    QTest::newRow("https") << "https://events.test/appevents.php" << "https://events.test/appevents.php" << false;
    QTest::newRow("loopback http") << "http://127.0.0.1:8080/appevents.php" << "http://127.0.0.1:8080/appevents.php" << false;
    QTest::newRow("localhost http") << "http://localhost:8080/appevents.php" << "http://localhost:8080/appevents.php" << false;
    // Same host and path as the https row, so the scheme alone causes the fallback and the
    // warning.
    QTest::newRow("remote http") << "http://events.test/appevents.php" << configured << true;
}

// Plain http would let anyone on the way read the events and their pairs.
void tst_LauncherEngine::endpointOverride()
{
    QFETCH(QString, value);
    QFETCH(QString, endpoint);
    QFETCH(bool, warned);
    if (value.isEmpty())
        qunsetenv("NIMBO_APPEVENT_URL");
    else
        qputenv("NIMBO_APPEVENT_URL", value.toUtf8());
    // The launcher's publish configuration replaces QTest's message handler.
    MessageLog messages;
    // Built after the message log so that its warning is caught. The variable is gone before
    // appEventUrl() is called, so the result must come from what was read during construction.
    const LauncherSettings settings;
    qunsetenv("NIMBO_APPEVENT_URL");
    QCOMPARE(settings.appEventUrl(), endpoint);
    // Compares the whole list, so an additional warning fails the row as well.
    QCOMPARE(messages.warnings(), warned ? QStringList{QStringLiteral(
        "LauncherSettings: NIMBO_APPEVENT_URL is neither https nor on this machine, using the built-in endpoint")}
                                       : QStringList());
}

QTEST_MAIN(tst_LauncherEngine)
#include "tst_launcherengine.moc"

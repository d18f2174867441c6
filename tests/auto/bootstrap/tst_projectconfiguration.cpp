/*
 * Starts small probe programs as separate processes, each in a temporary folder with or without a
 * qml/config.json, and checks the settings they report. The probe prints its settings as JSON on
 * standard output and its warnings on standard error, and probe() gathers both into one Run. The
 * tests compare that report with expected values and search the error text for warnings.
 */
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The project configuration is read once per process, so every case starts
// a fresh engine (bootstrap_probe) in a folder of its own and reads back what
// the bootstrap made of the file.
class tst_ProjectConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void appliesConfiguration_data();
    void appliesConfiguration();
    void diskConfigurationWinsOverResources();
    void publishBuildWarnsAboutDiskMainFiles_data();
    void publishBuildWarnsAboutDiskMainFiles();

private:
    // What a finished probe left behind: the JSON object from its standard output and the raw text
    // of its standard error.
    struct Run {
        QJsonObject report;
        QString errors;
    };
    static Run probe(const QString &program, const QByteArray &config,
                     const QStringList &arguments = {});
};

// Writes the configuration, runs the program to its end and collects its output. The temporary
// folder is deleted on return, so the process must have finished by then. Output that is not JSON
// gives an empty report, in which the expected keys are missing.
tst_ProjectConfiguration::Run tst_ProjectConfiguration::probe(const QString &program,
                                                              const QByteArray &config,
                                                              const QStringList &arguments)
{
    QTemporaryDir folder;
    // Null and empty differ: QByteArray() writes no file at all, QByteArray("") writes a file of
    // zero bytes.
    if (!config.isNull()) {
        QDir(folder.path()).mkpath("qml");
        QFile file(folder.filePath("qml/config.json"));
        file.open(QIODevice::WriteOnly);
        file.write(config);
    }
    QProcess process;
    // The configuration lies at qml/config.json relative to this folder, so the probe has to start
    // here to find it.
    process.setWorkingDirectory(folder.path());
    // The probe programs are expected beside the test's own executable.
    process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
    // Waits up to 60 seconds. The exit code is looked at only if the process finished in time.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning() << "probe failed" << process.readAllStandardError();
    Run run;
    run.report = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

void tst_ProjectConfiguration::appliesConfiguration_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QJsonObject>("expected");
    QTest::addColumn<QStringList>("warnings");

    // An empty application name reads back as the program's name, so the
    // defaults leave it out.
    const QJsonObject defaults{
        {"organizationDomain", ""}, {"applicationVersion", ""},
        {"appIdentifier", ""}, {"appVersionCode", -1}, {"screenOrientation", 2},
        {"publishBuild", false}};

    QJsonObject none = defaults;
    // The names in the keys column are passed to the probe as arguments and come back under
    // "values"; a key without a value reads "<invalid>".
    none.insert("values", QJsonObject{{"title", "<invalid>"}});
    QTest::newRow("no configuration anywhere")
        << QByteArray() << QStringList{"title"} << none
        << QStringList{"WARNING: cant find config.json file"};

    // A file without content is treated like a missing one, down to the same warning.
    QTest::newRow("empty file") << QByteArray("") << QStringList{} << defaults
        << QStringList{"WARNING: cant find config.json file"};

    // "a.b" is expected to be invalid although the file holds an object "a" with a member "b": a
    // dotted name is not followed into nested objects.
    QJsonObject full{
        {"applicationName", "Tower Builder"}, {"organizationDomain", "net.example.TowerBuilder"},
        {"applicationVersion", "1.2"}, {"appIdentifier", "net.example.TowerBuilder"},
        {"appVersionCode", 12}, {"screenOrientation", 0}, {"publishBuild", false},
        {"values", QJsonObject{{"custom", "kept"}, {"a.b", "<invalid>"}, {"missing", "<invalid>"}}}};
    QTest::newRow("all keys")
        << QByteArray("{ \"title\" : \"Tower Builder\", \"identifier\" : \"net.example.TowerBuilder\","
                      " \"versionname\" : \"1.2\", \"versioncode\" : 12, \"orientation\" : \"portrait\","
                      " \"stage\" : \"test\", \"custom\" : \"kept\", \"a\" : { \"b\" : 1 } }")
        << QStringList{"custom", "a.b", "missing"} << full << QStringList{};

    // Values are matched with case, so publishBuild stays false and the orientation stays 2. The
    // version code is given as the text "7" and still read as the number 7.
    QJsonObject capitals = defaults;
    capitals.insert("appVersionCode", 7);
    QTest::newRow("capitalised stage and orientation are not recognised")
        << QByteArray("{ \"stage\" : \"Publish\", \"orientation\" : \"Landscape\", \"versioncode\" : \"7\" }")
        << QStringList{} << capitals << QStringList{};

    QJsonObject sensor = defaults;
    sensor.insert("screenOrientation", 4);
    // A version code that is present but not numeric becomes 0, which differs from the -1 of an
    // absent one.
    sensor.insert("appVersionCode", 0);
    // The number 42.0 turns into text without its decimal part.
    sensor.insert("applicationName", "42");
    QTest::newRow("other types are converted")
        << QByteArray("{ \"orientation\" : \"sensorLandscape\", \"versioncode\" : \"many\", \"title\" : 42.0 }")
        << QStringList{} << sensor << QStringList{};

    QJsonObject publish = defaults;
    publish.insert("publishBuild", true);
    publish.insert("screenOrientation", 3);
    QTest::newRow("publish stage")
        << QByteArray("{ \"stage\" : \"publish\", \"orientation\" : \"sensorPortrait\" }")
        << QStringList{} << publish << QStringList{};

    // Text that cannot be parsed leaves the defaults in place, and the warning quotes it as it was
    // read.
    QTest::newRow("broken text")
        << QByteArray("{ \"title\" : ") << QStringList{} << defaults
        << QStringList{"[System]- [WARNING]: System can't parse stringData file { \"title\" : "};
}

void tst_ProjectConfiguration::appliesConfiguration()
{
    QFETCH(QByteArray, config);
    QFETCH(QStringList, keys);
    QFETCH(QJsonObject, expected);
    QFETCH(QStringList, warnings);

    const Run run = probe("bootstrap_probe", config, keys);
    // Walks the expected keys, not the reported ones, so a row can leave a setting unchecked, as
    // the defaults do with the application name.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QVERIFY2(run.report.value(it.key()) == it.value(),
                 qPrintable(it.key() + ": " + QJsonDocument(run.report).toJson()));
    for (const QString &warning : warnings)
        QCOMPARE(run.errors.count(warning), 1);
    // A row that lists no warnings demands that none appears, whatever its text.
    if (warnings.isEmpty())
        QVERIFY2(!run.errors.contains("WARNING"), qPrintable(run.errors));
}

void tst_ProjectConfiguration::diskConfigurationWinsOverResources()
{
    // This program carries a configuration of its own in its resources; with no file on disk,
    // those values apply.
    const Run packaged = probe("bootstrap_probe_packaged", QByteArray());
    QCOMPARE(packaged.report.value("applicationName").toString(), QStringLiteral("Packaged Game"));
    QCOMPARE(packaged.report.value("appVersionCode").toInt(), 3);

    const Run development = probe("bootstrap_probe_packaged", "{ \"title\" : \"On Disk\" }");
    QCOMPARE(development.report.value("applicationName").toString(), QStringLiteral("On Disk"));
    // The file on disk replaces the packaged one as a whole. It has no version code, so the
    // default -1 is expected, not the packaged 3.
    QCOMPARE(development.report.value("appVersionCode").toInt(), -1);
}

void tst_ProjectConfiguration::publishBuildWarnsAboutDiskMainFiles_data()
{
    QTest::addColumn<QByteArray>("stage");
    QTest::addColumn<QString>("mainFile");
    QTest::addColumn<bool>("warns");

    // The warning needs both conditions, the publish stage and a main file outside the resources;
    // the other rows lack one of them. No such file is created, so the form of the path decides.
    QTest::newRow("publish, disk file") << QByteArray("publish") << "/games/Main.qml" << true;
    QTest::newRow("publish, qrc url") << QByteArray("publish") << "qrc:/qml/Main.qml" << false;
    QTest::newRow("publish, resource path") << QByteArray("publish") << ":/qml/Main.qml" << false;
    QTest::newRow("test, disk file") << QByteArray("test") << "/games/Main.qml" << false;
}

void tst_ProjectConfiguration::publishBuildWarnsAboutDiskMainFiles()
{
    QFETCH(QByteArray, stage);
    QFETCH(QString, mainFile);
    QFETCH(bool, warns);

    // For the first row the configuration reads { "stage" : "publish" }, and the main file is
    // passed on the command line.
    const Run run = probe("bootstrap_probe", "{ \"stage\" : \"" + stage + "\" }", {"--main", mainFile});
    const QString block = QStringLiteral(
        "\n\n#####################################\nWARNING: you are building a publishBuild, but your "
        "mainQmlFile entry point is not loaded from RESOURCES but with DEPLOYMENTFOLDERS. This would "
        "allow others to inspect your QML sources! To avoid that and to secure your source code, perform "
        "the following steps:\n1.) Create a .qrc file similar to the ones from the Nimbo demos and enable "
        "RESOURCES += resources.qrc in your .pro file.\n2.)Remove the DEPLOYMENTFOLDERS += qmlFolder line "
        "from the .pro file\n3.)Set the main qml file to \"qrc:/qml/Main.qml\" in your main.cpp.\n"
        "#####################################\n\n");
    // One comparison covers both directions: the complete block has to be there when expected and
    // absent otherwise.
    QCOMPARE(run.errors.contains(block), warns);
}

// A core application without a GUI is enough, since the engine runs in the probes. It has to exist
// because probe() asks it for the program folder.
QTEST_GUILESS_MAIN(tst_ProjectConfiguration)
#include "tst_projectconfiguration.moc"

/*
 * Starts a Settings object in successive QML engines on one temporary storage folder and compares
 * its properties with the rows of the SQLite file behind it. initTestCase() has to write the
 * project identifier before the first Run, because the database name, and so the path from
 * databaseFile(), derives from it. init() empties the table before each case. The cases then
 * create a Run, set or read properties, and fetch the rows through storedRows(), which opens a
 * connection of its own.
 */
#include "nbapplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Settings across engine runs on one real database, read back with plain SQL.
class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void firstStartStoresDefaultsSecondReadsThem();
    void changesAreStoredAtOnce();
    void ignoredPropertiesKeepTheirValueAndAreNotWritten();

private:
    // One engine run: a fresh engine on the shared storage folder.
    struct Run
    {
        // The storage path is set before create() can be called, so the Settings object opens its
        // database in the test folder and not in the default location.
        explicit Run(const QString &storagePath)
        {
            nimbo.initialize(&engine);
            engine.setOfflineStoragePath(storagePath);
        }
        QObject *create(const QByteArray &qml)
        {
            QQmlComponent component(&engine);
            component.setData("import Nimbo 2.0\n" + qml, QUrl("qrc:/settingstest.qml"));
            QObject *object = component.create();
            if (!object)
                qWarning() << component.errors();
            return object;
        }
        // Members are destroyed in reverse order, so the engine goes first, while nimbo, which
        // initialized it, still exists.
        NBApplication nimbo;
        QQmlEngine engine;
    };

    QString databaseFile() const;
    QMap<QString, QString> storedRows() const;

    QScopedPointer<QTemporaryDir> m_storage;
};

void tst_Settings::initTestCase()
{
    // The project identifier names the database; the configuration is read
    // from the working folder once per process.
    QDir().mkpath("qml");
    QFile config("qml/config.json");
    QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
    config.write("{ \"identifier\": \"net.nimbo.settingstest\" }");
}

// The local-storage module keeps its connections for the whole process, so all
// runs share one folder and each case starts from an emptied database.
void tst_Settings::init()
{
    if (!m_storage) {
        m_storage.reset(new QTemporaryDir);
        QVERIFY(m_storage->isValid());
    }
    // Before the first case no file exists, so there is nothing to empty. Later the rows go but
    // table and file stay, because connections of earlier runs may still be open on them.
    if (QFile::exists(databaseFile())) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "cleaner");
        db.setDatabaseName(databaseFile());
        QVERIFY(db.open());
        QSqlQuery(QStringLiteral("DELETE FROM settings"), db);
    }
    // Called outside the block above, since no QSqlDatabase or QSqlQuery may still use the
    // connection when it is removed. If none was added, the call does nothing.
    QSqlDatabase::removeDatabase("cleaner");
}

void tst_Settings::cleanupTestCase()
{
    // Guards the path itself: with a wrong one, init() would skip the emptying and storedRows()
    // would return an empty map without an error.
    QVERIFY(QFile::exists(databaseFile()));
}

QString tst_Settings::databaseFile() const
{
    // Local storage names its files by the MD5 hash of the database name in hex. This name is the
    // identifier from initTestCase() plus "-settings", so both strings must change together.
    const QByteArray identity = "net.nimbo.settingstest-settings";
    return m_storage->path() + "/Databases/"
        + QCryptographicHash::hash(identity, QCryptographicHash::Md5).toHex() + ".sqlite";
}

QMap<QString, QString> tst_Settings::storedRows() const
{
    const QString file = databaseFile();
    QMap<QString, QString> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "probe");
        db.setDatabaseName(file);
        // SQLite creates a missing file on open, so existence is checked first. A missing file or
        // a failed open gives an empty map.
        if (QFile::exists(file) && db.open()) {
            QSqlQuery query("SELECT setting, value FROM settings", db);
            while (query.next())
                rows.insert(query.value(0).toString(), query.value(1).toString());
        }
    }
    QSqlDatabase::removeDatabase("probe");
    return rows;
}

void tst_Settings::firstStartStoresDefaultsSecondReadsThem()
{
    {
        Run first(m_storage->path());
        QScopedPointer<QObject> settings(first.create("Settings {}"));
        QVERIFY(settings);
        QVERIFY(settings->property("fullyCompleted").toBool());
    }
    const QMap<QString, QString> defaults{
        {"soundEnabled", "true"}, {"musicEnabled", "true"}, {"particlesEnabled", "true"},
        {"customData", "{}"}, {"maximumHighscore", "0"}, {"username", "\"\""}};
    // The whole map is compared, so an extra row fails too. Values are stored as JSON text, hence
    // the two quote characters for the empty username.
    QCOMPARE(storedRows(), defaults);

    // The second start brings other defaults: the stored values win.
    Run second(m_storage->path());
    QScopedPointer<QObject> settings(second.create(
        "Settings { soundEnabled: false; maximumHighscore: 7; username: \"guest\";"
        " customData: ({ coins: 3 }) }"));
    QVERIFY(settings);
    QCOMPARE(settings->property("soundEnabled").toBool(), true);
    QCOMPARE(settings->property("maximumHighscore").toInt(), 0);
    QCOMPARE(settings->property("username").toString(), QString());
    QCOMPARE(settings->property("customData").toMap(), QVariantMap());
    QCOMPARE(storedRows(), defaults);
}

void tst_Settings::changesAreStoredAtOnce()
{
    {
        Run first(m_storage->path());
        QScopedPointer<QObject> settings(first.create("Settings { language: \"de\" }"));
        QVERIFY(settings);
        settings->setProperty("musicEnabled", false);
        settings->setProperty("maximumHighscore", 1250);
        settings->setProperty("username", "ann");
        settings->setProperty("customData", QVariantMap{{"level", 4}});
        settings->setProperty("language", "fr");
    }
    const QMap<QString, QString> rows = storedRows();
    QCOMPARE(rows.value("musicEnabled"), QString("false"));
    QCOMPARE(rows.value("maximumHighscore"), QString("1250"));
    QCOMPARE(rows.value("username"), QString("\"ann\""));
    QCOMPARE(rows.value("customData"), QString("{\"level\":4}"));
    // language was set twice in the first run, yet it has no row: it is not among the stored
    // settings.
    QVERIFY(!rows.contains("language"));

    Run second(m_storage->path());
    QScopedPointer<QObject> settings(second.create("Settings {}"));
    QCOMPARE(settings->property("musicEnabled").toBool(), false);
    QCOMPARE(settings->property("maximumHighscore").toInt(), 1250);
    QCOMPARE(settings->property("username").toString(), QString("ann"));
    QCOMPARE(settings->property("customData").toMap().value("level").toInt(), 4);
}

void tst_Settings::ignoredPropertiesKeepTheirValueAndAreNotWritten()
{
    {
        Run first(m_storage->path());
        QScopedPointer<QObject> settings(first.create("Settings {}"));
        QVERIFY(settings);
    }
    Run second(m_storage->path());
    // Registered before create(), as the messages come while the object is being built. The test
    // also fails if one of them does not arrive.
    QTest::ignoreMessage(QtDebugMsg, "Settings: this property is ignored for storing: musicEnabled");
    QTest::ignoreMessage(QtDebugMsg, "Settings: this property is ignored for storing: username");
    QScopedPointer<QObject> settings(second.create(
        "Settings { ignoredPropertiesForStoring: [\"musicEnabled\", \"username\"];"
        " musicEnabled: false; username: \"kept\"; soundEnabled: false }"));
    QVERIFY(settings);
    QCOMPARE(settings->property("musicEnabled").toBool(), false);
    QCOMPARE(settings->property("username").toString(), QString("kept"));
    QCOMPARE(settings->property("soundEnabled").toBool(), true); // not ignored: read back
    // The value starts as false, so both writes are real changes. The row must still hold the
    // "true" that the first run stored, read here while the second run is alive.
    settings->setProperty("musicEnabled", true);
    settings->setProperty("musicEnabled", false);
    settings->setProperty("username", "changed");
    const QMap<QString, QString> rows = storedRows();
    QCOMPARE(rows.value("musicEnabled"), QString("true"));
    QCOMPARE(rows.value("username"), QString("\"\""));
}

QTEST_MAIN(tst_Settings)

#include "tst_settings.moc"

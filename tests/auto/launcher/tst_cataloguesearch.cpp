/*
 * Checks the launcher's search on a catalogue small enough to know each answer in advance.
 * initTestCase() writes three QML files to a temporary folder, builds a catalogue object that
 * points at them and waits until their features have been read; the searches then run on that one
 * index. Titles and texts are searchable right after index(), while the features follow later from
 * another thread, so code that needs them has to wait for featuresRead().
 */
#include "cataloguesearch.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Searching a small catalogue of the launcher's shape: by title, by text and
// by the features of the samples' files, best matches first.
class tst_CatalogueSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void search_data();
    void search();
    void resultsSayWhereAndWhy();
    void featuresArriveAfterTheTexts();

private:
    // Keeps the order of the results, because the tests compare the ranking and not just the
    // matches.
    QStringList titles(const QString &text) const;

    // Members are destroyed from the last to the first: the search goes before the catalogue it
    // has indexed, the catalogue before its engine, and the folder last.
    QTemporaryDir m_dir;
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_catalogue;
    CatalogueSearch m_search;
};

void tst_CatalogueSearch::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Reports success as a bool, since QVERIFY returns without a value and cannot be used inside
    // this lambda. A short write counts as a failure.
    const auto write = [this](const QString &path, const QByteArray &text) {
        QDir().mkpath(QFileInfo(m_dir.filePath(path)).absolutePath());
        QFile file(m_dir.filePath(path));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    // World appears in each of the three files, while each joint type appears in one only, so a
    // search can hit them all or single one out.
    QVERIFY(write("demos/Rain/qml/Main.qml", "import Nimbo 2.0\nGameWindow { World { } }"));
    QVERIFY(write("examples/Joints/Gear/Main.qml", "import Nimbo 2.0\nWorld { GearJoint { } RevoluteJoint { } }"));
    QVERIFY(write("examples/Joints/Weld/Main.qml", "import Nimbo 2.0\nWorld { WeldJoint { } }"));

    // Two categories as LauncherData numbers them; a group's own folder
    // holds its examples' folders and is not read for itself.
    const QString base = QUrl::fromLocalFile(m_dir.path() + "/").toString();
    QQmlComponent component(&m_engine);
    // %1 is the folder as a plain path and %2 the same folder as a file URL that already ends in a
    // slash. The markup holds traps: the picture is called weld.png, yet "weld" must not find Rain
    // Catcher. Brick Breaker and Planned Joint have no folder, so they can be found by title and
    // text alone.
    component.setData(QStringLiteral(
        "import QtQml 2.2\n"
        "QtObject {\n"
        "  property string absolutePathOfDemos: \"%1/\"\n"
        "  property var categories: [\n"
        "    { name: 'Game Demos', offset: 0, entries: [\n"
        "      { type: 'demo', title: 'Rain Catcher', mainDirectory: '%2demos/Rain/',\n"
        "        content: '<p>Catch the <i>drops</i> &amp; keep <b>score</b>.</p><img src=\"weld.png\">' },\n"
        "      { type: 'demo', title: 'Brick <b>Breaker</b>', content: '<p>Bounce a ball off a paddle in the rain.</p>' } ] },\n"
        "    { name: 'Game Examples', offset: 2, entries: [\n"
        "      { type: 'example', title: 'Physics Joints', mainDirectory: '%2examples/Joints/',\n"
        "        content: '<p>Bodies tied together.</p>', examples: [\n"
        "          { title: 'Gear Joint', mainDirectory: '%2examples/Joints/Gear/', description: '<p>Two wheels.</p>' },\n"
        "          { title: 'Weld Joint', mainDirectory: '%2examples/Joints/Weld/', description: '<p>Glued.</p>' },\n"
        "          { title: 'Planned Joint', description: '<p>Not written yet.</p>' } ] } ] }\n"
        "  ]\n"
        "}\n").arg(m_dir.path(), base).toUtf8(), QUrl());
    m_catalogue.reset(component.create());
    QVERIFY2(m_catalogue, qPrintable(component.errorString()));

    QSignalSpy read(&m_search, &CatalogueSearch::featuresReadChanged);
    m_search.index(m_catalogue.get());
    // Runs the event loop until the features are in. Without this wait the rows that search for
    // them would depend on timing.
    QTRY_VERIFY(m_search.featuresRead());
}

QStringList tst_CatalogueSearch::titles(const QString &text) const
{
    QStringList found;
    for (const QVariant &result : m_search.search(text))
        found.append(result.toMap().value(QStringLiteral("title")).toString());
    return found;
}

void tst_CatalogueSearch::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("title, any case") << "rain CATCHER" << QStringList{"Rain Catcher"};
    // Title matches first, then text matches, in catalogue order.
    QTest::newRow("title before text") << "rain" << QStringList{"Rain Catcher", "Brick Breaker"};
    QTest::newRow("titles lose their markup") << "brick breaker" << QStringList{"Brick Breaker"};
    QTest::newRow("text, without markup") << "drops & keep score" << QStringList{"Rain Catcher"};
    QTest::newRow("markup itself is no text") << "img" << QStringList();
    // "joint" is in several titles but "wheels" only in the description of Gear Joint: the words
    // may match in different places as long as each matches somewhere in the entry.
    QTest::newRow("every word must match") << "joint wheels" << QStringList{"Gear Joint"};
    QTest::newRow("a feature of the files") << "RevoluteJoint" << QStringList{"Gear Joint"};
    QTest::newRow("part of a feature") << "weldjo" << QStringList{"Weld Joint"};
    // Only the files contain this word. The three matches rank alike and so keep the order of the
    // catalogue.
    QTest::newRow("features before nothing") << "world" << QStringList{"Rain Catcher", "Gear Joint", "Weld Joint"};
    QTest::newRow("title, text and feature mixed") << "gear world" << QStringList{"Gear Joint"};
    // Blanks hold no word to look for, and that must give no results rather than the whole
    // catalogue.
    QTest::newRow("nothing to search") << "  " << QStringList();
    QTest::newRow("no match") << "zeppelin" << QStringList();
}

void tst_CatalogueSearch::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, titles);
    // The fetched column hides the method of the same name, hence `this->`.
    QCOMPARE(this->titles(text), titles);
}

// An example inside a group names the group as its detail, an entry of its own names its category.
// The reason is filled in when a feature matched and stays empty for a match in the title.
void tst_CatalogueSearch::resultsSayWhereAndWhy()
{
    const QVariantList results = m_search.search(QStringLiteral("revolute"));
    QCOMPARE(results.size(), 1);
    const QVariantMap gear = results.first().toMap();
    QCOMPARE(gear.value("detail").toString(), QStringLiteral("Physics Joints"));
    // Positions count through the categories: the second one starts at offset 2 and the group is
    // its first entry, so 2 + 0. `example` is then the index within the group, or -1 for an entry
    // that is not part of one.
    QCOMPARE(gear.value("position").toInt(), 2);
    QCOMPARE(gear.value("example").toInt(), 0);
    QCOMPARE(gear.value("reason").toString(), QStringLiteral("uses RevoluteJoint"));

    const QVariantMap brick = m_search.search(QStringLiteral("breaker")).first().toMap();
    QCOMPARE(brick.value("detail").toString(), QStringLiteral("Game Demos"));
    QCOMPARE(brick.value("position").toInt(), 1);
    QCOMPARE(brick.value("example").toInt(), -1);
    QCOMPARE(brick.value("reason").toString(), QString());
}

// The files are read off the GUI thread: titles and texts answer at once,
// features once they have arrived; a new index starts afresh.
void tst_CatalogueSearch::featuresArriveAfterTheTexts()
{
    CatalogueSearch search;
    QSignalSpy read(&search, &CatalogueSearch::featuresReadChanged);
    search.index(m_catalogue.get());
    QVERIFY(!search.featuresRead());
    // Weld Joint is found by its title while the features are still missing.
    QCOMPARE(search.search(QStringLiteral("weld")).size(), 1);
    QTRY_VERIFY(search.featuresRead());
    QCOMPARE(read.count(), 1);
    QCOMPARE(search.search(QStringLiteral("GearJoint")).size(), 1);

    // Indexing nothing drops the titles and texts as well as the features.
    search.index(nullptr);
    QVERIFY(!search.featuresRead());
    QVERIFY(search.search(QStringLiteral("weld")).isEmpty());
}

QTEST_MAIN(tst_CatalogueSearch)
#include "tst_cataloguesearch.moc"

/*
 * Feeds atlas data to SpriteSheetCache and checks the records it returns, mostly without real
 * image files. Tests of the values call parse() with a JSON object and a path, while tests of
 * reading and caching write a file into m_dir and go through load() with its URL. The cache is
 * shared by the whole process, so init() empties it before each test and each data row; the checks
 * on size() and find() rely on that.
 */
#include "spritesheetcache.h"
#include "spritetest.h"

#include <QTemporaryDir>

// Atlas files as the sheet cache reads them: which keys count, what a
// missing or odd value gives, and that a file is read once.
class tst_SpriteSheetCache : public QObject
{
    Q_OBJECT

private slots:
    void init() { SpriteSheetCache::clear(); }
    void scaleAndImageFromTheFolder_data();
    void scaleAndImageFromTheFolder();
    void framesReadAsWholePixels();
    void missingBoxesFallBackToTheFrame();
    void missingSheetSizeFallsBackToTheImage();
    void layoutsWithoutNamedFrames_data();
    void layoutsWithoutNamedFrames();
    void fileReadOncePerUrl();
    void missingFileWarns();
    void folderWithPercentSignLoads();

private:
    // Shared by all tests, so each writes into a subfolder of its own.
    QTemporaryDir m_dir;
};

static QJsonObject atlas(const QJsonObject &frames, const QJsonObject &meta)
{
    return QJsonObject{{"frames", frames}, {"meta", meta}};
}

// It gives the sheet size, so no image is needed to find it, and leaves out the app and smart
// update entries, for which placeholder texts are expected.
static const QJsonObject plainMeta{{"image", "sheet.png"}, {"size", QJsonObject{{"w", 64}, {"h", 32}}}};

void tst_SpriteSheetCache::scaleAndImageFromTheFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<float>("scale");

    // Only the last folder counts, and its whole name must match, in any case: +hd gives 0.5 and
    // +hd2 gives 0.25, while x+hd or a +hd further up leaves the scale at 1.
    QTest::newRow("plain") << "/game/sprites" << 1.0f;
    QTest::newRow("+hd") << "/game/sprites/+hd" << 0.5f;
    QTest::newRow("+hd2") << "/game/sprites/+hd2" << 0.25f;
    QTest::newRow("+HD in capitals") << "/game/sprites/+HD" << 0.5f;
    QTest::newRow("hd without plus") << "/game/sprites/hd" << 1.0f;
    QTest::newRow("+hd as part of a name") << "/game/sprites/x+hd" << 1.0f;
    QTest::newRow("+hd higher up") << "/game/+hd/sprites" << 1.0f;
}

void tst_SpriteSheetCache::scaleAndImageFromTheFolder()
{
    QFETCH(QString, folder);
    // The folder need not exist: the image path is put together from the folder of the atlas path
    // and the image name.
    const auto sheet = SpriteSheetCache::parse(atlas({}, plainMeta), folder + "/sheet.json");
    QVERIFY(sheet);
    QCOMPARE(sheet->image, folder + "/sheet.png");
    QTEST(sheet->scale, "scale");
    QCOMPARE(sheet->app, QStringLiteral("invalid app"));
    QCOMPARE(sheet->smartUpdate, QStringLiteral("invalid smartupdate"));
}

void tst_SpriteSheetCache::framesReadAsWholePixels()
{
    const QJsonObject frames{
        {"a", QJsonObject{{"frame", QJsonObject{{"x", 10}, {"y", 20}, {"w", 30}, {"h", 40}}},
                          {"rotated", true},
                          {"sourceSize", QJsonObject{{"w", 30}, {"h", 40}}}}},
        {"fractions", QJsonObject{{"frame", QJsonObject{{"x", 10.5}, {"y", 2.9}, {"w", 30.99}, {"h", 40}}}}},
        {"strings", QJsonObject{{"frame", QJsonObject{{"x", "10"}, {"y", 2}, {"w", 3}, {"h", 4}}},
                                {"rotated", "yes"}}}};
    const auto sheet = SpriteSheetCache::parse(atlas(frames, plainMeta), "/s/sheet.json");
    QCOMPARE(sheet->width, 64);
    QCOMPARE(sheet->frames.size(), 3);
    QCOMPARE(sheet->frame("a").frame, QRect(10, 20, 30, 40));
    QVERIFY(sheet->frame("a").rotated);
    // The frame keeps its upright size of 30 x 40, but a rotated frame covers 40 x 30 on the
    // sheet, from the same corner.
    QCOMPARE(sheet->frame("a").sheetArea(), QRect(10, 20, 40, 30));
    // Fractions are cut off, not rounded: 2.9 gives 2 and 30.99 gives 30.
    QCOMPARE(sheet->frame("fractions").frame, QRect(10, 2, 30, 40));
    // Values of the wrong type are not converted: the text "10" reads as 0, and "yes" does not
    // count as rotated.
    QCOMPARE(sheet->frame("strings").frame, QRect(0, 2, 3, 4));
    QVERIFY(!sheet->frame("strings").rotated);

    // An unknown name gives a frame to test with isMissing(), not an error. Its source size is -1
    // x -1, so it differs from a frame that is merely empty.
    const SpriteFrameInfo missing = sheet->frame("nope");
    QVERIFY(missing.isMissing());
    QCOMPARE(missing.frame, QRect(0, 0, 0, 0));
    QCOMPARE(missing.sourceSize, QSize(-1, -1));
}

void tst_SpriteSheetCache::missingBoxesFallBackToTheFrame()
{
    const QJsonObject frames{
        {"bare", QJsonObject{{"frame", QJsonObject{{"x", 4}, {"y", 0}, {"w", 12}, {"h", 6}}}}},
        {"trimmed", QJsonObject{{"frame", QJsonObject{{"x", 0}, {"y", 0}, {"w", 8}, {"h", 6}}},
                                {"trimmed", true},
                                {"spriteSourceSize", QJsonObject{{"x", 10}, {"y", 20}, {"w", 8}, {"h", 6}}},
                                {"sourceSize", QJsonObject{{"w", 100}, {"h", 100}}}}}};
    const auto sheet = SpriteSheetCache::parse(atlas(frames, plainMeta), "/s/sheet.json");
    QCOMPARE(sheet->frame("bare").sourceSize, QSize(12, 6));
    // The position starts at 0,0: the frame's x of 4 is its place on the sheet, not within the
    // sprite.
    QCOMPARE(sheet->frame("bare").spriteSourceSize, QRect(0, 0, 12, 6));
    QCOMPARE(sheet->frame("trimmed").sourceSize, QSize(100, 100));
    QCOMPARE(sheet->frame("trimmed").spriteSourceSize, QRect(10, 20, 8, 6));
    QVERIFY(sheet->frame("trimmed").trimmed);
}

void tst_SpriteSheetCache::missingSheetSizeFallsBackToTheImage()
{
    // The size differs from the 64 x 32 of plainMeta, so it can only come from this file.
    QImage image(48, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    QVERIFY(QDir().mkpath(m_dir.filePath("sized")));
    QVERIFY(image.save(m_dir.filePath("sized/sheet.png")));
    const QJsonObject meta{{"image", "sheet.png"}};
    auto sheet = SpriteSheetCache::parse(atlas({}, meta), m_dir.filePath("sized/sheet.json"));
    QCOMPARE(sheet->width, 48);
    QCOMPARE(sheet->height, 24);

    // Without the image either, the size stays unknown.
    sheet = SpriteSheetCache::parse(atlas({}, meta), m_dir.filePath("nowhere/sheet.json"));
    QCOMPARE(sheet->width, 0);
    QCOMPARE(sheet->height, 0);
}

void tst_SpriteSheetCache::layoutsWithoutNamedFrames_data()
{
    QTest::addColumn<QByteArray>("json");
    // Whether a record is expected at all. In these rows a filled meta is enough for one, even
    // with frames in an unsupported layout or none, while an empty meta or unreadable text gives
    // no record.
    QTest::addColumn<bool>("record");

    QTest::newRow("array layout") << QByteArray(R"({"frames": [{"filename": "a", "frame": {"x":0,"y":0,"w":4,"h":4}}],
                                                    "meta": {"image": "sheet.png"}})") << true;
    QTest::newRow("no frames") << QByteArray(R"({"meta": {"image": "sheet.png"}})") << true;
    QTest::newRow("empty meta") << QByteArray(R"({"frames": {}, "meta": {}})") << false;
    QTest::newRow("not JSON") << QByteArray("frames: none") << false;
}

void tst_SpriteSheetCache::layoutsWithoutNamedFrames()
{
    QFETCH(QByteArray, json);
    // Named after the data row, so each row loads a URL of its own.
    const QString path = writeText(m_dir.filePath(QString("layouts/%1.json").arg(QTest::currentDataTag())), json);
    const auto sheet = SpriteSheetCache::load(QUrl::fromLocalFile(path));
    QTEST(bool(sheet), "record");
    if (sheet)
        QVERIFY(sheet->frames.isEmpty());
    // A failed load must leave no entry behind.
    QCOMPARE(SpriteSheetCache::size(), sheet ? 1 : 0);
}

void tst_SpriteSheetCache::fileReadOncePerUrl()
{
    const QString path = writeText(m_dir.filePath("once/sheet.json"),
                                   QJsonDocument(atlas({}, plainMeta)).toJson());
    const QUrl url = QUrl::fromLocalFile(path);
    const auto first = SpriteSheetCache::load(url);
    QVERIFY(first);
    // With the file gone, the second load can only succeed from the cache.
    QVERIFY(QFile::remove(path));
    QCOMPARE(SpriteSheetCache::load(url), first);
    QCOMPARE(SpriteSheetCache::find(url), first);

    // The record held in first does not keep the entry in the cache.
    SpriteSheetCache::clear();
    QVERIFY(!SpriteSheetCache::find(url));
}

void tst_SpriteSheetCache::missingFileWarns()
{
    const QString path = m_dir.filePath("absent/sheet.json");
    // Announced before the load, because the test fails if this exact message does not follow.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("Warning: TexturePackerSprite could not open sprite "
                                                          "from file source: \"%1\".").arg(path)));
    QVERIFY(!SpriteSheetCache::load(QUrl::fromLocalFile(path)));

    // A resource URL is read from the resources; this one is no atlas, so
    // there is no record, but nothing failed to open.
    QVERIFY(!SpriteSheetCache::load(QUrl("qrc:/items/shaders/sprite.vert")));
}

void tst_SpriteSheetCache::folderWithPercentSignLoads()
{
    const QString path = writeText(m_dir.filePath("100% art/sheet.json"),
                                   QJsonDocument(atlas({}, plainMeta)).toJson());
    // In the URL the percent sign is written as %25. It has to be decoded again to open the file,
    // and the image path must hold the plain sign, or a folder named "100%25 art" would be looked
    // for.
    const QUrl url(QUrl::fromLocalFile(path).toString());
    QVERIFY(url.toString().contains("100%25"));
    const auto sheet = SpriteSheetCache::load(url);
    QVERIFY(sheet);
    QCOMPARE(sheet->image, m_dir.filePath("100% art/sheet.png"));
}

// QImage reads and writes files without a GUI application, so none is created.
QTEST_GUILESS_MAIN(tst_SpriteSheetCache)
#include "tst_spritesheetcache.moc"

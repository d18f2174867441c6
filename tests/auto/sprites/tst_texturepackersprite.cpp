/*
 * Checks an atlas sprite in three ways: through its setters and getters, by stepping it by hand,
 * and by comparing pixels of a grabbed window. The sheets are written once into a temporary folder
 * before the first test, and the shared sheet cache is cleared before each test, so no test starts
 * with a sheet left over from another. Sprites and windows are created from QML text in one engine
 * that lives for the whole run. The expected sizes and pixel positions follow from the frame
 * rectangles, which must agree with what is painted on the sheet.
 */
#include "spritetest.h"

#include "messagelog.h"
#include "nimboscheduler.h"
#include "spritesheetcache.h"
#include "texturepackersprite.h"
#include "texturepackerspritematerial.h"

#include <QQuickWindow>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

// The atlas sprite on a generated sheet of flat colours, so that every
// frame's place, turn and trim shows in a grabbed window.
class tst_TexturePackerSprite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void settingTheSameValueDoesNothing();
    void warnings_data();
    void warnings();
    void hdSheetSizesInSceneUnits();
    void preserveAspectFitFitsTheSetSide();
    void sizeFollowsTheCurrentFrame();
    void explicitRunningFalseStaysAfterLoading();
    void loopsCountDownAndStopOnTheFirstFrame();
    void framesComeFromTheGameLoop();
    void materialValues_data();
    void materialValues();
    void materialsOrderByAddress();
    void drawsFramesFromTheSheet_data();
    void drawsFramesFromTheSheet();
    void interpolationBlendsTheNextFrame();
    void survivesLeavingItsWindow();
    void laterWindowUploadsAgain();
    void clearCacheEmptiesTheCallingSprite();

private:
    // The folder name selects the sheet. The result is a URL in text form because it is pasted
    // into QML source and into expected warnings; the warning about a file that cannot be opened
    // quotes the plain path instead.
    QString url(const char *folder) const
    {
        return QUrl::fromLocalFile(m_dir.filePath(QString(folder) + "/sheet.json")).toString();
    }
    // Returns null when the QML text yields no such sprite. The caller owns the result, and the
    // tests put it in a scoped pointer.
    TexturePackerSprite *createSprite(const QString &properties);
    QQuickWindow *createWindow(const QString &items);

    // Shared by all tests, so anything changed on its context objects stays changed for the tests
    // that run later.
    TestEngine m_nimbo;
    QTemporaryDir m_dir;
};

namespace {

// Must equal the colour '#808080' that createWindow() gives its window: a probe expecting this
// colour means nothing was drawn there.
const QColor background(0x80, 0x80, 0x80);

// Compares channel by channel and leaves alpha out, so small rounding differences of a renderer
// pass. With the default tolerance, 0x80 matches 0x78 to 0x88.
bool near(const QColor &a, const QColor &b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// The coordinates below are for factor 1. The painter's scale multiplies them, so factor 2 gives
// the same picture on 128 x 128 pixels, and sheetFrames() has to be called with the same factor.
QImage sheetImage(int factor)
{
    QImage image(64 * factor, 64 * factor, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this the gaps between frames would
    // contain random pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(factor, factor);
    // "plain": blue left half, yellow right half.
    painter.fillRect(0, 0, 8, 8, Qt::blue);
    painter.fillRect(8, 0, 8, 8, Qt::yellow);
    // "rotated": the same shape, red and green, turned clockwise: the left
    // half lies on top.
    painter.fillRect(16, 0, 8, 8, Qt::red);
    painter.fillRect(16, 8, 8, 8, Qt::green);
    // "trimmed": a magenta box cut out of a 32 x 32 picture.
    painter.fillRect(32, 0, 16, 8, Qt::magenta);
    // "stripes": black and white columns, framed in their own colours so
    // that filtering never reaches a neighbour.
    painter.fillRect(48, 0, 2, 4, Qt::black);
    painter.fillRect(50, 0, 2, 4, Qt::white);
    // "small" and "wide": two sizes of cyan.
    painter.fillRect(0, 16, 8, 8, Qt::cyan);
    painter.fillRect(8, 16, 24, 8, Qt::cyan);
    // "red" and "blue": two frames to blend.
    painter.fillRect(40, 16, 8, 8, Qt::red);
    painter.fillRect(48, 16, 8, 8, Qt::blue);
    return image;
}

// Rotated frames are listed with their upright size: "rotated" says 16 x 8 but covers 8 x 16 on
// the sheet. "trimmed" adds its place (8, 4) within the 32 x 32 source picture. "stripes" takes
// columns 49 and 50 of the painted 48 to 51, which leaves a border of the same colour on either
// side.
QList<TestFrame> sheetFrames(int f)
{
    return {
        {"plain", QRect(0, 0, 16 * f, 8 * f)},
        {"rotated", QRect(16 * f, 0, 16 * f, 8 * f), true},
        {"trimmed", QRect(32 * f, 0, 16 * f, 8 * f), false, QRect(8 * f, 4 * f, 16 * f, 8 * f), QSize(32 * f, 32 * f)},
        {"stripes", QRect(49 * f, 1 * f, 2 * f, 2 * f)},
        {"small", QRect(0, 16 * f, 8 * f, 8 * f)},
        {"wide", QRect(8 * f, 16 * f, 24 * f, 8 * f)},
        {"red", QRect(40 * f, 16 * f, 8 * f, 8 * f)},
        {"blue", QRect(48 * f, 16 * f, 8 * f, 8 * f)},
    };
}

} // namespace

// Both real sheets hold the same frames under the same names, the "+hd" one at twice the pixels.
// The folder "absent", used by a warning test, is deliberately not written.
void tst_TexturePackerSprite::initTestCase()
{
    QVERIFY(m_dir.isValid());
    writeSheet(m_dir.filePath("sd"), sheetImage(1), sheetFrames(1));
    writeSheet(m_dir.filePath("+hd"), sheetImage(2), sheetFrames(2));
    // Here "frames" is an array instead of an object keyed by frame name. The sheet is expected to
    // fail on that, so it needs no image beside it.
    writeText(m_dir.filePath("array/sheet.json"),
              R"({"frames": [{"filename": "plain", "frame": {"x":0,"y":0,"w":16,"h":8}}],
                  "meta": {"image": "sheet.png", "size": {"w": 64, "h": 64}}})");
    // The frame information is valid, but no absent.png exists, so this case fails at the image
    // and not at the JSON.
    writeText(m_dir.filePath("noimage/sheet.json"),
              R"({"frames": {"plain": {"frame": {"x":0,"y":0,"w":16,"h":8}}},
                  "meta": {"image": "absent.png", "size": {"w": 64, "h": 64}}})");
}

// Qt Test calls this before each data row too, so the rows of one test do not share a cached sheet
// either.
void tst_TexturePackerSprite::init()
{
    SpriteSheetCache::clear();
}

TexturePackerSprite *tst_TexturePackerSprite::createSprite(const QString &properties)
{
    return qobject_cast<TexturePackerSprite *>(
        m_nimbo.create(QString("TexturePackerSprite { %1 }").arg(properties).toUtf8()));
}

// The items are placed inside a visible 200 x 100 window. Returns null when the QML fails or the
// window is not exposed in time; otherwise the caller owns the window, and its items go with it.
QQuickWindow *tst_TexturePackerSprite::createWindow(const QString &items)
{
    auto *window = qobject_cast<QQuickWindow *>(m_nimbo.create(
        QString("import QtQuick.Window 2.15\nWindow { width: 200; height: 100; visible: true; color: '#808080'\n%1\n}").arg(items).toUtf8()));
    if (window && !QTest::qWaitForWindowExposed(window)) {
        // The caller receives null in this case and could not delete the window itself.
        delete window;
        return nullptr;
    }
    return window;
}

// The sprite gets its values from QML first and then the same values from C++. The spies are
// attached in between, so the signals of the initial assignment are not counted.
void tst_TexturePackerSprite::settingTheSameValueDoesNothing()
{
    QScopedPointer<TexturePackerSprite> sprite(createSprite(
        QString("source: '%1'; frameNames: ['plain']; name: 'walk'; to: {'walk': 1}; "
                "fillMode: TexturePackerSprite.PreserveAspectFit; interpolate: true").arg(url("sd"))));
    QVERIFY(sprite);
    // QSignalSpy cannot be copied, so the list holds shared pointers to the spies.
    QList<QSharedPointer<QSignalSpy>> spies;
    for (const char *signal : {SIGNAL(sourceChanged()), SIGNAL(frameNamesChanged()), SIGNAL(nameChanged()),
                               SIGNAL(toChanged()), SIGNAL(fillModeChanged()), SIGNAL(interpolateChanged())})
        spies << QSharedPointer<QSignalSpy>::create(sprite.data(), signal);
    sprite->setSource(QUrl(url("sd")));
    sprite->setFrameNames({"plain"});
    sprite->setName("walk");
    sprite->setTo({{"walk", 1}});
    sprite->setFillMode(TexturePackerSprite::PreserveAspectFit);
    sprite->setInterpolate(true);
    for (const auto &spy : qAsConst(spies))
        QCOMPARE(spy->count(), 0);
}

// The whole list of warnings is compared, in order, so an extra or repeated message fails a row as
// much as a missing one. The missing file gives two: one for the failed open with the local path,
// then one for the failed read with the URL.
void tst_TexturePackerSprite::warnings_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QStringList>("expected");

    const QString absent = m_dir.filePath("absent/sheet.json");
    QTest::newRow("missing file")
        << "absent" << QStringList{"plain"}
        << QStringList{QString("Warning: TexturePackerSprite could not open sprite from file source: \"%1\".").arg(absent),
                       QString("Warning: TexturePackerSprite could not read \"%1\".").arg(url("absent"))};
    QTest::newRow("array layout")
        << "array" << QStringList{"plain"}
        << QStringList{QString("Warning: TexturePackerSprite could not read the frame information in \"%1\".")
                           .arg(url("array"))};
    QTest::newRow("missing frame name")
        << "sd" << QStringList{"plain", "jump"}
        << QStringList{QString("Warning: TexturePackerSprite has no information for the frame \"jump\" in the "
                               "current source file \"%1\".").arg(url("sd"))};
}

void tst_TexturePackerSprite::warnings()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, frames);
    QFETCH(QStringList, expected);
    MessageLog log;
    QScopedPointer<TexturePackerSprite> sprite(createSprite(""));
    // The names go in before the source. Without a sheet they must not raise a warning, and the
    // load that follows must report each problem once.
    sprite->setFrameNames(frames);
    sprite->setSource(QUrl(url(qPrintable(folder))));
    QCOMPARE(log.warnings(), expected);
}

// The frame is 32 x 16 pixels on this sheet. Times the texture scale of 0.5 that makes 16 x 8 in
// the scene, the same as from the "sd" sheet.
void tst_TexturePackerSprite::hdSheetSizesInSceneUnits()
{
    QScopedPointer<TexturePackerSprite> sprite(createSprite(
        QString("source: '%1'; frameNames: ['plain']").arg(url("+hd"))));
    QCOMPARE(sprite->getTextureScale(), 0.5f);
    // Item units are sheet pixels; the scene sees half of them.
    QCOMPARE(sprite->implicitWidth(), 32.0);
    QCOMPARE(sprite->getWidthScaled(), 16.0);
    QCOMPARE(sprite->getHeightScaled(), 8.0);
    // A size taken from the sheet must not count as set by the user; a call of the scaled setter
    // must.
    QVERIFY(!sprite->widthExplicitlySet());
    // The setter divides by the texture scale: 100 / 0.5 gives an item width of 200.
    sprite->setWidthScaled(100);
    QCOMPARE(sprite->width(), 200.0);
    QCOMPARE(sprite->getWidthScaled(), 100.0);
    QVERIFY(sprite->widthExplicitlySet());
}

// The frame is 24 x 8 and the width is set to 12, a factor of 0.5, so the free height becomes 8 *
// 0.5 = 4. The implicit height has to follow as well, because no height was set.
void tst_TexturePackerSprite::preserveAspectFitFitsTheSetSide()
{
    QScopedPointer<TexturePackerSprite> sprite(createSprite(
        QString("source: '%1'; frameNames: ['wide']; fillMode: TexturePackerSprite.PreserveAspectFit; width: 12")
            .arg(url("sd"))));
    QCOMPARE(sprite->paintedWidth(), 12.0);
    QCOMPARE(sprite->paintedHeight(), 4.0);
    QCOMPARE(sprite->implicitHeight(), 4.0);
    QCOMPARE(sprite->height(), 4.0);
}

void tst_TexturePackerSprite::sizeFollowsTheCurrentFrame()
{
    // Registered before the sprite exists, since the warning comes while the sheet is loaded
    // during creation.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no information for the frame \"gone\""));
    QScopedPointer<TexturePackerSprite> sprite(createSprite(
        QString("source: '%1'; frameNames: ['small', 'wide', 'gone']; paused: true").arg(url("sd"))));
    QCOMPARE(QSizeF(sprite->width(), sprite->height()), QSizeF(8, 8));
    // The sprite is paused, so the frame changes by these calls and not by elapsed time.
    sprite->setCurrentFrame(1);
    QCOMPARE(QSizeF(sprite->width(), sprite->height()), QSizeF(24, 8));
    // A frame the sheet lacks takes no room.
    sprite->setCurrentFrame(2);
    QCOMPARE(QSizeF(sprite->width(), sprite->height()), QSizeF(0, 0));
    // Frames shrinking below the current index count as missing.
    sprite->setFrameNames({"small"});
    QCOMPARE(QSizeF(sprite->width(), sprite->height()), QSizeF(0, 0));
}

// The order in the QML matters: running is set to false before the source, so the load that
// follows has the chance to start the animation and must not take it.
void tst_TexturePackerSprite::explicitRunningFalseStaysAfterLoading()
{
    QScopedPointer<TexturePackerSprite> sprite(createSprite(
        QString("running: false; frameRate: 10; source: '%1'; frameNames: ['small', 'wide']").arg(url("sd"))));
    QVERIFY(!sprite->getRunning());
    sprite->setSource(QUrl(url("+hd")));
    QVERIFY(!sprite->getRunning());
    // Half a second at 10 frames per second is five frames. With two frames that would end on
    // index 1, so index 0 shows that the sprite did not run.
    sprite->step(0.5);
    QCOMPARE(sprite->getCurrentFrame(), 0);
}

// One frame lasts 1 / 16 = 0.0625 seconds, which binary floating point holds exactly, so the steps
// add up without rounding. Eight steps over four frames are two full rounds: loops goes from 2 to
// 1 to 0, and the sprite then rests on frame 0 rather than on the last one.
void tst_TexturePackerSprite::loopsCountDownAndStopOnTheFirstFrame()
{
    QScopedPointer<TexturePackerSprite> sprite(createSprite(
        QString("frameRate: 16; loops: 2; source: '%1'; frameNames: ['small', 'wide', 'plain', 'stripes']")
            .arg(url("sd"))));
    QSignalSpy finished(sprite.data(), &TexturePackerSprite::loopFinished);
    QSignalSpy loops(sprite.data(), &TexturePackerSprite::loopsChanged);
    for (int i = 0; i < 8; ++i)
        sprite->step(0.0625);
    QCOMPARE(finished.count(), 2);
    QCOMPARE(loops.count(), 2);
    QCOMPARE(sprite->getLoops(), 0);
    QVERIFY(!sprite->getRunning());
    QCOMPARE(sprite->getCurrentFrame(), 0);
}

void tst_TexturePackerSprite::framesComeFromTheGameLoop()
{
    NimboScheduler *scheduler = qobject_cast<NimboScheduler *>(
        m_nimbo.engine()->rootContext()->contextProperty("nimboScheduler").value<QObject *>());
    QVERIFY(scheduler);
    // Time now comes from the update() call below and not from a driver of the scheduler's own.
    // Nothing here sets the method back, so it also holds for the later tests in the same engine.
    scheduler->setSchedulingMethod(NimboScheduler::None);
    QScopedPointer<TexturePackerSprite> sprite(createSprite(
        QString("frameRate: 10; source: '%1'; frameNames: ['small', 'wide']").arg(url("sd"))));
    QVERIFY(scheduler->containsSchedulable(sprite.data()));
    QSignalSpy frames(sprite.data(), &TexturePackerSprite::currentFrameChanged);
    // 0.1 seconds at 10 frames per second is one frame, from index 0 to index 1.
    scheduler->update(0.1);
    QCOMPARE(sprite->getCurrentFrame(), 1);
    QCOMPARE(frames.count(), 1);
    // take() gives up the scoped pointer's ownership, so the sprite can be deleted at this point
    // without a second delete at the end of the test.
    TexturePackerSprite *gone = sprite.take();
    delete gone;
    QVERIFY(!scheduler->containsSchedulable(gone));
}

// The render side's material arithmetic, reachable from a test.
class MaterialProbe : public TexturePackerSprite
{
public:
    using TexturePackerSprite::updateAnimationData;
};

// Sheet positions are fractions of the 512 x 256 sheet: x 128 / 512 = 0.25, y 64 / 256 = 0.25,
// width 64 / 512 = 0.125, height 32 / 256 = 0.125. Without interpolation the second origin repeats
// the first and progress is 0, although time has passed.
void tst_TexturePackerSprite::materialValues_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("interpolate");
    // x0, y0, w, h, x1, y1, progress, then the trim box x, y, w, h.
    QTest::addColumn<QList<float>>("expected");
    QTest::addColumn<bool>("rotated");

    QTest::newRow("plain") << "plain" << false
                           << QList<float>{0.25f, 0.25f, 0.125f, 0.125f, 0.25f, 0.25f, 0, 0, 0, 1, 1} << false;
    // Width and height change places before the division: 32 / 512 = 0.0625 and 64 / 256 = 0.25.
    QTest::newRow("rotated covers its turned area") << "turned" << false
                           << QList<float>{0.25f, 0.25f, 0.0625f, 0.25f, 0.25f, 0.25f, 0, 0, 0, 1, 1} << true;
    // The trim box is a fraction of the 100 x 100 source picture, here 10, 20, 80 and 60
    // hundredths. Untrimmed frames use the full box 0, 0, 1, 1.
    QTest::newRow("trimmed inside its box") << "trimmed" << false
                           << QList<float>{0, 0, 0.15625f, 0.234375f, 0, 0, 0, 0.1f, 0.2f, 0.8f, 0.6f} << false;
    // The second frame in the list is "trimmed" with its origin at 0, 0, which becomes x1, y1.
    QTest::newRow("interpolation reads the next origin") << "plain" << true
                           << QList<float>{0.25f, 0.25f, 0.125f, 0.125f, 0, 0, 0.5f, 0, 0, 1, 1} << false;
    // Even the trim box is empty here, unlike the full box of a known frame without trim.
    QTest::newRow("missing frame covers nothing") << "gone" << false
                           << QList<float>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << false;
}

void tst_TexturePackerSprite::materialValues()
{
    QFETCH(QString, frame);
    QFETCH(bool, interpolate);
    QFETCH(QList<float>, expected);
    // No image is written into this folder, so the divisors have to come from the size in "meta".
    const QString atlas = writeText(m_dir.filePath("material/sheet.json"), R"({
        "frames": {
            "plain": {"frame": {"x": 128, "y": 64, "w": 64, "h": 32}},
            "turned": {"frame": {"x": 128, "y": 64, "w": 64, "h": 32}, "rotated": true},
            "trimmed": {"frame": {"x": 0, "y": 0, "w": 80, "h": 60}, "trimmed": true,
                        "spriteSourceSize": {"x": 10, "y": 20, "w": 80, "h": 60},
                        "sourceSize": {"w": 100, "h": 100}}},
        "meta": {"image": "sheet.png", "size": {"w": 512, "h": 256}}})");
    MessageLog log; // the missing frame's warning is tested above
    MaterialProbe sprite;
    sprite.setSource(QUrl::fromLocalFile(atlas));
    sprite.setFrameNames({frame, "trimmed"});
    sprite.setInterpolate(interpolate);
    sprite.setFrameRate(4);
    sprite.step(0.125); // half a frame: the blend weight is 0.5

    TexturePackerSpriteMaterial material;
    // Called directly on a local material, so the arithmetic is tested without a window or a
    // render pass.
    sprite.updateAnimationData(&material);
    const QList<float> actual{material.x0, material.y0, material.w, material.h, material.x1, material.y1,
                              material.progress, material.trimX, material.trimY, material.trimWidth,
                              material.trimHeight};
    // List elements are compared with ==, without the tolerance QCOMPARE has for single floats.
    QCOMPARE(actual, expected);
    QTEST(material.rotated, "rotated");
}

// Both materials sit in one array, which fixes their address order. In the scene graph a result of
// 0 lets nodes be drawn in one batch, so two different materials must not compare equal. The type
// has to be the same, since it identifies the shader they share.
void tst_TexturePackerSprite::materialsOrderByAddress()
{
    TexturePackerSpriteMaterial materials[2];
    TexturePackerSpriteMaterial &low = materials[0];
    TexturePackerSpriteMaterial &high = materials[1];
    QCOMPARE(low.compare(&low), 0);
    QCOMPARE(low.compare(&high), -1);
    QCOMPARE(high.compare(&low), 1);
    QCOMPARE(low.type(), high.type());
}

// One point to check in a grabbed window. The position counts from the window's corner, not from
// the sprite's.
struct Probe
{
    QPoint at;
    QColor colour;
    int tolerance = 8;
};
using Probes = QList<Probe>;
// Test data columns are stored as QVariant, which needs the list known as a metatype.
Q_DECLARE_METATYPE(Probes)

void tst_TexturePackerSprite::drawsFramesFromTheSheet_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<Probes>("probes");

    // The sprites do not run, so the grab shows the first frame however long the window took to
    // appear.
    const QString sprite("TexturePackerSprite { x: %1; y: %2; %3; running: false; source: '%4'; frameNames: ['%5'] }");
    // The 16 x 8 frame is drawn at double size from x 10 to 42: blue up to 26, then yellow. The
    // probe at 44 lies just past the right edge.
    QTest::newRow("plain frame")
        << sprite.arg(10).arg(10).arg("width: 32; height: 16; smooth: false").arg(url("sd"), "plain")
        << Probes{{{14, 18}, Qt::blue}, {{38, 18}, Qt::yellow}, {{44, 18}, background}};
    // Drawn without the turn, red would lie on top and green below. Probing both sides near the
    // top and near the bottom tells the two apart.
    QTest::newRow("rotated frame turned back upright")
        << sprite.arg(10).arg(10).arg("width: 32; height: 16; smooth: false").arg(url("sd"), "rotated")
        << Probes{{{14, 12}, Qt::red}, {{14, 24}, Qt::red}, {{38, 12}, Qt::green}, {{38, 24}, Qt::green}};
    // The item takes the full 32 x 32 source size, and the box starts at 10 + 8 = 18 and 10 + 4 =
    // 14, ending at 34 and 22. The probes at 16, 24 and 36 fall into the trimmed border.
    QTest::newRow("trimmed frame inside its source size")
        << sprite.arg(10).arg(10).arg("smooth: false").arg(url("sd"), "trimmed")
        << Probes{{{26, 18}, Qt::magenta}, {{19, 15}, Qt::magenta}, {{16, 12}, background},
                  {{26, 24}, background}, {{36, 18}, background}};
    // The 32 x 16 sheet pixels must cover 16 x 8 in the window, so the sprite ends at x 26 and y
    // 18.
    QTest::newRow("+hd sheet at half scale")
        << sprite.arg(10).arg(10).arg("smooth: false").arg(url("+hd"), "plain")
        << Probes{{{12, 14}, Qt::blue}, {{24, 14}, Qt::yellow}, {{28, 14}, background}, {{14, 20}, background}};
    // Each column is stretched to 32 pixels. Unfiltered, the edge at x 42 is sharp. Filtered, x
    // 128 lies between the column centres 116 and 148 and must be a mixture: the tolerance of 80
    // accepts 48 to 208, so pure black and pure white fail.
    QTest::newRow("one sheet, two filterings")
        << sprite.arg(10).arg(10).arg("width: 64; height: 16; smooth: false").arg(url("sd"), "stripes") + "\n"
               + sprite.arg(100).arg(10).arg("width: 64; height: 16; smooth: true").arg(url("sd"), "stripes")
        << Probes{{{38, 18}, Qt::black}, {{46, 18}, Qt::white}, {{128, 18}, QColor(0x80, 0x80, 0x80), 80}, // a blend of both
                  {{101, 18}, Qt::black}, {{162, 18}, Qt::white}};
    QTest::newRow("missing frame leaves its area empty")
        << sprite.arg(10).arg(10).arg("width: 32; height: 32").arg(url("sd"), "gone")
        << Probes{{{14, 14}, background}, {{26, 26}, background}};
    QTest::newRow("sheet without its image draws nothing")
        << sprite.arg(10).arg(10).arg("width: 32; height: 16").arg(url("noimage"), "plain")
        << Probes{{{14, 14}, background}, {{38, 18}, background}};
}

void tst_TexturePackerSprite::drawsFramesFromTheSheet()
{
    QFETCH(QString, items);
    QFETCH(Probes, probes);
    MessageLog log; // the broken sheets warn; their texts are tested above
    QScopedPointer<QQuickWindow> window(createWindow(items));
    QVERIFY(window);
    const QImage image = window->grabWindow();
    for (const Probe &probe : probes) {
        // The scene position is used directly as an image position, which holds while one window
        // unit is one pixel in the grab.
        const QColor actual = image.pixelColor(probe.at);
        QVERIFY2(near(actual, probe.colour, probe.tolerance),
                 qPrintable(QString("at (%1, %2): %3, expected %4").arg(probe.at.x()).arg(probe.at.y())
                                .arg(actual.name(), probe.colour.name())));
    }
}

void tst_TexturePackerSprite::interpolationBlendsTheNextFrame()
{
    QScopedPointer<QQuickWindow> window(createWindow(
        QString("TexturePackerSprite { objectName: 'sprite'; x: 10; y: 10; width: 16; height: 16; smooth: false; "
                "frameRate: 4; interpolate: true; source: '%1'; frameNames: ['red', 'blue'] }").arg(url("sd"))));
    QVERIFY(window);
    auto *sprite = window->findChild<TexturePackerSprite *>("sprite");
    QVERIFY(near(window->grabWindow().pixelColor(18, 18), Qt::red));
    // Half of the first frame's time: half red, half blue.
    sprite->step(0.125);
    QVERIFY(near(window->grabWindow().pixelColor(18, 18), QColor(0x80, 0, 0x80)));
    // The sprite is still halfway through "red", but without interpolation that time must not
    // show.
    sprite->setInterpolate(false);
    QVERIFY(near(window->grabWindow().pixelColor(18, 18), Qt::red));
}

void tst_TexturePackerSprite::survivesLeavingItsWindow()
{
    QScopedPointer<QQuickWindow> window(createWindow(
        QString("TexturePackerSprite { objectName: 'sprite'; x: 10; y: 10; width: 32; height: 16; smooth: false; "
                "source: '%1'; frameNames: ['plain'] }").arg(url("sd"))));
    QVERIFY(window);
    auto *sprite = window->findChild<TexturePackerSprite *>("sprite");
    QVERIFY(near(window->grabWindow().pixelColor(14, 18), Qt::blue));

    // Qt drops the node with the window; the sprite must not hold on to it.
    sprite->setParentItem(nullptr);
    QVERIFY(near(window->grabWindow().pixelColor(14, 18), background));
    sprite->setParentItem(window->contentItem());
    QVERIFY(near(window->grabWindow().pixelColor(14, 18), Qt::blue));
    // A changed frame after the return shows that the new node is still being updated, not merely
    // drawn once.
    sprite->setFrameNames({"rotated"});
    QVERIFY(near(window->grabWindow().pixelColor(14, 12), Qt::red));
    delete sprite;
}

// Both windows use the same sheet in one test, with no clearing of the cache in between. The
// second must not rely on textures that belonged to the first window's graphics context.
void tst_TexturePackerSprite::laterWindowUploadsAgain()
{
    const QString items = QString("TexturePackerSprite { x: 10; y: 10; width: 32; height: 16; smooth: false; "
                                  "source: '%1'; frameNames: ['plain'] }").arg(url("sd"));
    QScopedPointer<QQuickWindow> first(createWindow(items));
    QVERIFY(first);
    QVERIFY(near(first->grabWindow().pixelColor(14, 18), Qt::blue));
    // The last window takes the scene graph, and its textures, with it.
    first.reset();
    QScopedPointer<QQuickWindow> second(createWindow(items));
    QVERIFY(second);
    QVERIFY(near(second->grabWindow().pixelColor(14, 18), Qt::blue));
    QVERIFY(near(second->grabWindow().pixelColor(38, 18), Qt::yellow));
}

// The source stays set, yet after the call the cache is empty and the sprite draws nothing in the
// next grab.
void tst_TexturePackerSprite::clearCacheEmptiesTheCallingSprite()
{
    QScopedPointer<QQuickWindow> window(createWindow(
        QString("TexturePackerSprite { objectName: 'sprite'; x: 10; y: 10; width: 32; height: 16; "
                "source: '%1'; frameNames: ['plain'] }").arg(url("sd"))));
    QVERIFY(window);
    QVERIFY(near(window->grabWindow().pixelColor(14, 18), Qt::blue));
    window->findChild<TexturePackerSprite *>("sprite")->clearCache();
    QCOMPARE(SpriteSheetCache::size(), 0);
    QVERIFY(near(window->grabWindow().pixelColor(14, 18), background));
}

QTEST_MAIN(tst_TexturePackerSprite)
#include "tst_texturepackersprite.moc"

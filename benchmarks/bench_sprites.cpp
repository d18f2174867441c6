// Frame time of 2,000 animated atlas sprites against 2,000 Qt AnimatedSprites
// of the same frames in one 800 x 600 window, as the window renders them
// with the engine's game loop running: each iteration is one frame, from one
// swap to the next. The atlas is the kit's own (the plain sheet, copied to a
// folder without variants); the AnimatedSprites get the same coin frames
// drawn upright into a strip, as they need. Also reports how many atlas
// records 2,000 sprites of one sheet leave in the sheet cache.
// Run it under an X display: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_sprites
#include "nbapplication.h"
#include "spritesheetcache.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

namespace {

const int spriteCount = 2000;
const int warmUpFrames = 30;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString atlasPath()
{
    return folder().filePath(QStringLiteral("nimbo-sprites.json"));
}

QString stripPath()
{
    return folder().filePath(QStringLiteral("coins.png"));
}

// The plain atlas, away from its +hd folders, and the coins as a strip.
void prepareArt()
{
    const QString source = QStringLiteral(NIMBO_SOURCE_DIR "/samples/examples/Sprites/common/atlas/");
    for (const char *name : {"nimbo-sprites.json", "nimbo-sprites.png"})
        QFile::copy(source + QLatin1String(name), folder().filePath(QLatin1String(name)));

    const auto sheet = SpriteSheetCache::load(QUrl::fromLocalFile(atlasPath()));
    const QImage image(sheet->image);
    QImage strip(8 * 32, 32, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (int i = 0; i < 8; ++i) {
        const SpriteFrameInfo frame = sheet->frame(QStringLiteral("coin_%1").arg(i));
        const QPoint at = QPoint(i * 32, 0) + frame.spriteSourceSize.topLeft();
        painter.save();
        if (frame.rotated) {
            // Stored turned clockwise: turn it back.
            painter.translate(at.x(), at.y() + frame.frame.height());
            painter.rotate(-90);
            painter.drawImage(QPoint(0, 0), image, frame.sheetArea());
        } else {
            painter.drawImage(at, image, frame.frame);
        }
        painter.restore();
    }
    painter.end();
    strip.save(stripPath());
    SpriteSheetCache::clear();
}

QByteArray scene(const QByteArray &sprite)
{
    return "import QtQuick 2.15\nimport QtQuick.Window 2.15\nimport Nimbo 2.0\n"
           "Window { width: 800; height: 600; visible: true; color: '#263a48'\n"
           "  function coins(offset) { var n = []; for (var i = 0; i < 8; ++i) n.push('coin_' + ((i + offset) % 8)); return n }\n"
           "  Repeater { model: " + QByteArray::number(spriteCount) + "\n" + sprite + "\n  }\n}\n";
}

void renderFrames(benchmark::State &state, const QByteArray &sprite)
{
    NBApplication nimbo;
    auto engine = std::make_unique<QQmlApplicationEngine>();
    nimbo.initialize(engine.get());
    engine->loadData(scene(sprite), QUrl::fromLocalFile(folder().filePath(QStringLiteral("scene.qml"))));
    auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().value(0));
    if (!window) {
        state.SkipWithError("scene did not load");
        return;
    }
    QEventLoop frame;
    QObject::connect(window, &QQuickWindow::frameSwapped, &frame, &QEventLoop::quit);
    auto nextFrame = [&] {
        window->update();
        frame.exec();
    };
    for (int i = 0; i < warmUpFrames; ++i)
        nextFrame();
    for (auto _ : state)
        nextFrame();
    state.counters["sheets in cache"] = SpriteSheetCache::size();
    delete window;
}

void BM_AtlasSprites(benchmark::State &state)
{
    const QString url = QUrl::fromLocalFile(atlasPath()).toString();
    renderFrames(state, "    TexturePackerSprite {\n"
                        "      x: (index % 50) * 16; y: Math.floor(index / 50) * 15; width: 14; height: 14\n"
                        "      source: '" + url.toUtf8() + "'; frameNames: coins(index % 8); frameRate: 8 + index % 7\n"
                        "    }");
}

void BM_QtAnimatedSprites(benchmark::State &state)
{
    const QString url = QUrl::fromLocalFile(stripPath()).toString();
    renderFrames(state, "    AnimatedSprite {\n"
                        "      x: (index % 50) * 16; y: Math.floor(index / 50) * 15; width: 14; height: 14\n"
                        "      source: '" + url.toUtf8() + "'; frameWidth: 32; frameHeight: 32; frameCount: 8\n"
                        "      currentFrame: index % 8; frameRate: 8 + index % 7; interpolate: false\n"
                        "    }");
}

BENCHMARK(BM_AtlasSprites)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtAnimatedSprites)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    prepareArt();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// What a ParticleNimbo frame costs against Qt Quick Particles' own
// ImageParticle: both effects keep 2,000 particles alive with the same
// emitter and colour and rotation variation, in a real window. After the
// effect has filled up, 300 frames are timed from the start of the
// scene-graph sync to the swap, and the means are printed.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_particles
#include "nbapplication.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace {

const int timedFrames = 300;

// 2,000 alive: 1,000 a second living 2 s, from an area of 200 by 200 pixels.
const char *const nimboEffect =
    "ParticleNimbo { x: 300; y: 300; maxParticles: 2000; particleLifespan: 2; particleLifespanVariance: 0.001\n"
    "  sourcePositionVariance: Qt.point(100, 100); speed: 30; angleVariance: 180\n"
    "  startParticleSize: 16; finishParticleSize: 16\n"
    "  startColor: Qt.rgba(0.5, 0.5, 0.5, 1); startColorVariance: Qt.rgba(0.3, 0.3, 0.3, 0)\n"
    "  finishColor: Qt.rgba(0.5, 0.5, 0.5, 1); finishColorVariance: Qt.rgba(0.3, 0.3, 0.3, 0)\n"
    "  rotationStartVariance: 180; rotationEnd: 90; rotationEndVariance: 180; autoStart: true }";

const char *const imageParticleEffect =
    "Item { x: 300; y: 300\n"
    "  ParticleSystem { id: system }\n"
    "  ImageParticle { system: system; source: 'qrc:/qml/Nimbo/particles/images/particle.png'\n"
    "    color: Qt.rgba(0.5, 0.5, 0.5, 1); colorVariation: 0.3; rotationVariation: 180; rotationVelocity: 45 }\n"
    "  Emitter { system: system; x: -100; y: -100; width: 200; height: 200; emitRate: 1000; lifeSpan: 2000\n"
    "    lifeSpanVariation: 1; maximumEmitted: 2000; size: 16; endSize: 16\n"
    "    velocity: AngleDirection { magnitude: 30; angleVariation: 180 } } }";

double meanFrameMilliseconds(QQmlEngine &engine, const char *effect)
{
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick 2.15\nimport QtQuick.Window 2.15\nimport QtQuick.Particles 2.15\n"
                                 "import Nimbo 2.0\n"
                                 "Window { width: 600; height: 600; visible: true; color: 'black'\n")
                          + effect + "}",
                      QUrl("qrc:/bench.qml"));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window) {
        QTextStream(stderr) << component.errorString();
        return -1;
    }

    QElapsedTimer clock;
    qint64 frameStart = 0;
    qint64 total = 0;
    int frames = 0;
    bool timing = false;
    QEventLoop loop;
    QObject::connect(window.get(), &QQuickWindow::beforeSynchronizing, [&] { frameStart = clock.nsecsElapsed(); });
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] {
        if (!timing)
            return;
        total += clock.nsecsElapsed() - frameStart;
        if (++frames == timedFrames)
            loop.quit();
    });
    clock.start();
    // Fills up first: the lifespan and a little more.
    QTimer::singleShot(2500, [&] { timing = true; });
    loop.exec();
    return total / 1e6 / frames;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    NBApplication nimbo;
    QQmlEngine engine;
    nimbo.initialize(&engine);

    const double nimboMs = meanFrameMilliseconds(engine, nimboEffect);
    const double imageMs = meanFrameMilliseconds(engine, imageParticleEffect);
    QTextStream(stdout) << "mean frame time over " << timedFrames << " frames, 2000 living particles\n"
                        << "  ParticleNimbo:  " << nimboMs << " ms\n"
                        << "  ImageParticle:  " << imageMs << " ms\n"
                        << "  ratio:          " << nimboMs / imageMs << "\n";
    return 0;
}

/*
 * Builds effects in QML and checks them at two levels: the values their inner parts take over from
 * the effect's properties, and the pixels a real window shows. The mapping tests call create() and
 * read the parts by name, with no window. The drawing tests call showWindow() and grab images.
 * Because particles appear over time and vary at random, those tests poll until enough is visible
 * and compare pixel counts or colour ranges, not exact images. Each new scene replaces the last
 * one in m_created.
 */
#include "messagelog.h"
#include "particleitem.h"
#include "testengine.h"

#include <QQuickWindow>
#include <QScopedPointer>
#include <QSet>
#include <QtTest>

#include <cmath>

// ParticleNimbo as a scene uses it: the emitter, the gravity affector and the
// custom particle set up from the effect's description, and what it draws.
class tst_ParticleNimbo : public QObject
{
    Q_OBJECT

private slots:
    void emitterMapping_data();
    void emitterMapping();
    void gravityAffector_data();
    void gravityAffector();
    void tooManyParticlesAreCapped();
    void durationStopsEmission();
    void particlesSwitch();
    void creatingAnEffectLogsNothing();
    void plainColourIsDrawn();
    void colourVarianceWithZeroAlphaVariesTheColour();
    void stopLetsParticlesLiveStopLivingRemovesThem();

private:
    // m_created owns the root of the scene, and the returned pointer is the effect inside it,
    // looked up as "effect". The QML passed in therefore has to give the effect that objectName.
    // Null means the scene did not load.
    ParticleItem *create(const QByteArray &qml)
    {
        m_created.reset(m_engine.create(qml));
        return m_created ? findNamed<ParticleItem>(m_created.data(), "effect") : nullptr;
    }
    // Puts the effect's origin at pixel (100, 100), the middle of the window, on black so that
    // anything lighter was drawn by particles. Returns null if the scene fails to load or the
    // window is not exposed in time; callers must check before grabbing.
    QQuickWindow *showWindow(const QByteArray &effect)
    {
        m_created.reset(m_engine.create("import QtQuick.Window 2.15\n"
                                        "Window { width: 200; height: 200; visible: true; color: 'black'\n"
                                        "  Item { x: 100; y: 100\n" + effect + " } }"));
        auto *window = qobject_cast<QQuickWindow *>(m_created.data());
        if (window && !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }
    static QObject *part(QObject *effect, const char *name) { return findNamed<QObject>(effect, name); }
    // The emitter holds its acceleration as an object with properties of its own, so it has to be
    // fetched as a QObject before magnitude and angle can be read.
    static QObject *direction(QObject *emitter, const char *name)
    {
        return emitter->property(name).value<QObject *>();
    }
    // The pixels of the window that are not its black background.
    static QVector<QRgb> drawnPixels(const QImage &image)
    {
        QVector<QRgb> pixels;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // The three channels must add up to more than 30, so a nearly black pixel such as
                // (10, 10, 10) still counts as background.
                if (qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 30)
                    pixels.append(pixel);
            }
        }
        return pixels;
    }

    // Must stay above m_created, so that the scene is destroyed before the engine that made it.
    TestEngine m_engine;
    QScopedPointer<QObject> m_created;
};

void tst_ParticleNimbo::emitterMapping_data()
{
    QTest::addColumn<QByteArray>("effect");
    QTest::addColumn<qreal>("emitRate");
    QTest::addColumn<int>("lifeSpan");
    QTest::addColumn<int>("lifeSpanVariation");
    QTest::addColumn<qreal>("accelerationMagnitude");
    QTest::addColumn<qreal>("accelerationAngle");

    // The effect counts in seconds and the emitter in milliseconds: 2 becomes 2000 and 0.5 becomes
    // 500. The rate is 100 / 2 = 50.
    QTest::newRow("rate from lifespan")
        << QByteArray("maxParticles: 100; particleLifespan: 2; particleLifespanVariance: 0.5")
        << 50.0 << 2000 << 500 << 0.0 << 0.0;
    // The plain item reports an infinite rate for lifespan 0. The emitter needs a finite one, so
    // the variance takes the lifespan's place: 100 / 2 = 50.
    QTest::newRow("lifespan 0: rate from its variance")
        << QByteArray("maxParticles: 100; particleLifespanVariance: 2") << 50.0 << 0 << 2000 << 0.0 << 0.0;
    QTest::newRow("no variance: 77 ms apart")
        << QByteArray("maxParticles: 30; particleLifespan: 3") << 10.0 << 3000 << 77 << 0.0 << 0.0;
    // With neither lifespan nor variance the rate is worked out as if particles lived one second,
    // 30 / 1, yet the lifeSpan handed to the emitter stays 0.
    QTest::newRow("no lifespan at all: one second")
        << QByteArray("maxParticles: 30") << 30.0 << 0 << 77 << 0.0 << 0.0;
    // The two accelerations are joined as the sides of a right angle: the length of (30, 40) is
    // 50, and its angle of 53.13 degrees is rounded and negated to -53.
    QTest::newRow("radial and tangential acceleration")
        << QByteArray("maxParticles: 10; particleLifespan: 1; radialAcceleration: 30; tangentialAcceleration: 40")
        << 10.0 << 1000 << 77 << 50.0 << -53.0;
}

void tst_ParticleNimbo::emitterMapping()
{
    QFETCH(QByteArray, effect);
    QFETCH(qreal, emitRate);
    QFETCH(int, lifeSpan);
    QFETCH(int, lifeSpanVariation);
    QFETCH(qreal, accelerationMagnitude);
    QFETCH(qreal, accelerationAngle);

    ParticleItem *item = create("Item { ParticleNimbo { objectName: 'effect'; " + effect + " } }");
    QVERIFY(item);
    QObject *emitter = part(item, "mainEmitter");
    QCOMPARE(emitter->property("emitRate").toReal(), emitRate);
    QCOMPARE(emitter->property("lifeSpan").toInt(), lifeSpan);
    QCOMPARE(emitter->property("lifeSpanVariation").toInt(), lifeSpanVariation);
    QCOMPARE(direction(emitter, "acceleration")->property("magnitude").toReal(), accelerationMagnitude);
    QCOMPARE(direction(emitter, "acceleration")->property("angle").toReal(), accelerationAngle);
}

void tst_ParticleNimbo::gravityAffector_data()
{
    QTest::addColumn<QByteArray>("effect");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<qreal>("magnitude");
    QTest::addColumn<qreal>("angle");

    // The effect's y axis points up and the screen's points down, so the sign is flipped. QML
    // angles run clockwise from the right, which makes -90 straight up.
    QTest::newRow("up on screen") << QByteArray("gravity: Qt.point(0, 100)") << true << 100.0 << -90.0;
    // The length of (30, -40) is 50. With y flipped the angle is atan2(40, 30) = 53.13 degrees,
    // rounded to 53.
    QTest::newRow("down and right") << QByteArray("gravity: Qt.point(30, -40)") << true << 50.0 << 53.0;
    QTest::newRow("none") << QByteArray("gravity: Qt.point(0, 0)") << false << 0.0 << 0.0;
    // Radius mode only switches the affector off; magnitude and angle are still worked out from
    // gravity.
    QTest::newRow("radius mode") << QByteArray("gravity: Qt.point(0, 100); emitterType: ParticleNimbo.Radius")
                                 << false << 100.0 << -90.0;
}

void tst_ParticleNimbo::gravityAffector()
{
    QFETCH(QByteArray, effect);
    QFETCH(bool, enabled);
    QFETCH(qreal, magnitude);
    QFETCH(qreal, angle);

    ParticleItem *item = create("Item { ParticleNimbo { objectName: 'effect'; " + effect + " } }");
    QVERIFY(item);
    QObject *gravity = part(item, "gravityAffector");
    QCOMPARE(gravity->property("enabled").toBool(), enabled);
    QCOMPARE(gravity->property("magnitude").toReal(), magnitude);
    QCOMPARE(gravity->property("angle").toReal(), angle);
}

void tst_ParticleNimbo::tooManyParticlesAreCapped()
{
    // Announced before create(), since the warning is logged while the effect is being set up.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ParticleNimbo: maxParticles 20000 is more than one "
                                                          "effect can show; capped at 16383"));
    ParticleItem *item = create("Item { ParticleNimbo { objectName: 'effect'; maxParticles: 20000 } }");
    QVERIFY(item);
    QCOMPARE(part(item, "mainEmitter")->property("maximumEmitted").toInt(), 16383);
}

void tst_ParticleNimbo::durationStopsEmission()
{
    ParticleItem *item = create("Item { ParticleNimbo { objectName: 'effect'; maxParticles: 10\n"
                                "  particleLifespan: 1; duration: 0.2; autoStart: true } }");
    QVERIFY(item);
    QObject *emitter = part(item, "mainEmitter");
    QVERIFY(item->isRunning());
    QVERIFY(emitter->property("enabled").toBool());
    // The duration of 0.2 s becomes a timer interval of 200 ms.
    QCOMPARE(part(item, "durationTimer")->property("interval").toInt(), 200);
    // Polling runs the event loop, which the timer needs in order to fire. When it does, both the
    // item and its emitter must have stopped.
    QTRY_VERIFY(!item->isRunning());
    QVERIFY(!emitter->property("enabled").toBool());

    // Duration 0: emits until stopped.
    ParticleItem *endless = create("Item { ParticleNimbo { objectName: 'effect'; autoStart: true } }");
    QVERIFY(!part(endless, "durationTimer")->property("running").toBool());
    QVERIFY(part(endless, "mainEmitter")->property("enabled").toBool());
}

void tst_ParticleNimbo::particlesSwitch()
{
    // The effect picks up settings.particlesEnabled from the scene around it. It is a live
    // binding, so flipping it later acts at once on an effect that already runs.
    ParticleItem *item = create("Item { property QtObject settings: QtObject { property bool particlesEnabled: false }\n"
                                "  ParticleNimbo { objectName: 'effect'; maxParticles: 10; particleLifespan: 1 } }");
    QVERIFY(item);
    QObject *emitter = part(item, "mainEmitter");
    item->start();
    QVERIFY(!emitter->property("enabled").toBool());
    QObject *settings = m_created->property("settings").value<QObject *>();
    settings->setProperty("particlesEnabled", true);
    QVERIFY(emitter->property("enabled").toBool());
    settings->setProperty("particlesEnabled", false);
    QVERIFY(!emitter->property("enabled").toBool());
    // The switch gates only the emitter. The effect itself goes on running, which is why emission
    // resumed above without another start().
    QVERIFY(item->isRunning());
}

void tst_ParticleNimbo::creatingAnEffectLogsNothing()
{
    // Set up before the window, so that warnings from loading the QML are caught as well as those
    // from drawing.
    MessageLog log;
    QQuickWindow *window = showWindow("ParticleNimbo { objectName: 'effect'; maxParticles: 50; particleLifespan: 1\n"
                                      "  positionType: ParticleNimbo.Free; autoStart: true }");
    QVERIFY(window);
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    // Waits for three more frames, because trouble in rendering shows up only once something is
    // drawn.
    QTRY_VERIFY(frames.count() >= 3);
    QCOMPARE(log.warnings(), QStringList());
}

void tst_ParticleNimbo::plainColourIsDrawn()
{
    // Start and finish agree in size and colour, so a particle looks the same at any age. With no
    // position variance they pile up on the centre pixel.
    QQuickWindow *window = showWindow(
        "ParticleNimbo { maxParticles: 200; particleLifespan: 10; startParticleSize: 40; finishParticleSize: 40\n"
        "  startColor: 'red'; finishColor: 'red'; autoStart: true }");
    QVERIFY(window);
    QTRY_VERIFY(qRed(window->grabWindow().pixel(100, 100)) > 200);
    const QRgb centre = window->grabWindow().pixel(100, 100);
    QVERIFY2(qGreen(centre) < 30 && qBlue(centre) < 30, qPrintable(QColor(centre).name()));
    // The default texture is a round dot: its corners stay clear.
    const QRgb corner = window->grabWindow().pixel(100 - 19, 100 - 19);
    // The point lies 19 pixels left of and above the centre: inside the 40 by 40 square, but about
    // 27 pixels away and so beyond the dot's radius of 20.
    QVERIFY2(qRed(corner) < qRed(centre) / 2, qPrintable(QColor(corner).name()));
}

void tst_ParticleNimbo::colourVarianceWithZeroAlphaVariesTheColour()
{
    // A variance colour with alpha 0, as real definitions hold: premultiplied
    // it would be black and vary nothing.
    QQuickWindow *window = showWindow(
        "ParticleNimbo { maxParticles: 300; particleLifespan: 10; particleLifespanVariance: 1\n"
        "  sourcePositionVariance: Qt.point(90, 90); startParticleSize: 6; finishParticleSize: 6\n"
        "  startColor: Qt.rgba(0.5, 0.5, 0.5, 1); startColorVariance: Qt.rgba(0.5, 0.5, 0.5, 0)\n"
        "  finishColor: Qt.rgba(0.5, 0.5, 0.5, 1); finishColorVariance: Qt.rgba(0.5, 0.5, 0.5, 0)\n"
        "  autoStart: true }");
    QVERIFY(window);
    // A particle covers at most about 36 pixels, so 500 of them take at least 14 particles, enough
    // to compare their colours.
    QTRY_VERIFY(drawnPixels(window->grabWindow()).size() > 500);
    int widestSpread = 0;
    QSet<QRgb> colours;
    for (QRgb pixel : drawnPixels(window->grabWindow())) {
        // Grey has equal channels, so without variance both differences would be 0. A wide gap
        // shows that the channels vary independently and not just in brightness.
        widestSpread = qMax(widestSpread, qMax(qAbs(qRed(pixel) - qGreen(pixel)), qAbs(qGreen(pixel) - qBlue(pixel))));
        colours.insert(pixel);
    }
    QVERIFY2(widestSpread > 100, qPrintable(QString::number(widestSpread)));
    QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));
}

// Particles live 20 s here, far longer than the checks should take, so their disappearance cannot
// be put down to age.
void tst_ParticleNimbo::stopLetsParticlesLiveStopLivingRemovesThem()
{
    QQuickWindow *window = showWindow(
        "ParticleNimbo { objectName: 'effect'; maxParticles: 100; particleLifespan: 20\n"
        "  sourcePositionVariance: Qt.point(50, 50); startParticleSize: 10; finishParticleSize: 10\n"
        "  startColor: 'white'; finishColor: 'white'; autoStart: true }");
    QVERIFY(window);
    auto *effect = findNamed<ParticleItem>(window, "effect");
    QTRY_VERIFY(drawnPixels(window->grabWindow()).size() > 300);
    effect->stop();
    // Attached after stop(), so the five frames counted were shown after emission ended and the
    // surviving particles are not left over from an older picture.
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    QTRY_VERIFY(frames.count() >= 5);
    QVERIFY(drawnPixels(window->grabWindow()).size() > 300);

    // Started again so that stopLivingParticles() is tested on a running effect: it has to end the
    // running state and also clear what is on screen.
    effect->start();
    effect->stopLivingParticles();
    QVERIFY(!effect->isRunning());
    QTRY_COMPARE(drawnPixels(window->grabWindow()).size(), 0);
}

QTEST_MAIN(tst_ParticleNimbo)
#include "tst_particlenimbo.moc"

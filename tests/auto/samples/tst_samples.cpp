/*
 * Starts sample windows, drives them with resizes, keys and clicks, and judges them by grabbed
 * pixels, QML properties and the files they write. start() builds a new engine and window, and
 * stop() takes them down, also after each test through cleanup(). The storage directory belongs to
 * the test object and outlives these restarts, so what one start stores is there for the next,
 * even in another test. Pixel checks name points in scene units, which inWindow() maps to the
 * window for the current scale and alignment.
 */
#include "messagelog.h"
#include "nimbofileutils.h"
#include "particleitem.h"
#include "testengine.h"
#include "windowitems.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

// The example samples run as a user starts them, in a real window. Each case
// checks the pixels that carry the sample's point.
class tst_Samples : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void scaleModes();
    void densityUnits();
    void settingsSurviveARestart();
    void particleGallery();
    void movingEmitter();
    void radiusMode();
    void particleEditor();

private:
    QQuickWindow *start(const QString &name);
    void stop();
    QImage picture();
    // Looked up on each call, because every start() brings a new window; needs a running sample.
    QQuickItem *scene() const { return m_window->findChild<QQuickItem *>("scene"); }
    QPoint inWindow(const QPointF &scenePoint) const
    {
        return scene()->mapToScene(scenePoint).toPoint();
    }

    QTemporaryDir m_storage;
    QScopedPointer<TestEngine> m_nimbo;
    // The window has to go before the engine that created its objects; the order of these two
    // members keeps that, as stop() does explicitly.
    QScopedPointer<QQuickWindow> m_window;
};

void tst_Samples::init()
{
    QVERIFY(m_storage.isValid());
}

void tst_Samples::cleanup()
{
    stop();
}

// Expects that no earlier window is left, because the engine is replaced first; a test that starts
// twice calls stop() in between. Returns null if the QML does not load or its root is not a
// window. A window that is not shown in time only logs a warning and is still returned.
QQuickWindow *tst_Samples::start(const QString &name)
{
    m_nimbo.reset(new TestEngine);
    // Set before the QML is created, so that the sample finds its stored values while it loads.
    m_nimbo->engine()->setOfflineStoragePath(m_storage.path());
    const QString file = QStringLiteral(NIMBO_SOURCE_DIR "/samples/examples/%1/Main.qml").arg(name);
    m_window.reset(qobject_cast<QQuickWindow *>(m_nimbo->create(QUrl::fromLocalFile(file))));
    if (m_window && !QTest::qWaitForWindowExposed(m_window.data()))
        qWarning("sample window not shown");
    return m_window.data();
}

void tst_Samples::stop()
{
    // Pointers a test has taken from the window or its objects dangle after this.
    m_window.reset();
    m_nimbo.reset();
}

QImage tst_Samples::picture()
{
    // A resize reaches the items once the platform window has taken it.
    QQuickItem *content = m_window->contentItem();
    // Grabbing too early would show the old layout. After a timeout the picture is taken all the
    // same, with a warning in the log.
    if (!QTest::qWaitFor([&] { return content->size() == QSizeF(m_window->size()); }))
        qWarning("window content did not follow the window size");
    return m_window->grabWindow();
}

void tst_Samples::scaleModes()
{
    QQuickWindow *window = start("scalemodes");
    QVERIFY(window);
    // The key clicks below are meant for an active window.
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QColor design("#3d8f5f");
    const QColor marker("#ff9800");
    // Wider than the scene's aspect, so the bars are broad.
    window->resize(1200, 640);

    QImage image = picture();
    QCOMPARE(scene()->property("scaleMode").toString(), QString("letterbox"));
    // A point of the design area, and one of the bar left of it.
    QCOMPARE(image.pixelColor(inWindow({10, 290})), design);
    const QPoint bar = inWindow({-20, 160});
    // A point outside the window has no pixel to read, so the bar must be wide enough to hold it.
    QVERIFY(bar.x() > 0);
    QVERIFY(image.pixelColor(bar) != design);
    // The window's real corner carries a marker, beyond the scene.
    const QPoint corner = window->contentItem()->mapToScene(QPointF(16, window->contentItem()->height() - 16)).toPoint();
    // bar and corner are window pixels and stay fixed while the mode changes; scene points are
    // mapped anew after each change.
    QCOMPARE(image.pixelColor(corner), marker);

    QTest::keyClick(window, Qt::Key_M); // letterbox -> zoomToBiggerSide
    QTest::keyClick(window, Qt::Key_M); // -> zoomNonUniform
    QCOMPARE(scene()->property("scaleMode").toString(), QString("zoomNonUniform"));
    image = picture();
    // The same window pixel that lay in the bar now shows the design area, because the stretched
    // scene covers the whole window.
    QCOMPARE(image.pixelColor(bar), design);

    QTest::keyClick(window, Qt::Key_M); // -> none
    QTest::keyClick(window, Qt::Key_X); // center -> right
    QTest::keyClick(window, Qt::Key_Y); // center -> bottom
    image = picture();
    // Without scaling, one scene unit is one window unit.
    QCOMPARE(scene()->property("xScaleForScene").toDouble(), 1.0);
    QCOMPARE(image.pixelColor(inWindow({10, 290})), design);
    QVERIFY(image.pixelColor(inWindow({-10, 290})) != design);
    // With the scene moved to the bottom right, the window's bottom left corner stays uncovered.
    QCOMPARE(image.pixelColor(corner), marker);
}

void tst_Samples::densityUnits()
{
    QQuickWindow *window = start("densityunits");
    QVERIFY(window);
    // Portrait from the menu's iPhone entry keeps the dp sizes, the scene's as well.
    QObject *item = window->property("gameWindow").value<QObject *>();
    QVariant before;
    // Functions written in QML take and return QVariant, so both argument and result have to be
    // passed as one.
    QMetaObject::invokeMethod(item, "dp", Q_RETURN_ARG(QVariant, before), Q_ARG(QVariant, 48));
    window->resize(640, 960);
    // The orientation has to be known before the next call, which depends on it.
    QTRY_VERIFY(item->property("portrait").toBool());
    QMetaObject::invokeMethod(item, "updateDeclarativeViewWindowSize", Q_ARG(QVariant, 1334), Q_ARG(QVariant, 750));
    // The size is given long side first, 1334 by 750; in portrait the long side becomes the
    // height.
    QTRY_COMPARE(window->height(), 1334);
    QVariant after;
    QMetaObject::invokeMethod(item, "dp", Q_RETURN_ARG(QVariant, after), Q_ARG(QVariant, 48));
    QCOMPARE(after, before);
}

void tst_Samples::settingsSurviveARestart()
{
    QQuickWindow *window = start("settings");
    QVERIFY(window);
    QObject *settings = window->property("settings").value<QObject *>();
    QVERIFY(settings->property("soundEnabled").toBool());
    // Holds only while nothing in the shared storage has set the counter before.
    QCOMPARE(window->property("counter").toInt(), 0);
    window->setProperty("counter", 3);
    settings->setProperty("musicEnabled", false);
    // A real restart: the engine goes too, so the values below can only come from storage. Both
    // pointers are fetched again afterwards.
    stop();

    window = start("settings");
    QVERIFY(window);
    settings = window->property("settings").value<QObject *>();
    QCOMPARE(window->property("counter").toInt(), 3);
    QVERIFY(!settings->property("musicEnabled").toBool());
    // Was not touched before the restart and still has its default, so storing one setting leaves
    // the others alone.
    QVERIFY(settings->property("particlesEnabled").toBool());
}

// The test functions defined further down run as well: moc takes them from the class declaration,
// wherever their bodies are.
QTEST_MAIN(tst_Samples)

#include "tst_samples.moc"

// What a sample logged; the test engine has no project configuration, and
// that warning is not the sample's.
static QStringList sampleWarnings(const MessageLog &log)
{
    QStringList warnings;
    for (const QString &message : log.warnings()) {
        // Matches on the file name alone, so any warning that mentions config.json is dropped.
        if (!message.contains(QLatin1String("config.json")))
            warnings.append(message);
    }
    return warnings;
}

void tst_Samples::particleGallery()
{
    // Opened before start() to catch loading warnings. It ends with this function, before
    // cleanup() destroys the window.
    MessageLog log;
    QQuickWindow *window = start("Particles/ParticleGallery");
    QVERIFY(window);
    const QStringList effects{"fire", "smoke", "rain"};
    // Paired with effects by index: fire 160, smoke 60, rain 220.
    const QList<qreal> maxParticles{160, 60, 220};
    for (int i = 0; i < effects.size(); ++i) {
        auto *effect = findNamed<ParticleItem>(window, qPrintable(effects.at(i)));
        QVERIFY(effect);
        QCOMPARE(effect->maxParticles(), maxParticles.at(i));
        QVERIFY(QFile::exists(effect->textureFileName().toLocalFile()));
        QVERIFY(effect->isRunning());
    }
    // The flames rise above the logs at (140, 470).
    QTRY_VERIFY(QColor(picture().pixel(inWindow({140, 440}))).red() > 200);

    QObject *settings = window->property("settings").value<QObject *>();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      centreInWindow(findItem(window->contentItem(), QStringLiteral("particlesSwitch"))));
    QVERIFY(!settings->property("particlesEnabled").toBool());
    // The switch turns off the emitters. Particles already in the air live on, which is why the
    // picture is polled afterwards and not read once.
    for (const QString &name : effects) {
        auto *effect = findNamed<ParticleItem>(window, qPrintable(name));
        QVERIFY(!findNamed<QObject>(effect, "mainEmitter")->property("enabled").toBool());
    }
    // Once the last flames have lived their lives, the logs alone are left.
    QTRY_VERIFY(QColor(picture().pixel(inWindow({140, 440}))).red() < 100);

    // Back on: the running effects emit again (and the next start finds them on).
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      centreInWindow(findItem(window->contentItem(), QStringLiteral("particlesSwitch"))));
    QVERIFY(settings->property("particlesEnabled").toBool());
    QVERIFY(findNamed<QObject>(findNamed<QObject>(window, "fire"), "mainEmitter")->property("enabled").toBool());

    QCOMPARE(sampleWarnings(log), QStringList());
}

void tst_Samples::movingEmitter()
{
    MessageLog log;
    QQuickWindow *window = start("Particles/MovingEmitter");
    QVERIFY(window);
    // The ball is moved by the physics world, which needs the game loop.
    m_nimbo->startGameLoop();
    auto *freeComet = findNamed<QQuickItem>(window, "freeComet");
    auto *freeTail = freeComet->findChild<ParticleItem *>();
    auto *relativeTail = findNamed<QQuickItem>(window, "relativeComet")->findChild<ParticleItem *>();
    QVERIFY(freeTail && relativeTail);

    // The world moves the ball; the Free tail's particle system stays put.
    const QPointF start = freeComet->position();
    // The ball must have left its start, or the offsets compared below could all be zero and prove
    // nothing.
    QTRY_VERIFY(QLineF(freeComet->position(), start).length() > 50);
    QQuickItem *freeSystem = findNamed<QQuickItem>(freeTail, "newParticleSystem");
    // The system is carried along with the ball and has to cancel that movement: with the ball at
    // (200, 120) it sits at (-200, -120), which adds up to (0, 0). The relative tail's system
    // keeps offset (0, 0) and so travels with its ball.
    QCOMPARE(freeSystem->position(), -freeComet->position());
    QCOMPARE(findNamed<QQuickItem>(relativeTail, "newParticleSystem")->position(), QPointF());

    // A burst of half a second.
    auto *burst = findNamed<ParticleItem>(window, "burst");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      centreInWindow(findItem(window->contentItem(), QStringLiteral("burstButton"))));
    QVERIFY(burst->isRunning());
    // Nothing stops the burst from here; it has to end by itself.
    QTRY_VERIFY(!burst->isRunning());

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      centreInWindow(findItem(window->contentItem(), QStringLiteral("stopLivingButton"))));
    QVERIFY(!freeTail->isRunning() && !relativeTail->isRunning());

    // The export writes a property list to the game's storage.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      centreInWindow(findItem(window->contentItem(), QStringLiteral("exportButton"))));
    QFile exported(QUrl(window->property("exportedFile").toString()).toLocalFile());
    QVERIFY2(exported.open(QIODevice::ReadOnly), qPrintable(exported.fileName()));
    // The text is matched literally, including the line break between key and value and a number
    // without decimals.
    QVERIFY(exported.readAll().contains("<key>maxParticles</key>\n<real>120</real>"));

    QCOMPARE(sampleWarnings(log), QStringList());
}

void tst_Samples::radiusMode()
{
    MessageLog log;
    QQuickWindow *window = start("Particles/RadiusMode");
    QVERIFY(window);
    auto *orbit = findNamed<ParticleItem>(window, "orbit");
    QVERIFY(orbit);
    QVERIFY(!findNamed<QObject>(orbit, "gravityAffector")->property("enabled").toBool());
    // The orbit is a ring of radius 90 around (150, 260): lit on the ring, dark inside.
    const auto litOnRing = [&] {
        // One grab serves all samples of a call, so they describe the same frame.
        const QImage image = picture();
        int lit = 0;
        // Gives 72 samples: 0 degrees reads (240, 260), 90 degrees reads (150, 350).
        for (int degrees = 0; degrees < 360; degrees += 5) {
            const qreal angle = qDegreesToRadians(qreal(degrees));
            const QColor pixel = image.pixelColor(inWindow({150 + 90 * qCos(angle), 260 + 90 * qSin(angle)}));
            lit += pixel.blue() > 60 ? 1 : 0;
        }
        return lit;
    };
    // Only 13 of the 72 samples must be lit at once, since particles leave gaps; polling gives the
    // ring time to fill.
    QTRY_VERIFY(litOnRing() > 12);
    QVERIFY(picture().pixelColor(inWindow({150, 260})).blue() < 40);
    QCOMPARE(sampleWarnings(log), QStringList());
}

void tst_Samples::particleEditor()
{
    MessageLog log;
    QQuickWindow *window = start("Particles/ParticleEditor");
    QVERIFY(window);
    auto *fire = findNamed<ParticleItem>(window, "fire");
    QQuickItem *editor = findItem(window->contentItem(), QStringLiteral("itemEditor"));
    QVERIFY(fire && editor);
    // Asks the editor's own QML function for the control of one fire property. The result is null
    // as long as there is no such control.
    const auto control = [&](const char *name) {
        QVariant found;
        QMetaObject::invokeMethod(editor, "_control", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, "fire"),
                                  Q_ARG(QVariant, "FireParticle"), Q_ARG(QVariant, name));
        return found.value<QQuickItem *>();
    };
    // Polled, because the editor may not have built its controls yet.
    QTRY_VERIFY(control("maxParticles"));
    QCOMPARE(fire->maxParticles(), 160.0);
    // The particle count's slider runs from 0 to 600 in steps of 10.
    QQuickItem *groove = findItem(control("maxParticles"), QStringLiteral("groove"));
    QVERIFY(groove);
    // Before layout the width is 0, and every fraction would click the same spot.
    QTRY_VERIFY(groove->width() > 0);
    const auto pick = [&](qreal fraction) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          groove->mapToScene({groove->width() * fraction, groove->height() / 2}).toPoint());
    };
    const auto click = [&](const char *button) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          centreInWindow(findItem(window->contentItem(), QString::fromLatin1(button))));
    };
    pick(0.75);
    // The slider's real value is kept, as the click may land a step beside 450 (0.75 of 600).
    // Saving, reloading and exporting are then compared with it exactly.
    const qreal saved = fire->maxParticles();
    QVERIFY2(qAbs(saved - 450) <= 10, qPrintable(QString::number(saved)));

    click("saveButton");
    QFile definition(NimboFileUtils::getDataStorageUrl("particleeditor/fire.json").toLocalFile());
    QVERIFY2(definition.open(QIODevice::ReadOnly), qPrintable(definition.fileName()));
    // Missing levels give empty objects, so a malformed file fails in the comparisons below.
    const QJsonObject values = QJsonDocument::fromJson(definition.readAll()).object().value("FireParticle").toObject();
    QCOMPARE(values.value("maxParticles").toDouble(), saved);
    // Colours are stored with alpha first, as #AARRGGBB.
    QCOMPARE(values.value("startColor").toString(), QStringLiteral("#ffffb020"));

    // Moves to about 150, so that the reload has a visible change to undo.
    pick(0.25);
    QVERIFY(fire->maxParticles() < saved);
    click("reloadButton");
    QCOMPARE(fire->maxParticles(), saved);

    click("exportButton");
    QFile exported(NimboFileUtils::getDataStorageUrl("particleeditor/fire.plist").toLocalFile());
    QVERIFY2(exported.open(QIODevice::ReadOnly), qPrintable(exported.fileName()));
    // Exported after the reload, so the saved value is expected again. QByteArray::number() writes
    // 450 as "450", without decimals, as the export does.
    QVERIFY(exported.readAll().contains("<key>maxParticles</key>\n<real>" + QByteArray::number(saved) + "</real>"));

    QCOMPARE(sampleWarnings(log), QStringList());
}
